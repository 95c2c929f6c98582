// Connection start-up and teardown: configuration checks, the eleven stages in order, the
// reverse teardown of exactly the stages reached, and the single termination notice.
#include "SkarvaInternal.h"

// Brings a streaming connection up in numbered stages and takes it down again. SkStartConnection
// checks and copies the caller's settings into process-wide state, then runs each stage between
// beginStage and completeStage; failStage reports an error and hands over to SkStopConnection. The
// static stage counter records the last completed stage, and the stop walks it back to none.
// Failures after that arrive through ClInternalConnectionTerminated, which lets one of them
// through to a waiting thread that calls the caller's listener.
#define DEFAULT_RTSP_PORT 48010
#define RESOLVE_RETRY_DELAY_MS 1000
#define REMOTE_IPV4_PACKET_SIZE 1024
#define REMOTE_IPV6_PACKET_SIZE 1184

// Last completed stage. completeStage raises it by one and SkStopConnection lowers it by one, so
// the stage constants must be consecutive and in start order.
static int stage = CONNECTION_STAGE_NONE;
/* Set once the notice was sent or suppressed; changed only by compare-and-exchange or at
 * start and stop. */
static int alreadyTerminated;

enum {
    NOTICE_WAITING = 0,
    NOTICE_DUE,
    NOTICE_CANCELLED,
};

/* The termination notice of one connection. Its thread exists from the start on, so delivering
 * the notice never needs a thread that might not be creatable at that moment, and the caller
 * may stop the connection from inside the callback. Held by the thread and by the connection
 * until its stop; the last to let go frees it. */
typedef struct _TERMINATION_NOTICE {
    PLT_MUTEX lock;
    PLT_COND changed;
    int state;
    int errorCode;
    int holders;
    ConnListenerConnectionTerminated callback;
} TERMINATION_NOTICE, *PTERMINATION_NOTICE;

static PTERMINATION_NOTICE terminationNotice;

// The atomic decrement makes exactly one of the two holders see zero, whichever finishes last, and
// that one destroys the lock and frees the block.
static void releaseTerminationNotice(PTERMINATION_NOTICE notice)
{
    if (__atomic_sub_fetch(&notice->holders, 1, __ATOMIC_ACQ_REL) == 0) {
        PltDeleteConditionVariable(&notice->changed);
        PltDeleteMutex(&notice->lock);
        free(notice);
    }
}

static void terminationCallbackThreadFunc(void* context)
{
    PTERMINATION_NOTICE notice = context;
    PltLockMutex(&notice->lock);
    // The loop guards against spurious wake-ups, and it also covers a notice settled before this
    // thread first took the lock.
    while (notice->state == NOTICE_WAITING) {
        PltWaitForConditionVariable(&notice->changed, &notice->lock);
    }
    bool due = notice->state == NOTICE_DUE;
    PltUnlockMutex(&notice->lock);

    // The callback runs without the lock, because it may call SkStopConnection, which takes the
    // same lock. errorCode can be read unlocked: once the state has left waiting, neither field
    // changes again.
    if (due) {
        notice->callback(notice->errorCode);
    }
    releaseTerminationNotice(notice);
}

// Moves the notice out of waiting; the first change wins.
static void settleTerminationNotice(PTERMINATION_NOTICE notice, int state, int errorCode)
{
    PltLockMutex(&notice->lock);
    // If an error made the notice due and the stop then cancels it, the cancel changes nothing and
    // the callback still gets that error.
    if (notice->state == NOTICE_WAITING) {
        notice->state = state;
        notice->errorCode = errorCode;
        PltSignalConditionVariable(&notice->changed);
    }
    PltUnlockMutex(&notice->lock);
}

static int startTerminationNotice(ConnListenerConnectionTerminated callback)
{
    PTERMINATION_NOTICE notice = calloc(1, sizeof(*notice));
    if (notice == NULL) {
        return -1;
    }
    notice->callback = callback;
    notice->state = NOTICE_WAITING;
    // One share for the thread and one for terminationNotice.
    notice->holders = 2;
    PltCreateMutex(&notice->lock);
    PltCreateConditionVariable(&notice->changed, &notice->lock);

    PLT_THREAD thread;
    int err = PltCreateThread("AsyncTerm", terminationCallbackThreadFunc, notice, &thread);
    if (err != 0) {
        // No thread exists to give up its share, so the count is lowered to this caller's own
        // before the release.
        notice->holders = 1;
        releaseTerminationNotice(notice);
        return err;
    }
    // Nobody joins this thread: the stop may be running on it, inside the callback, and would then
    // wait for itself.
    PltDetachThread(&thread);
    terminationNotice = notice;
    return 0;
}

// The connectionTerminated slot of the core's table: every part reports failures here.
static void ClInternalConnectionTerminated(int errorCode)
{
    // During an interrupt or a stop, failing sockets and waits are expected and must not reach the
    // caller as a termination.
    if (isConnectionInterrupted()) {
        return;
    }
    int expected = 0;
    // Several threads may fail at the same moment. The exchange from 0 to 1 succeeds for one of
    // them; its error code is the one delivered and the others are dropped.
    if (!__atomic_compare_exchange_n(&alreadyTerminated, &expected, 1, false, __ATOMIC_ACQ_REL, __ATOMIC_ACQUIRE)) {
        return;
    }
    // Reports come from the connection's threads, which the stop joins before it lets go of
    // the notice.
    settleTerminationNotice(terminationNotice, NOTICE_DUE, errorCode);
}

void SkInterruptConnection(void)
{
    // Only raises the flag; nothing is torn down here. SkStopConnection still has to run, and it
    // clears the flag at its end.
    setConnectionInterrupted(true);
}

static void logStageDone(void)
{
    Sklog("done\n");
}

void SkStopConnection(void)
{
    // Both flags go up before any thread is stopped, so failures caused by the teardown itself are
    // not reported.
    __atomic_store_n(&alreadyTerminated, 1, __ATOMIC_RELEASE);
    setConnectionInterrupted(true);

    // Each block that matches lowers the stage, which makes the next block match. If the audio
    // stream was the last to start, the input block is skipped, and audio, video, control and the
    // rest follow down to none. The blocks must therefore stay in exact reverse order of the
    // start, and a new stage needs one here even if it has nothing to undo.
    if (stage == CONNECTION_STAGE_INPUT_STREAM_ESTABLISHMENT) {
        Sklog("Stopping input stream...");
        stopInputStream();
        stage--;
        logStageDone();
    }
    if (stage == CONNECTION_STAGE_AUDIO_STREAM_ESTABLISHMENT) {
        Sklog("Stopping audio stream...");
        stopAudioStream();
        stage--;
        logStageDone();
    }
    if (stage == CONNECTION_STAGE_VIDEO_STREAM_ESTABLISHMENT) {
        Sklog("Stopping video stream...");
        stopVideoStream();
        stage--;
        logStageDone();
    }
    if (stage == CONNECTION_STAGE_CONTROL_STREAM_ESTABLISHMENT) {
        Sklog("Stopping control stream...");
        stopControlStream();
        stage--;
        logStageDone();
    }
    if (stage == CONNECTION_STAGE_INPUT_STREAM_INITIALIZATION) {
        Sklog("Cleaning up input stream...");
        destroyInputStream();
        stage--;
        logStageDone();
    }
    if (stage == CONNECTION_STAGE_VIDEO_STREAM_INITIALIZATION) {
        Sklog("Cleaning up video stream...");
        destroyVideoStream();
        stage--;
        logStageDone();
    }
    if (stage == CONNECTION_STAGE_CONTROL_STREAM_INITIALIZATION) {
        Sklog("Cleaning up control stream...");
        destroyControlStream();
        stage--;
        logStageDone();
    }
    // Nothing to release, but without this step the count would stop here and the audio stream and
    // platform would never be cleaned up.
    if (stage == CONNECTION_STAGE_RTSP_HANDSHAKE) {
        stage--;
    }
    if (stage == CONNECTION_STAGE_AUDIO_STREAM_INITIALIZATION) {
        Sklog("Cleaning up audio stream...");
        destroyAudioStream();
        stage--;
        logStageDone();
    }
    if (stage == CONNECTION_STAGE_NAME_RESOLUTION) {
        stage--;
    }
    if (stage == CONNECTION_STAGE_PLATFORM_INITIALIZATION) {
        Sklog("Cleaning up platform...");
        cleanupPlatform();
        stage--;
        logStageDone();
    }

    // Clearing the pointer makes a second stop harmless, as free accepts null.
    free(RemoteAddrString);
    RemoteAddrString = NULL;

    // Every thread that could report is joined: the notice will not come any more.
    if (terminationNotice != NULL) {
        PTERMINATION_NOTICE notice = terminationNotice;
        // The global is cleared before the share is dropped, since the release may free the block.
        terminationNotice = NULL;
        // If no error was reported, this wakes the waiting thread so that it ends without calling
        // the listener.
        settleTerminationNotice(notice, NOTICE_CANCELLED, 0);
        releaseTerminationNotice(notice);
    }

    // This connection's caller hears nothing more from the core.
    setLogCallback(NULL);

    // The interrupt belonged to this connection; probes and the next start must not inherit it.
    setConnectionInterrupted(false);
}

// The digits after the host's ':' up to the end or a '/', at most 65535; else 0.
static unsigned int readSessionUrlPort(const char* afterHost)
{
    if (*afterHost != ':') {
        return 0;
    }
    unsigned int port = 0;
    const char* digit = afterHost + 1;
    for (; *digit >= '0' && *digit <= '9'; digit++) {
        port = port * 10 + (unsigned int)(*digit - '0');
        // Checking after each digit keeps the number small enough that the multiplication cannot
        // overflow: 65536 is refused at its last digit, and longer numbers no later than their
        // sixth significant one.
        if (port > 65535) {
            return 0;
        }
    }
    // Refuses a colon with no digits after it and trailing text such as ":48010x".
    if (digit == afterHost + 1 || (*digit != '\0' && *digit != '/')) {
        return 0;
    }
    return port;
}

bool readSessionUrl(const char* sessionUrl, PSESSION_URL url)
{
    url->host = NULL;
    url->hostLength = 0;
    url->port = 0;
    const char* host = strstr(sessionUrl, "://");
    if (host == NULL) {
        return false;
    }
    host += 3;
    const char* afterHost;
    // The colons inside a bracketed IPv6 address must not be taken for the start of the port, so
    // the host ends at the closing bracket.
    if (*host == '[') {
        afterHost = strchr(host, ']');
        if (afterHost == NULL) {
            return false;
        }
        afterHost++;
    }
    else {
        afterHost = host + strcspn(host, ":/");
    }
    url->host = host;
    url->hostLength = (size_t)(afterHost - host);
    url->port = readSessionUrlPort(afterHost);
    return true;
}

static unsigned short parseRtspPort(const char* sessionUrl)
{
    SESSION_URL url;
    // A null URL, one without "://" and one without a usable port all end up as 0 and take the
    // default port.
    unsigned int port = sessionUrl != NULL && readSessionUrl(sessionUrl, &url) ? url.port : 0;
    if (port != 0) {
        Sklog("RTSP port: %u\n", port);
        return (unsigned short)port;
    }
    Sklog("RTSP port: %u (RTSP URL parsing failed)\n", (unsigned int)DEFAULT_RTSP_PORT);
    return DEFAULT_RTSP_PORT;
}

static int resolveHost(void)
{
    int err;
    // Also true when the URL gave no usable port, because parseRtspPort then returned the default.
    if (RtspPortNumber == DEFAULT_RTSP_PORT) {
        // A host with several addresses is probed on the ports it always serves.
        static const unsigned short probePorts[] = { 47984, 47989, DEFAULT_RTSP_PORT };
        err = -1;
        for (size_t i = 0; i < sizeof(probePorts) / sizeof(probePorts[0]); i++) {
            err = resolveHostName(RemoteAddrString, AF_UNSPEC, probePorts[i], &RemoteAddr, &AddrLen);
            if (err == 0) {
                break;
            }
        }
    }
    else {
        // With another port there is nothing else to probe, so the same one gets a second try
        // after a second.
        err = resolveHostName(RemoteAddrString, AF_UNSPEC, RtspPortNumber, &RemoteAddr, &AddrLen);
        if (err != 0) {
            PltSleepMs(RESOLVE_RETRY_DELAY_MS);
            err = resolveHostName(RemoteAddrString, AF_UNSPEC, RtspPortNumber, &RemoteAddr, &AddrLen);
        }
    }
    return err;
}

// Fills in the streaming mode only if the caller left it to detection; an explicit choice keeps
// its packet size too. It reads RemoteAddr, so it must follow name resolution, and it precedes the
// stream set-up. Both sizes are multiples of 16, which keeps the rounding SkStartConnection
// applied earlier.
static void detectRemoteStreaming(void)
{
    if (StreamConfig.streamingRemotely != STREAMING_AUTO_DETECT) {
        return;
    }
    // Tested first because such an address is IPv6 in form but leads to an IPv4 host; the last
    // branch would give it the larger IPv6 size.
    if (isNat64SynthesizedAddress(&RemoteAddr)) {
        StreamConfig.streamingRemotely = STREAMING_REMOTE;
        Sklog("Packet size capped at 1024 bytes for remote IPv4 streaming\n");
        StreamConfig.packetSize = REMOTE_IPV4_PACKET_SIZE;
    }
    else if (isPrivateNetworkAddress(&RemoteAddr)) {
        StreamConfig.streamingRemotely = STREAMING_LOCAL;
    }
    else {
        StreamConfig.streamingRemotely = STREAMING_REMOTE;
        if (RemoteAddr.ss_family == AF_INET) {
            Sklog("Packet size capped at 1024 bytes for remote IPv4 streaming\n");
            StreamConfig.packetSize = REMOTE_IPV4_PACKET_SIZE;
        }
        else {
            Sklog("Packet size capped at 1184 bytes for remote IPv6 streaming\n");
            StreamConfig.packetSize = REMOTE_IPV6_PACKET_SIZE;
        }
    }
}

// Copies the caller's listener table. The log slot is stored on its own: threads outside the
// connection read it at any time.
static void installListenerCallbacks(const CONNECTION_LISTENER_CALLBACKS* callbacks)
{
    const size_t logStart = offsetof(CONNECTION_LISTENER_CALLBACKS, logMessage);
    const size_t logEnd = logStart + sizeof(callbacks->logMessage);
    // The two copies cover everything before and after the log slot and leave the slot itself to
    // setLogCallback.
    memcpy(&ListenerCallbacks, callbacks, logStart);
    memcpy((char*)&ListenerCallbacks + logEnd, (const char*)callbacks + logEnd, sizeof(ListenerCallbacks) - logEnd);
    setLogCallback(callbacks->logMessage);
}

// Logs a stage's start and tells the listener.
static void beginStage(int nextStage, const char* startText)
{
    Sklog("%s", startText);
    ListenerCallbacks.stageStarting(nextStage);
}

static void completeStage(void)
{
    // Raised before the listener is told, so the number reported is the stage just completed and
    // matches the one beginStage announced.
    stage++;
    ListenerCallbacks.stageComplete(stage);
    logStageDone();
}

// Reports a failed stage, tears down what was reached and hands back the error.
static int failStage(int failedStage, const char* failureText, int err)
{
    // failureText is used as the format and must hold exactly one %d. The log and the listener
    // come before the stop, which removes the log callback. The failed stage was never counted, so
    // the stop does not undo it: each start function has to clean up its own partial work.
    Sklog(failureText, err);
    ListenerCallbacks.stageFailed(failedStage, err);
    SkStopConnection();
    return err;
}

// Runs on the caller's thread and returns 0 once all stages are up. Errors found before the first
// stage return -1 without any stage callback; later ones go through failStage and return the
// stage's own error. In both cases SkStopConnection has already run.
int SkStartConnection(PSERVER_INFORMATION serverInfo, PSTREAM_CONFIGURATION streamConfig,
                      PCONNECTION_LISTENER_CALLBACKS clCallbacks, PDECODER_RENDERER_CALLBACKS drCallbacks,
                      PAUDIO_RENDERER_CALLBACKS arCallbacks, void* renderContext, int drFlags, void* audioContext,
                      int arFlags)
{
    int err;

    // The renderer model is judged on the table as the caller gave it.
    const char* rendererProblem = NULL;
    if (drCallbacks != NULL && (drCallbacks->capabilities & CAPABILITY_PULL_RENDERER)) {
        if (drCallbacks->submitDecodeUnit != NULL) {
            rendererProblem = "CAPABILITY_PULL_RENDERER cannot be set with a submitDecodeUnit callback\n";
        }
        else if (drCallbacks->capabilities & CAPABILITY_DIRECT_SUBMIT) {
            rendererProblem = "CAPABILITY_PULL_RENDERER and CAPABILITY_DIRECT_SUBMIT cannot be set together\n";
        }
    }

    // The new listener owns the log from here on; the previous connection's is never used again.
    fixupMissingCallbacks(&drCallbacks, &arCallbacks, &clCallbacks);
    // From here on the three tables are read without null checks, which relies on the fixup call
    // above.
    installListenerCallbacks(clCallbacks);
    memcpy(&VideoCallbacks, drCallbacks, sizeof(VideoCallbacks));
    memcpy(&AudioCallbacks, arCallbacks, sizeof(AudioCallbacks));
    // The connection's parts report to the internal handler through this slot; the caller's own
    // callback goes to the termination notice instead.
    ListenerCallbacks.connectionTerminated = ClInternalConnectionTerminated;

    if (rendererProblem != NULL) {
        Sklog("%s", rendererProblem);
        // No stage is reached yet, so the stop only resets shared state such as the log callback
        // and the interrupt flag.
        SkStopConnection();
        return -1;
    }
    if (serverInfo->serverCodecModeSupport == 0) {
        Sklog("serverCodecModeSupport field in SERVER_INFORMATION must be set!\n");
        SkStopConnection();
        return -1;
    }

    extractVersionQuadFromString(serverInfo->serverInfoAppVersion, AppVersionQuad);

    memset(&LocalAddr, 0, sizeof(LocalAddr));
    LocalAddrLen = 0;
    NegotiatedVideoFormat = 0;
    memcpy(&StreamConfig, streamConfig, sizeof(StreamConfig));
    free(RemoteAddrString);
    // A missing address becomes an empty string, so a null result can only mean that memory ran
    // out.
    RemoteAddrString = strdup(serverInfo->address != NULL ? serverInfo->address : "");
    if (RemoteAddrString == NULL) {
        SkStopConnection();
        return -1;
    }
    VideoPortNumber = 0;
    ControlPortNumber = 0;
    AudioPortNumber = 0;
    memset(&AudioPingPayload, 0, sizeof(AudioPingPayload));
    memset(&VideoPingPayload, 0, sizeof(VideoPingPayload));

    // Must come before name resolution, which chooses its ports by this number.
    RtspPortNumber = parseRtspPort(serverInfo->rtspSessionUrl);

    // An interrupt that came before this point stays: the start then gives up at its first wait.
    __atomic_store_n(&alreadyTerminated, 0, __ATOMIC_RELEASE);

    if ((StreamConfig.audioConfiguration & 0xFF) != AUDIO_CONFIG_TAG ||
        CHANNEL_COUNT_FROM_AUDIO_CONFIGURATION(StreamConfig.audioConfiguration) > 8) {
        Sklog("Invalid audio configuration specified\n");
        SkStopConnection();
        return -1;
    }

    // Rounds down to a multiple of 16: 1400 becomes 1392. Anything from 1 to 15 becomes 0 and is
    // refused below, as are negative sizes.
    StreamConfig.packetSize &= ~15;
    if (StreamConfig.packetSize <= 0) {
        Sklog("Invalid packet size specified\n");
        SkStopConnection();
        return -1;
    }

    if (StreamConfig.height & 1) {
        Sklog("Encoder height must not be odd. Rounding %d to %d\n", StreamConfig.height, StreamConfig.height & ~1);
        StreamConfig.height &= ~1;
    }

    // True if any format besides H.264 is offered, which raises the size at which the warning
    // appears from 4096 to 8192. Neither warning stops the start.
    if (StreamConfig.supportedVideoFormats & ~VIDEO_FORMAT_GROUP_H264) {
        if (StreamConfig.width > 8192 || StreamConfig.height > 8192) {
            Sklog("WARNING: Streaming at resolutions above 8K will likely fail! Trying anyway!\n");
        }
    }
    else if (StreamConfig.width > 4096 || StreamConfig.height > 4096) {
        Sklog("WARNING: Streaming at resolutions above 4K using H.264 will likely fail! Trying anyway!\n");
    }

    if (StreamConfig.width == 3840 && StreamConfig.height == 2160 &&
        (VideoCallbacks.capabilities & CAPABILITY_RFI_H264) && !SkVersionIsSunshine(AppVersionQuad)) {
        Sklog("Disabling reference frame invalidation for 4K streaming with GFE\n");
        // Changes only the copied table; the caller's own capabilities stay as they were.
        VideoCallbacks.capabilities &= ~CAPABILITY_RFI_H264;
    }

    // Takes the callback from the caller's table. The slot in ListenerCallbacks already holds the
    // internal handler, and using that would lead the notice back to itself instead of to the
    // caller. It must exist before any stage starts a thread that could report.
    err = startTerminationNotice(clCallbacks->connectionTerminated);
    if (err != 0) {
        Sklog("Failed to create termination thread: %d\n", err);
        SkStopConnection();
        return -1;
    }

    beginStage(CONNECTION_STAGE_PLATFORM_INITIALIZATION, "Initializing platform...");
    err = initializePlatform();
    if (err != 0) {
        return failStage(CONNECTION_STAGE_PLATFORM_INITIALIZATION, "failed: %d\n", err);
    }
    completeStage();

    beginStage(CONNECTION_STAGE_NAME_RESOLUTION, "Resolving host name...");
    err = resolveHost();
    if (err != 0) {
        return failStage(CONNECTION_STAGE_NAME_RESOLUTION, "failed: %d\n", err);
    }
    completeStage();
    // Placed here because it needs the resolved address and may change StreamConfig before the
    // remaining stages run.
    detectRemoteStreaming();

    beginStage(CONNECTION_STAGE_AUDIO_STREAM_INITIALIZATION, "Initializing audio stream...");
    err = initializeAudioStream();
    if (err != 0) {
        return failStage(CONNECTION_STAGE_AUDIO_STREAM_INITIALIZATION, "failed: %d\n", err);
    }
    completeStage();

    beginStage(CONNECTION_STAGE_RTSP_HANDSHAKE, "Starting RTSP handshake...");
    err = performRtspHandshake(serverInfo);
    if (err != 0) {
        return failStage(CONNECTION_STAGE_RTSP_HANDSHAKE, "failed: %d\n", err);
    }
    completeStage();

    beginStage(CONNECTION_STAGE_CONTROL_STREAM_INITIALIZATION, "Initializing control stream...");
    err = initializeControlStream();
    if (err != 0) {
        return failStage(CONNECTION_STAGE_CONTROL_STREAM_INITIALIZATION, "failed: %d\n", err);
    }
    completeStage();

    beginStage(CONNECTION_STAGE_VIDEO_STREAM_INITIALIZATION, "Initializing video stream...");
    // This stage and the next return no error, so neither has a failure path.
    initializeVideoStream();
    completeStage();

    beginStage(CONNECTION_STAGE_INPUT_STREAM_INITIALIZATION, "Initializing input stream...");
    initializeInputStream();
    completeStage();

    beginStage(CONNECTION_STAGE_CONTROL_STREAM_ESTABLISHMENT, "Starting control stream...");
    err = startControlStream();
    if (err != 0) {
        return failStage(CONNECTION_STAGE_CONTROL_STREAM_ESTABLISHMENT, "failed: %d\n", err);
    }
    completeStage();

    beginStage(CONNECTION_STAGE_VIDEO_STREAM_ESTABLISHMENT, "Starting video stream...");
    err = startVideoStream(renderContext, drFlags);
    if (err != 0) {
        return failStage(CONNECTION_STAGE_VIDEO_STREAM_ESTABLISHMENT, "Video stream start failed: %d\n", err);
    }
    completeStage();

    beginStage(CONNECTION_STAGE_AUDIO_STREAM_ESTABLISHMENT, "Starting audio stream...");
    err = startAudioStream(audioContext, arFlags);
    if (err != 0) {
        return failStage(CONNECTION_STAGE_AUDIO_STREAM_ESTABLISHMENT, "Audio stream start failed: %d\n", err);
    }
    completeStage();

    beginStage(CONNECTION_STAGE_INPUT_STREAM_ESTABLISHMENT, "Starting input stream...");
    err = startInputStream();
    if (err != 0) {
        return failStage(CONNECTION_STAGE_INPUT_STREAM_ESTABLISHMENT, "Input stream start failed: %d\n", err);
    }
    completeStage();

    // A small move and back wakes hosts that show no cursor until the mouse moves.
    SkSendMouseMoveEvent(1, 1);
    PltSleepMs(10);
    // Takes the first move back, so the pointer ends up where it was.
    SkSendMouseMoveEvent(-1, -1);
    PltSleepMs(10);

    ListenerCallbacks.connectionStarted();
    return 0;
}
