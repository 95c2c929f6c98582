// A readiness reply from a hostile host: the first byte picks the VM id asked for, the rest is
// the body. The report must never claim an entry that is not that VM's.
#include "../fuzz_check.h"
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
    if (reply.found) {
        require(reply.app.appType == QLatin1String("vm") && reply.app.vmId == vmId, "found another entry");
        require(reply.app.id == 0 && reply.app.name.isEmpty(), "read the id or title");
    }
    else {
        require(reply.app == NvApp(), "an entry that was not found is not empty");
    }
    return 0;
}
