// Video receive path entry points: arbitrary packets into RtpvAddPacket (and so the FEC
// recovery and the depacketizer), with the host version, codec, delivery mode and packet size
// taken from the first two bytes. Input: [config][packet size] then packets as
// [length lo][length hi][bytes]; a zero length drains the frame queue like a decoder would.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "FakeCore.h"

extern "C" {
#include "VideoDepacketizer.h"
}

static int submit(PDECODE_UNIT du)
{
    // Touch every byte like a decoder would.
    unsigned sum = 0;
    for (PLENTRY e = du->bufferList; e != nullptr; e = e->next)
        for (int i = 0; i < e->length; i++) sum += (unsigned char)e->data[i];
    return sum == 0xFFFFFFFF ? DECODE_STATUS_NEED_IDR : DECODE_STATUS_OK;
}

static void drain()
{
    VIDEO_FRAME_HANDLE handle;
    PDECODE_UNIT du;
    while (SkPollNextVideoFrame(&handle, &du)) SkCompleteVideoFrame(handle, submit(du));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    static const char* const versions[] = {"7.1.431.-1", "7.1.415.0", "4.1.0.0", "7.1.450.-1"};
    static const int formats[] = {VIDEO_FORMAT_H264_8BIT_420, VIDEO_FORMAT_HEVC_8BIT_420, VIDEO_FORMAT_AV1_8BIT_420,
                                  VIDEO_FORMAT_H264_8BIT_420};
    const uint8_t config = data[0];
    fakecore::reset(versions[config & 3], (config & 0x20) != 0);
    fakecore::silenceLog();
    memset(&StreamConfig, 0, sizeof(StreamConfig));
    StreamConfig.packetSize = 32 + 16 * (data[1] % 64);
    NegotiatedVideoFormat = formats[(config >> 2) & 3];
    memset(&VideoCallbacks, 0, sizeof(VideoCallbacks));
    const bool direct = (config & 0x10) != 0;
    VideoCallbacks.capabilities = direct ? CAPABILITY_DIRECT_SUBMIT : 0;
    VideoCallbacks.submitDecodeUnit = submit;

    initializeVideoDepacketizer(StreamConfig.packetSize);
    RTP_VIDEO_QUEUE queue;
    RtpvInitializeQueue(&queue);

    const int maxLength = StreamConfig.packetSize + MAX_RTP_HEADER_SIZE;
    size_t pos = 2;
    while (pos + 2 <= size) {
        size_t length = (size_t)(data[pos] | (data[pos + 1] << 8)) % (size_t)(maxLength + 1);
        pos += 2;
        if (length == 0) {
            if (!direct) drain();
            continue;
        }
        if (length > size - pos) length = size - pos;
        uint8_t* buffer = (uint8_t*)malloc(RtpvReceiveBufferSize(StreamConfig.packetSize));
        memcpy(buffer, data + pos, length);
        pos += length;
        if (RtpvAddPacket(&queue, (PRTP_PACKET)buffer, (int)length,
                          (PRTPV_QUEUE_ENTRY)(buffer + RtpvEntryOffset(StreamConfig.packetSize))) != RTPV_ADD_QUEUED) {
            free(buffer);
        }
    }

    RtpvCleanupQueue(&queue);
    stopVideoDepacketizer();
    destroyVideoDepacketizer();
    return 0;
}
