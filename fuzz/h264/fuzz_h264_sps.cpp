// SPS bytes in: the fix-up never writes past its buffer, a parsed SPS written back unchanged is
// the same bytes, and a rewritten SPS parses again to exactly the limited fields.
#include "streaming/video/h264sps.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

void check(bool condition)
{
    if (!condition) {
        abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Exactly sized heap buffers, so that the sanitizer sees any write past them.
    const size_t capacity = size + H264::k_MaxSpsGrowth;
    std::unique_ptr<uint8_t[]> out(new uint8_t[capacity > 0 ? capacity : 1]);
    const size_t rewritten = H264::rewriteSpsForOneReferenceFrame(data, size, out.get(), capacity);
    check(rewritten <= capacity);

    size_t unitSize = size;
    while (unitSize > 0 && data[unitSize - 1] == 0) {
        unitSize--;
    }
    H264::Sps sps;
    if (!H264::parseSps(data, unitSize, &sps)) {
        check(rewritten == 0);
        return 0;
    }

    std::unique_ptr<uint8_t[]> same(new uint8_t[unitSize]);
    check(H264::writeSps(sps, same.get(), unitSize) == unitSize);
    check(std::memcmp(same.get(), data, unitSize) == 0);
    check(H264::writeSps(sps, same.get(), unitSize - 1) == 0);

    if (rewritten > 0) {
        const size_t trailingZeros = size - unitSize;
        check(rewritten > trailingZeros);
        for (size_t i = rewritten - trailingZeros; i < rewritten; i++) {
            check(out[i] == 0);
        }
        H264::Sps limited = sps;
        H264::limitToOneReferenceFrame(&limited);
        H264::Sps reparsed;
        check(H264::parseSps(out.get(), rewritten - trailingZeros, &reparsed));
        check(reparsed == limited);
        check(reparsed.maxNumRefFrames == 1 && reparsed.vui.maxDecFrameBuffering == 1);
    }
    return 0;
}
