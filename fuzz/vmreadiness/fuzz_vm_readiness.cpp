// A readiness reply from a hostile host: the first byte picks the VM id asked for, the rest is
// the body. The report must never claim an entry that is not that VM's.
#include "../fuzz_check.h"
#include "service/corvantisapihelpers.h"
#include "service/vmreadiness.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) {
        return 0;
    }
    const int vmId = int(data[0] % 8) - 1;
    const QByteArray body(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const VmReadinessReply reply = parseVmReadiness(body, vmId);
    require(reply.hostUuid.size() <= CorvantisApiHelpers::kMaxKeptTextChars, "a host id over its limit");
    if (reply.found) {
        require(reply.app.appType == QLatin1String("vm") && reply.app.vmId == vmId, "found another entry");
        require(reply.app.id == 0 && reply.app.name.isEmpty(), "read the id or title");
        // The entry's texts replace those of the application page; its start error is shown.
        for (const QString& text : { reply.app.appType, reply.app.vmStatus, reply.app.vmUuid, reply.app.gpuMode }) {
            require(text.size() <= CorvantisApiHelpers::kMaxKeptTextChars, "a VM text over its limit");
        }
        require(reply.app.vmStartError.size() <= CorvantisApiHelpers::kMaxShownMessageChars &&
                    !reply.app.vmStartError.contains(QLatin1Char('\n')),
                "a start error that cannot be shown");
    }
    else {
        require(reply.app == NvApp(), "an entry that was not found is not empty");
    }
    return 0;
}
