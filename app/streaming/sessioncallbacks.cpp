// The session's side of the protocol core's callback tables. They run on the core's threads and
// reach the running session only through s_ActiveSession: controller feedback and the end of
// the connection travel to the loop as SDL events, decoder access only tries the decoder lock.
#include "streaming/session.h"

#include "backend/networkservices.h"
#include "streaming/input/input.h"
#include "streaming/streamutils.h"

#include <QCoreApplication>

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

// Termination callbacks that are running now. The core lets one finish after SkStopConnection
// returned, so the clean-up waits for it before the session can go.
std::atomic<int> s_TerminationsInFlight { 0 };

// Guards s_NoticeHook, which one thread sets while termination notices read it on the core's
// threads.
std::mutex s_NoticeHookLock;
std::function<void()> s_NoticeHook;

// False when the queue is full (the event is gone; its payload stays the caller's).
bool pushUserEvent(int code, uint16_t controllerNumber, void* data2)
{
    SDL_Event event;
    SDL_zero(event);
    event.type = SDL_USEREVENT;
    event.user.timestamp = SDL_GetTicks();
    event.user.code = code;
    // The number itself is stored in the pointer field, so data1 refers to no memory and must
    // never be dereferenced or freed.
    event.user.data1 = reinterpret_cast<void*>(uintptr_t(controllerNumber));
    event.user.data2 = data2;
    return SDL_PushEvent(&event) == 1;
}

// For payloads that fit in a pointer. Nothing is allocated, so callers can ignore a failed push:
// that one piece of feedback is simply lost.
bool pushUserEvent(int code, uint16_t controllerNumber, uintptr_t packed)
{
    return pushUserEvent(code, controllerNumber, reinterpret_cast<void*>(packed));
}

} // namespace

void Session::setTerminationNoticeHookForTesting(std::function<void()> hook)
{
    std::lock_guard<std::mutex> lock(s_NoticeHookLock);
    s_NoticeHook = std::move(hook);
}

// Polls every 10 ms and has no timeout, so it lasts as long as the slowest notice, connectivity
// test included. Call it only after s_ActiveSession has been cleared: a notice that starts later
// then finds no session, whereas with the slot still set it could pick the session up right after
// the count was seen as zero.
void Session::waitForTerminationCallbacks()
{
    while (s_TerminationsInFlight.load() > 0) {
        SDL_Delay(10);
    }
}

CONNECTION_LISTENER_CALLBACKS Session::connectionCallbacks()
{
    CONNECTION_LISTENER_CALLBACKS callbacks;
    // The struct starts uninitialised, so this has to run first; running it after the assignments
    // could overwrite them.
    SkInitializeConnectionCallbacks(&callbacks);
    callbacks.stageStarting = clStageStarting;
    callbacks.stageFailed = clStageFailed;
    callbacks.connectionTerminated = clConnectionTerminated;
    callbacks.logMessage = clLogMessage;
    callbacks.rumble = clRumble;
    callbacks.connectionStatusUpdate = clConnectionStatusUpdate;
    callbacks.setHdrMode = clSetHdrMode;
    callbacks.rumbleTriggers = clRumbleTriggers;
    callbacks.setMotionEventState = clSetMotionEventState;
    callbacks.setControllerLED = clSetControllerLED;
    callbacks.setAdaptiveTriggers = clSetAdaptiveTriggers;
    return callbacks;
}

// Only the no-video case uses ports; the other texts ignore it. A graceful end gives an empty
// string, and codes without a case of their own fall through to the numeric text at the end.
QString Session::terminationMessage(int errorCode, const QString& ports)
{
    switch (errorCode) {
    case TERMINATION_GRACEFUL:
        return QString();
    case TERMINATION_NO_VIDEO_TRAFFIC:
        return tr("No video received from host.") + "\n\n" + tr("Check your firewall and port forwarding rules for port(s): %1").arg(ports);
    case TERMINATION_NO_SUCCESSFUL_FRAME:
        return tr("Your network connection isn't performing well. Reduce your video bitrate setting or try a faster connection.");
    case TERMINATION_HOST_ENDED_EARLY:
    case TERMINATION_HOST_START_FAILURE:
        return tr("Something went wrong on your host PC when starting the stream.") + "\n\n" +
            tr("Make sure you don't have any DRM-protected content open on your host PC. You can also try restarting your host PC.");
    case TERMINATION_HOST_ENCODER_FAILURE:
        return tr("The host PC reported a fatal video encoding error.") + "\n\n" +
            tr("Try disabling HDR mode, changing the streaming resolution, or changing your host PC's display resolution.");
    default:
        break;
    }
    // Large codes are status words: negative ones print as their unsigned bits.
    const QString code = errorCode >= -1000 && errorCode <= 1000 ? QString::number(errorCode)
                                                     : QStringLiteral("%1").arg(uint(errorCode), 8, 16, QLatin1Char('0'));
    // Codes from -1000 to 1000 are shown in decimal, so -102 stays -102. Beyond that they become
    // eight zero-padded hex digits: 5000 shows as 00001388 and -1001 as fffffc17.
    return tr("Connection terminated") + "\n\n" + tr("Error code: %1").arg(code);
}

QString Session::poorConnectionText(int bitrateKbps)
{
    // The limit is exclusive: at exactly 5000 kbps the text no longer suggests lowering the
    // bitrate.
    return bitrateKbps > 5000 ? tr("Slow connection to PC\nReduce your bitrate") : tr("Poor connection to PC");
}

unsigned int Session::testConnectivity(unsigned int portFlags)
{
    // The local keeps the bytes alive while the test uses the raw pointer from constData.
    const QByteArray server = NetworkServices::connectionTestServer();
    return SkTestClientConnectivity(server.constData(), NetworkServices::kConnectionTestReferencePort, portFlags);
}

QString Session::portFlagsText(unsigned int portFlags)
{
    char text[128];
    SkStringifyPortFlags(portFlags, ", ", text, sizeof(text));
    return QString::fromUtf8(text);
}

void Session::clStageStarting(int stage)
{
    Session* session = s_ActiveSession.load();
    if (session != nullptr) {
        // Emitted on the core's thread; with Qt's default connection type, receivers living on
        // another thread get it queued.
        emit session->stageStarting(QString::fromLocal8Bit(SkGetStageName(stage)));
    }
}

void Session::clStageFailed(int stage, int errorCode)
{
    Session* session = s_ActiveSession.load();
    if (session == nullptr) {
        return;
    }
    const unsigned int portFlags = SkGetPortFlagsFromStage(stage);
    // The test runs to its end before the signal goes out, so the result is already stored when a
    // receiver hears of the failure.
    session->m_PortTestResults = int(testConnectivity(portFlags));
    emit session->stageFailed(QString::fromLocal8Bit(SkGetStageName(stage)), errorCode, portFlagsText(portFlags));
}

void Session::clConnectionTerminated(int errorCode)
{
    // Counted before the session is read: a clean-up that has cleared the slot and sees no
    // notice running may let the session go.
    s_TerminationsInFlight++;
    std::function<void()> hook;
    {
        // The hook is copied under the lock and called outside it, so a hook that holds the notice
        // up does not block setTerminationNoticeHookForTesting.
        std::lock_guard<std::mutex> lock(s_NoticeHookLock);
        hook = s_NoticeHook;
    }
    if (hook) {
        hook();
    }
    Session* session = s_ActiveSession.load();
    if (session != nullptr) {
        // Channel transfers stop at once.
        session->cancelPassthrough();
        const unsigned int portFlags = SkGetPortFlagsFromTerminationErrorCode(errorCode);
        // Runs inside the counted section, so a clean-up waiting for notices also waits for this
        // test.
        session->m_PortTestResults = int(testConnectivity(portFlags));
        if (errorCode != TERMINATION_GRACEFUL) {
            // This order lets the loop's start, which clears the launch mark, never lose it.
            session->m_TerminatedWithError = true;
            session->m_UnexpectedTermination = true;
            const QString message = terminationMessage(errorCode, portFlagsText(portFlags));
            // The check and the emit share one lock, so the clean-up cannot mark the end as
            // reported between them. A directly connected receiver runs with the lock held and
            // must not take m_EndLock itself.
            QMutexLocker locker(&session->m_EndLock);
            if (!session->m_EndReported) {
                emit session->displayLaunchError(message);
            }
        }
    }

    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Connection terminated: %d", errorCode);
    // Pushed for graceful ends too, and even without a session. It comes before the count drops,
    // so a finished wait means the counted notices have no quit event left to push.
    StreamUtils::pushQuitEvent();
    // Must stay the last step, since the session may be deleted as soon as the count reaches zero.
    // An early return above would leave the count raised and the clean-up waiting forever.
    s_TerminationsInFlight--;
}

void Session::clLogMessage(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    SDL_LogMessageV(SDL_LOG_CATEGORY_APPLICATION, SDL_LOG_PRIORITY_INFO, format, args);
    va_end(args);
}

void Session::clRumble(unsigned short controllerNumber, unsigned short lowFreqMotor, unsigned short highFreqMotor)
{
    // Low motor 0x1234 and high motor 0x00FF become 0x123400FF. The cast comes before the shift
    // because an unsigned short promotes to int, where values from 0x8000 up would overflow when
    // shifted by 16.
    pushUserEvent(UE_RUMBLE, controllerNumber, (uintptr_t(lowFreqMotor) << 16) | highFreqMotor);
}

void Session::clRumbleTriggers(uint16_t controllerNumber, uint16_t leftTrigger, uint16_t rightTrigger)
{
    pushUserEvent(UE_RUMBLE_TRIGGERS, controllerNumber, (uintptr_t(leftTrigger) << 16) | rightTrigger);
}

void Session::clSetMotionEventState(uint16_t controllerNumber, uint8_t motionType, uint16_t reportRateHz)
{
    // Type 2 at 100 Hz becomes 0x20064.
    pushUserEvent(UE_SET_MOTION_EVENT_STATE, controllerNumber, (uintptr_t(motionType) << 16) | reportRateHz);
}

void Session::clSetControllerLED(uint16_t controllerNumber, uint8_t r, uint8_t g, uint8_t b)
{
    // Red 255, green 128 and blue 0 become 0xFF8000.
    pushUserEvent(UE_SET_CONTROLLER_LED, controllerNumber, (uintptr_t(r) << 16) | (uintptr_t(g) << 8) | b);
}

void Session::clSetAdaptiveTriggers(uint16_t controllerNumber, uint8_t eventFlags, uint8_t typeLeft, uint8_t typeRight,
                                    uint8_t* left, uint8_t* right)
{
    // The event is handled after this callback has returned, so the effect data is copied into a
    // report of its own. It comes from SDL's allocator and must be released with SDL_free; calloc
    // leaves the fields not set below at zero.
    auto* report = static_cast<DualSenseOutputReport*>(SDL_calloc(1, sizeof(DualSenseOutputReport)));
    if (report == nullptr) {
        return;
    }
    // Keeps bits 2 and 3 of the host's flags and drops the rest: 0xFF becomes 0x0C.
    report->validFlag0 = eventFlags & 0x0C;
    report->rightTriggerEffectType = typeRight;
    // Reads the full size of the report's array, so right, like left below, must point to at least
    // that many bytes.
    std::memcpy(report->rightTriggerEffect, right, sizeof(report->rightTriggerEffect));
    report->leftTriggerEffectType = typeLeft;
    std::memcpy(report->leftTriggerEffect, left, sizeof(report->leftTriggerEffect));

    // A successful push hands the report over to whoever takes the event; after a failed one it is
    // still owned here and is freed.
    if (!pushUserEvent(UE_SET_ADAPTIVE_TRIGGERS, controllerNumber, static_cast<void*>(report))) {
        SDL_free(report);
    }
}

void Session::clConnectionStatusUpdate(int connectionStatus)
{
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Connection status update: %d", connectionStatus);
    Session* session = s_ActiveSession.load();
    // The gamepad mouse notice owns the status overlay while it shows.
    if (session == nullptr || !session->m_Preferences->connectionWarnings || session->m_MouseEmulationRefCount.load() >= 1) {
        return;
    }
    // Statuses other than good and poor leave the overlay as it is.
    switch (connectionStatus) {
    case CONNECTION_STATUS_GOOD:
        session->m_OverlayManager.setOverlayState(Overlay::OverlayStatusUpdate, false);
        break;
    case CONNECTION_STATUS_POOR:
        // The UTF-8 bytes are a temporary that lives only until this statement ends.
        session->setStatusOverlay(true, poorConnectionText(session->m_StreamConfig.bitrate).toUtf8().constData());
        break;
    default:
        break;
    }
}

// The text is set before the overlay is shown, so it does not appear with its previous text. When
// hiding, text is not read.
void Session::setStatusOverlay(bool shown, const char* text)
{
    if (shown) {
        m_OverlayManager.updateOverlayText(Overlay::OverlayStatusUpdate, text);
    }
    m_OverlayManager.setOverlayState(Overlay::OverlayStatusUpdate, shown);
}

void Session::clSetHdrMode(bool enabled)
{
    Session* session = s_ActiveSession.load();
    // A busy lock means a rebuild, which applies the host's HDR state itself.
    if (session == nullptr || !SDL_AtomicTryLock(&session->m_DecoderLock)) {
        return;
    }
    // The pointer is read only under the lock, and it can be null here; the change is then
    // skipped.
    if (session->m_VideoDecoder != nullptr) {
        session->m_VideoDecoder->setHdrMode(enabled);
    }
    SDL_AtomicUnlock(&session->m_DecoderLock);
}

// Only records what the stream turned out to be; no decoder is created here. It returns 0 in every
// case, even without a session.
int Session::drSetup(int videoFormat, int width, int height, int redrawRate, void* context, int drFlags)
{
    (void)context;
    (void)drFlags;
    Session* session = s_ActiveSession.load();
    if (session != nullptr) {
        session->m_ActiveVideoFormat = videoFormat;
        session->m_ActiveVideoWidth = width;
        session->m_ActiveVideoHeight = height;
        session->m_ActiveVideoFrameRate = redrawRate;
    }
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Video stream is %dx%dx%d (format 0x%x)", width, height, redrawRate, videoFormat);
    return 0;
}

int Session::drSubmitDecodeUnit(PDECODE_UNIT du)
{
    Session* session = s_ActiveSession.load();
    // Units that arrive while the decoder is rebuilt are dropped; the rebuild asks for an IDR.
    if (session == nullptr || !SDL_AtomicTryLock(&session->m_DecoderLock)) {
        return DECODE_STATUS_OK;
    }
    // Holding the lock through the submit keeps a rebuild from replacing the decoder in the middle
    // of a unit. Without a decoder the unit is dropped and still reported as OK; otherwise the
    // decoder's own status goes back to the core.
    int status = DECODE_STATUS_OK;
    if (session->m_VideoDecoder != nullptr) {
        status = session->m_VideoDecoder->submitDecodeUnit(du);
    }
    SDL_AtomicUnlock(&session->m_DecoderLock);
    return status;
}
