// Stand-ins for the connection-level functions the video and audio queues call out to (frame-loss
// feedback, key-frame requests, HDR state), recording every call so tests can check what the
// queues reported. Linked into the queue tests, fuzz targets and benchmarks instead of the
// control stream.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

extern "C" {
#include "RtpVideoQueue.h"
}

namespace fakecore {

struct Record {
    std::vector<uint32_t> sawFrames;
    std::vector<uint32_t> restarts;                   // frames the queue started over at, behind
    std::vector<SS_FRAME_FEC_STATUS> fecStatus;       // as sent (big-endian fields)
    std::vector<std::pair<uint32_t, uint32_t>> lossRanges;
    std::vector<uint32_t> completeFrames;
    int idrRequests = 0;
    int keyFramesReceived = 0;
    std::string log;
    bool rfiEnabled = false;
    bool hdrActive = false;
};

// The calls recorded since the last reset().
Record& record();
// Clears the record, sets whether reference frame invalidation is in use, installs the log
// capture as the listener's logMessage and the host version.
void reset(const char* hostVersion, bool rfiEnabled = false);
// Keeps logging quiet (for fuzzing and benchmarks).
void silenceLog();

// Host-order view of an FEC status record.
struct FecStatus {
    uint32_t frame;
    uint16_t highest, nextContiguous, missing, totalData, totalParity, recvData, recvParity;
    uint8_t percentage, blockIndex, blockCount;
};
FecStatus decode(const SS_FRAME_FEC_STATUS& s);

} // namespace fakecore
