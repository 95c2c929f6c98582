/*
 * Implements the C functions for connection events and settings so that each event is written to
 * one shared record and each query is answered from it. A test calls reset() first, which empties
 * the record, sends log output into it and sets the host version, then runs its code and inspects
 * the record.
 */
#include "FakeCore.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <endian.h>

extern "C" {
#include "VideoDepacketizer.h"

void connectionSawFrame(uint32_t frameIndex) { fakecore::record().sawFrames.push_back(frameIndex); }
void connectionStreamRestarted(uint32_t frameIndex) { fakecore::record().restarts.push_back(frameIndex); }
// Copies the struct, so the entry stays valid after the call. Its fields keep their byte order
// until decode() converts them.
void connectionSendFrameFecStatus(PSS_FRAME_FEC_STATUS fecStatus) { fakecore::record().fecStatus.push_back(*fecStatus); }
void connectionDetectedFrameLoss(uint32_t startFrame, uint32_t endFrame) { fakecore::record().lossRanges.emplace_back(startFrame, endFrame); }
void connectionReceivedCompleteFrame(uint32_t frameIndex) { fakecore::record().completeFrames.push_back(frameIndex); }
bool isReferenceFrameInvalidationEnabled(void) { return fakecore::record().rfiEnabled; }
void notifyKeyFrameReceived(void) { fakecore::record().keyFramesReceived++; }
// Atomic, unlike the other counter, so concurrent requests are not lost.
void SkRequestIdrFrame(void) { __atomic_fetch_add(&fakecore::record().idrRequests, 1, __ATOMIC_RELAXED); }
bool SkGetCurrentHostDisplayHdrMode(void) { return fakecore::record().hdrActive; }
}

namespace fakecore {

static Record s_Record;
static bool s_Quiet;

Record& record() { return s_Record; }

static void captureLog(const char* format, ...)
{
    if (s_Quiet) {
        return;
    }
    char line[1024];
    va_list ap;
    va_start(ap, format);
    // Messages longer than 1023 characters are cut.
    vsnprintf(line, sizeof(line), format, ap);
    va_end(ap);
    s_Record.log += line;
    // Lines without their own newline are still separate messages.
    if (s_Record.log.empty() || s_Record.log.back() != '\n') {
        s_Record.log += '\n';
    }
}

void reset(const char* hostVersion, bool rfiEnabled)
{
    s_Record = Record();
    // Must follow the assignment above, which would overwrite it.
    s_Record.rfiEnabled = rfiEnabled;
    ListenerCallbacks.logMessage = captureLog;
    extractVersionQuadFromString(hostVersion, AppVersionQuad);
}

// Stays in force across reset(), because the flag is not part of the record.
void silenceLog() { s_Quiet = true; }

FecStatus decode(const SS_FRAME_FEC_STATUS& s)
{
    // Multi-byte fields arrive big-endian: bytes 00 0F become 15. The last three are copied
    // unchanged.
    return FecStatus{be32toh(s.frameIndex), be16toh(s.highestReceivedSequenceNumber),
                     be16toh(s.nextContiguousSequenceNumber), be16toh(s.missingPacketsBeforeHighestReceived),
                     be16toh(s.totalDataPackets), be16toh(s.totalParityPackets), be16toh(s.receivedDataPackets),
                     be16toh(s.receivedParityPackets), s.fecPercentage, s.multiFecBlockIndex, s.multiFecBlockCount};
}

} // namespace fakecore
