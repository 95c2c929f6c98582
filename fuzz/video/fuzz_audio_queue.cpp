// Audio queue entry points: arbitrary packets into RtpaAddPacket, every ready packet taken out
// again. Input: [config] then packets as [length][bytes].
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "FakeCore.h"

extern "C" {
#include "RtpAudioQueue.h"
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    static const char* const versions[] = {"7.1.431.-1", "7.1.414.0", "7.1.415.0", "12.0.0.-1"};
    fakecore::reset(versions[data[0] & 3]);
    fakecore::silenceLog();
    AudioPacketDuration = (data[0] & 4) ? 10 : 5;
    RTP_AUDIO_QUEUE queue;
    RtpaInitializeQueue(&queue);

    size_t pos = 1;
    uint8_t packet[256 + 24];
    while (pos < size) {
        size_t length = data[pos++];
        // A length byte reaches 255, which fits the 280-byte buffer. One that promises more than
        // is left is cut: 200 with 5 bytes remaining submits 5.
        if (length > size - pos) length = size - pos;
        memcpy(packet, data + pos, length);
        pos += length;
        int rc = RtpaAddPacket(&queue, (PRTP_PACKET)packet, (uint16_t)length);
        if (rc & RTPA_RESULT_PACKET_READY) {
            uint16_t outLength;
            while (void* out = RtpaGetQueuedPacket(&queue, 16, &outLength)) {
                // Reading the last payload byte behind the 16 reserved ones lets a memory checker
                // notice a buffer shorter than outLength claims.
                volatile uint8_t touch = outLength ? ((uint8_t*)out)[16 + outLength - 1] : 0;
                (void)touch;
                free(out);
            }
        }
    }
    RtpaCleanupQueue(&queue);
    return 0;
}
