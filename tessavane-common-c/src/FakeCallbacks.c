// No-op stand-ins for callbacks the caller left empty: the core calls every slot unconditionally.
#include "SkarvaInternal.h"

// Supplies do-nothing callbacks and installs them wherever the caller's tables have gaps.
// fixupMissingCallbacks takes the three table pointers by address: a null pointer is redirected to
// a static table of fakes, while a supplied table is patched slot by slot in place. It has to run
// before the first callback is made through those tables. Afterwards the function slots handled
// here are non-null, so they can be called without a check.
static int fakeDrSetup(int videoFormat, int width, int height, int redrawRate, void* context, int drFlags)
{
    return 0;
}
static void fakeDrStart(void) {}
static void fakeDrStop(void) {}
static void fakeDrCleanup(void) {}
static int fakeDrSubmitDecodeUnit(PDECODE_UNIT decodeUnit)
{
    // Reports the unit as handled without reading it, so its contents are simply dropped.
    return DECODE_STATUS_OK;
}

// One shared instance with static lifetime, so a pointer to it stays valid after the fixup
// returns. A function slot added to the struct needs an entry here and a FILL_SLOT line below, or
// it stays null.
static DECODER_RENDERER_CALLBACKS fakeDrCallbacks = {
    .setup = fakeDrSetup,
    .start = fakeDrStart,
    .stop = fakeDrStop,
    .cleanup = fakeDrCleanup,
    .submitDecodeUnit = fakeDrSubmitDecodeUnit,
    .capabilities = 0,
};

static int fakeArInit(int audioConfiguration, const POPUS_MULTISTREAM_CONFIGURATION opusConfig, void* context, int arFlags)
{
    return 0;
}
static void fakeArStart(void) {}
static void fakeArStop(void) {}
static void fakeArCleanup(void) {}
// Samples are discarded unread, so neither the pointer nor the length matters here.
static void fakeArDecodeAndPlaySample(char* sampleData, int sampleLength) {}

static AUDIO_RENDERER_CALLBACKS fakeArCallbacks = {
    .init = fakeArInit,
    .start = fakeArStart,
    .stop = fakeArStop,
    .cleanup = fakeArCleanup,
    .decodeAndPlaySample = fakeArDecodeAndPlaySample,
    .capabilities = 0,
};

static void fakeClStageStarting(int stage) {}
static void fakeClStageComplete(int stage) {}
static void fakeClStageFailed(int stage, int errorCode) {}
static void fakeClConnectionStarted(void) {}
static void fakeClConnectionTerminated(int errorCode) {}
// The variable arguments are never read or formatted, so a message costs no more than the call.
static void fakeClLogMessage(const char* format, ...) {}
static void fakeClRumble(unsigned short controllerNumber, unsigned short lowFreqMotor, unsigned short highFreqMotor) {}
static void fakeClConnectionStatusUpdate(int connectionStatus) {}
static void fakeClSetHdrMode(bool enabled) {}
static void fakeClRumbleTriggers(uint16_t controllerNumber, uint16_t leftTriggerMotor, uint16_t rightTriggerMotor) {}
static void fakeClSetMotionEventState(uint16_t controllerNumber, uint8_t motionType, uint16_t reportRateHz) {}
static void fakeClSetControllerLED(uint16_t controllerNumber, uint8_t r, uint8_t g, uint8_t b) {}
static void fakeClSetAdaptiveTriggers(uint16_t controllerNumber, uint8_t eventFlags, uint8_t typeLeft, uint8_t typeRight,
                                      uint8_t* left, uint8_t* right) {}

// Used only when the caller passes no listener at all; a partly filled table gets the same
// functions one at a time.
static CONNECTION_LISTENER_CALLBACKS fakeClCallbacks = {
    .stageStarting = fakeClStageStarting,
    .stageComplete = fakeClStageComplete,
    .stageFailed = fakeClStageFailed,
    .connectionStarted = fakeClConnectionStarted,
    .connectionTerminated = fakeClConnectionTerminated,
    .logMessage = fakeClLogMessage,
    .rumble = fakeClRumble,
    .connectionStatusUpdate = fakeClConnectionStatusUpdate,
    .setHdrMode = fakeClSetHdrMode,
    .rumbleTriggers = fakeClRumbleTriggers,
    .setMotionEventState = fakeClSetMotionEventState,
    .setControllerLED = fakeClSetControllerLED,
    .setAdaptiveTriggers = fakeClSetAdaptiveTriggers,
};

// The do/while wrapper makes the macro behave as one statement, even under an if without braces.
// The parentheses around table matter because callers pass *drCallbacks: without them, -> would
// bind before the *. The argument is evaluated twice when the slot is empty, so it should have no
// side effects.
#define FILL_SLOT(table, slot, fake) \
    do {                             \
        if ((table)->slot == NULL) { \
            (table)->slot = (fake);  \
        }                            \
    } while (0)

// The extra level of indirection lets the function replace the caller's pointer itself. The outer
// pointers are dereferenced at once and must not be null.
void fixupMissingCallbacks(PDECODER_RENDERER_CALLBACKS* drCallbacks, PAUDIO_RENDERER_CALLBACKS* arCallbacks,
                           PCONNECTION_LISTENER_CALLBACKS* clCallbacks)
{
    if (*drCallbacks == NULL) {
        *drCallbacks = &fakeDrCallbacks;
    }
    else {
        // Writes into the table the caller supplied, so it must be writable memory. Slots already
        // set are kept, which makes a second run harmless. The capabilities field is left alone,
        // since it is a value and 0 is a legitimate setting.
        FILL_SLOT(*drCallbacks, setup, fakeDrSetup);
        FILL_SLOT(*drCallbacks, start, fakeDrStart);
        FILL_SLOT(*drCallbacks, stop, fakeDrStop);
        FILL_SLOT(*drCallbacks, cleanup, fakeDrCleanup);
        FILL_SLOT(*drCallbacks, submitDecodeUnit, fakeDrSubmitDecodeUnit);
    }

    // Each table is handled independently, so a caller may supply video callbacks and leave out
    // audio entirely.
    if (*arCallbacks == NULL) {
        *arCallbacks = &fakeArCallbacks;
    }
    else {
        FILL_SLOT(*arCallbacks, init, fakeArInit);
        FILL_SLOT(*arCallbacks, start, fakeArStart);
        FILL_SLOT(*arCallbacks, stop, fakeArStop);
        FILL_SLOT(*arCallbacks, cleanup, fakeArCleanup);
        FILL_SLOT(*arCallbacks, decodeAndPlaySample, fakeArDecodeAndPlaySample);
    }

    if (*clCallbacks == NULL) {
        *clCallbacks = &fakeClCallbacks;
    }
    else {
        // A listener that sets only stageFailed keeps that function and gets fakes for the other
        // slots.
        FILL_SLOT(*clCallbacks, stageStarting, fakeClStageStarting);
        FILL_SLOT(*clCallbacks, stageComplete, fakeClStageComplete);
        FILL_SLOT(*clCallbacks, stageFailed, fakeClStageFailed);
        FILL_SLOT(*clCallbacks, connectionStarted, fakeClConnectionStarted);
        FILL_SLOT(*clCallbacks, connectionTerminated, fakeClConnectionTerminated);
        FILL_SLOT(*clCallbacks, logMessage, fakeClLogMessage);
        FILL_SLOT(*clCallbacks, rumble, fakeClRumble);
        FILL_SLOT(*clCallbacks, connectionStatusUpdate, fakeClConnectionStatusUpdate);
        FILL_SLOT(*clCallbacks, setHdrMode, fakeClSetHdrMode);
        FILL_SLOT(*clCallbacks, rumbleTriggers, fakeClRumbleTriggers);
        FILL_SLOT(*clCallbacks, setMotionEventState, fakeClSetMotionEventState);
        FILL_SLOT(*clCallbacks, setControllerLED, fakeClSetControllerLED);
        FILL_SLOT(*clCallbacks, setAdaptiveTriggers, fakeClSetAdaptiveTriggers);
    }
}
