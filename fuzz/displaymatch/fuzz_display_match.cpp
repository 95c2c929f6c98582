// A display-matching reply from a hostile host: the first byte says whether it answers the
// capabilities request or the apply request, the rest is the body. The reading must hold to
// the limits the screens rely on: a bounded identity, modes within the pixel range at 60 Hz,
// and a refusal text short enough to show.
#include "../fuzz_check.h"
#include "backend/displaymatch/displaymatchcontroller.h"

#include <cstdio>
#include <cstdlib>

namespace {

const QString k_HostUuid = QStringLiteral("0123ABCD-4567-89EF-0123-456789ABCDEF");

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) {
        return 0;
    }
    const bool apply = data[0] & 1;
    const QByteArray body(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const DisplayMatchController::Reading reading = DisplayMatchController::readReply(body, k_HostUuid, apply);
    require(!reading.message.isEmpty() || !reading.refused, "a refusal without a text");
    require(reading.message.size() <= 1024, "a refusal text over its limit");
    if (reading.refused) {
        require(reading.modes.isEmpty() && reading.reply.isEmpty(), "a refused reply that was kept");
        return 0;
    }
    require(!reading.deviceId.isEmpty() && reading.deviceId.size() <= 512, "a device id outside its limits");
    require(reading.capabilities.size() == 64, "a capabilities digest of another length");
    require(reading.modes.size() <= 4096, "too many modes");
    for (const QVariant& value : reading.modes) {
        const QVariantMap mode = value.toMap();
        const int width = mode.value(QStringLiteral("width")).toInt();
        const int height = mode.value(QStringLiteral("height")).toInt();
        require(width >= 320 && width <= 16384 && height >= 200 && height <= 16384, "a mode outside the pixel range");
    }
    if (apply) {
        require(reading.reply.isEmpty() && reading.modes.isEmpty(), "an apply reply read as capabilities");
    }
    return 0;
}
