/*
 * Turns finger events of direct touch devices into host input in one of two modes. Absolute mode
 * sends native touch or pen events if the host supports them, and otherwise lets the first finger
 * act as a mouse at the touched point. Relative mode treats the screen as a trackpad with taps,
 * two-finger taps and drags. The stored down and up events let later events be measured against
 * earlier ones, while one-shot SDL timers supply what no event announces: long presses, drag
 * starts and the end of a click.
 */
#include "streaming/input/input.h"

#include <QByteArrayView>

#include <SDL_syswm.h>

#include <algorithm>
#include <cmath>

namespace {

// Used both for the long press of absolute mode and for the start of a drag in relative mode.
constexpr Uint32 k_LongPressMs = 650;
// Finger movement (in SDL's 0..1 touch coordinates) that ends a long press, a drag or a tap.
constexpr float k_MoveTolerance = 0.01f;
// Measured from the lifting of one tap to the landing of the next, whereas k_TapMs runs from a
// finger's landing to a lift.
constexpr Uint32 k_DoubleTapMs = 250;
// The distance is in touch units, so it spans 48 pixels across a 1920-pixel width but 27 down a
// 1080-pixel height.
constexpr float k_DoubleTapDistance = 0.025f;
constexpr Uint32 k_TapMs = 250;
// How long an emulated click holds its button; a timer sends the release so that the event loop
// need not wait.
constexpr Uint32 k_ClickMs = 100;

float distance(float x1, float y1, float x2, float y2)
{
    return std::hypot(x1 - x2, y1 - y2);
}

uint8_t touchEventType(Uint32 type)
{
    switch (type) {
    case SDL_FINGERDOWN: return TOUCH_EVENT_DOWN;
    case SDL_FINGERUP: return TOUCH_EVENT_UP;
    default: return TOUCH_EVENT_MOVE;
    }
}

// Removing the old timer first leaves at most one pending per id. An id of 0 means no timer, which
// is also what SDL_AddTimer returns on failure.
void restartTimer(SDL_TimerID* timer, Uint32 ms, SDL_TimerCallback callback, void* param)
{
    SDL_RemoveTimer(*timer);
    *timer = SDL_AddTimer(ms, callback, param);
}

void cancelTimer(SDL_TimerID* timer)
{
    SDL_RemoveTimer(*timer);
    *timer = 0;
}

} // namespace

SDL_TouchDeviceType SdlTouchDevices::deviceType(SDL_TouchID touchId) const
{
    return SDL_GetTouchDeviceType(touchId);
}

QString SdlTouchDevices::deviceName(SDL_TouchID touchId) const
{
    // SDL gives names by list index, not by touch id, so the index has to be found first.
    for (int i = 0; i < SDL_GetNumTouchDevices(); i++) {
        if (SDL_GetTouchDevice(i) == touchId) {
            const char* name = SDL_GetTouchName(i);
            return name != nullptr ? QString::fromUtf8(name) : QString();
        }
    }
    return QString();
}

int SdlTouchDevices::fingerCount(SDL_TouchID touchId) const
{
    return SDL_GetNumTouchFingers(touchId);
}

int SdlTouchDevices::fingerIndex(SDL_TouchID touchId, SDL_FingerID fingerId) const
{
    for (int i = 0; i < SDL_GetNumTouchFingers(touchId); i++) {
        const SDL_Finger* finger = SDL_GetTouchFinger(touchId, i);
        // SDL returns null for an index that no longer holds a finger, so each entry is checked.
        if (finger != nullptr && finger->id == fingerId) {
            return i;
        }
    }
    return -1;
}

void SdlInputHandler::handleTouchFingerEvent(SDL_TouchFingerEvent* event)
{
    // Touchpads and unknown devices are the local pointer's business.
    if (m_TouchDevices->deviceType(event->touchId) != SDL_TOUCH_DEVICE_DIRECT) {
        return;
    }
    if (m_AbsoluteTouchMode) {
        handleAbsoluteFingerEvent(event);
    }
    else {
        handleRelativeFingerEvent(event);
    }
}

// Finger coordinates are fractions of the window, and the result is in pixels from the region's
// corner. In a 1920-wide window with region x = 240 and w = 1440, 0.5 gives 960 - 240 = 720, while
// 0.1 gives 192, which is limited to 240 and becomes 0.
void SdlInputHandler::touchPointInVideo(float touchX, float touchY, int* x, int* y, SDL_Rect* region) const
{
    int windowWidth, windowHeight;
    windowSize(&windowWidth, &windowHeight);
    *region = videoRegion(windowWidth, windowHeight);
    *x = std::clamp(int(float(windowWidth) * touchX), region->x, region->x + region->w) - region->x;
    *y = std::clamp(int(float(windowHeight) * touchY), region->y, region->y + region->h) - region->y;
}

void SdlInputHandler::handleAbsoluteFingerEvent(SDL_TouchFingerEvent* event)
{
    if (event->type != SDL_FINGERDOWN && event->type != SDL_FINGERUP && event->type != SDL_FINGERMOTION) {
        return;
    }
    const uint8_t eventType = touchEventType(event->type);

    // Finger ids wider than 32 bits still give a stable pointer id.
    uint32_t pointerId;
    // A negative id becomes a large unsigned value and takes the checksum path too. The same id
    // bytes give the same result, so the down, move and up of one finger stay together.
    if (uint64_t(event->fingerId) <= UINT32_MAX) {
        pointerId = uint32_t(event->fingerId);
    }
    else {
        const SDL_FingerID fingerId = event->fingerId;
        pointerId = qChecksum(QByteArrayView(reinterpret_cast<const char*>(&fingerId), sizeof(fingerId)));
    }

    if ((SkGetHostFeatureFlags() & HOST_FEATURE_PEN_TOUCH) == 0) {
        emulateAbsoluteFingerEvent(event);
        return;
    }

    int x, y;
    SDL_Rect region;
    touchPointInVideo(event->x, event->y, &x, &y, &region);
    // The host gets fractions of the video rather than of the window; an empty region gives 0
    // instead of a division by zero.
    const float videoX = region.w > 0 ? float(x) / float(region.w) : 0.0f;
    const float videoY = region.h > 0 ? float(y) / float(region.h) : 0.0f;

    if (m_TouchDevices->deviceName(event->touchId) == QLatin1String("pen")) {
        SkSendPenEvent(eventType, PEN_TOOL_PEN, 0, videoX, videoY, event->pressure, 0.0f, 0.0f, TOUCH_ROTATION_UNKNOWN,
                       PEN_TILT_UNKNOWN);
    }
    else {
        SkSendTouchEvent(eventType, pointerId, videoX, videoY, event->pressure, 0.0f, 0.0f, TOUCH_ROTATION_UNKNOWN);
    }

    if (!m_DisabledTouchFeedback) {
        disableTouchFeedback();
        m_DisabledTouchFeedback = true;
    }
}

void SdlInputHandler::emulateAbsoluteFingerEvent(SDL_TouchFingerEvent* event)
{
    // Only the first finger drives the mouse.
    if (event->type == SDL_FINGERDOWN) {
        // The finger that just landed is already in SDL's count, so anything above 1 means another
        // was there before it.
        if (m_TouchDevices->fingerCount(event->touchId) > 1) {
            return;
        }
    }
    else if (event->fingerId != m_LastTouchDownEvent.fingerId) {
        // Fingers refused on landing were never stored as the last touch down, so their movement
        // and lifting end here.
        return;
    }

    if (distance(event->x, event->y, m_LastTouchDownEvent.x, m_LastTouchDownEvent.y) > k_MoveTolerance) {
        cancelTimer(&m_LongPressTimer);
    }

    // A quick second tap clicks exactly where the first one did.
    const bool secondTap = event->type == SDL_FINGERDOWN && event->timestamp - m_LastTouchUpEvent.timestamp <= k_DoubleTapMs &&
                           distance(event->x, event->y, m_LastTouchUpEvent.x, m_LastTouchUpEvent.y) <= k_DoubleTapDistance;
    // Leaving out the position keeps the host's pointer where the first tap put it, so small
    // finger shifts do not spoil a double click. The button press below is still sent.
    if (!secondTap) {
        int x, y;
        SDL_Rect region;
        touchPointInVideo(event->x, event->y, &x, &y, &region);
        SkSendMousePositionEvent(short(x), short(y), short(region.w), short(region.h));
    }

    if (event->type == SDL_FINGERDOWN) {
        // The stored event marks this finger as the one in charge and is the origin for measuring
        // its movement.
        m_LastTouchDownEvent = *event;
        restartTimer(&m_LongPressTimer, k_LongPressMs, longPressTimerCallback, this);
        SkSendMouseButtonEvent(MOUSE_ACTION_PRESS, MOUSE_BUTTON_LEFT);
    }
    else if (event->type == SDL_FINGERUP) {
        m_LastTouchUpEvent = *event;
        cancelTimer(&m_LongPressTimer);
        // The long press may already have exchanged the left button for the right one, and this
        // code does not track that, so both are released.
        SkSendMouseButtonEvent(MOUSE_ACTION_RELEASE, MOUSE_BUTTON_LEFT);
        SkSendMouseButtonEvent(MOUSE_ACTION_RELEASE, MOUSE_BUTTON_RIGHT);
    }
}

// Slot 0 of m_TouchDownEvent is the first finger and slot 1 the second. SDL's list assigns the
// slot on landing; after that the stored finger id finds it again.
void SdlInputHandler::handleRelativeFingerEvent(SDL_TouchFingerEvent* event)
{
    int index;
    if (event->type == SDL_FINGERDOWN) {
        index = m_TouchDevices->fingerIndex(event->touchId, event->fingerId);
        // Third and further fingers are never stored, so their later events match no slot.
        if (index < 0 || index > 1) {
            return;
        }
    }
    else if (event->fingerId == m_TouchDownEvent[0].fingerId) {
        index = 0;
    }
    else if (event->fingerId == m_TouchDownEvent[1].fingerId) {
        index = 1;
    }
    else {
        return;
    }

    // The first finger moves the pointer like a trackpad.
    if (index == 0) {
        // Movement is scaled to the stream size, not the window: 0.01 of a 1920-wide stream is
        // 19.2, sent as 19. Movement that comes to less than a pixel on both axes is not sent.
        const short dx = short(int(float(m_StreamWidth) * event->dx));
        const short dy = short(int(float(m_StreamHeight) * event->dy));
        if (dx != 0 || dy != 0) {
            SkSendMouseMoveEvent(dx, dy);
        }
    }

    // Until the end of the method this still holds the finger's earlier landing, which the
    // movement and tap checks rely on.
    SDL_TouchFingerEvent& down = m_TouchDownEvent[size_t(index)];
    if (event->type == SDL_FINGERDOWN) {
        // A second finger landing starts the wait afresh, so a two-finger drag begins 650 ms after
        // the later finger.
        restartTimer(&m_DragTimer, k_LongPressMs, dragTimerCallback, this);
    }
    else if (event->type == SDL_FINGERMOTION) {
        // A finger that moved can no longer tap.
        if (distance(event->x, event->y, down.x, down.y) > k_MoveTolerance) {
            cancelTimer(&m_DragTimer);
            // Zero marks the touch as unable to tap, while its finger id stays in place so that
            // the pointer keeps following it.
            down.timestamp = 0;
        }
    }
    else if (event->type == SDL_FINGERUP) {
        cancelTimer(&m_DragTimer);
        auto isTap = [event](const SDL_TouchFingerEvent& finger) {
            return finger.timestamp != 0 && event->timestamp - finger.timestamp < k_TapMs;
        };
        // The drag timer sets the button on another thread, so it is read and cleared in one
        // atomic step. A lift that ends a drag never counts as a tap as well.
        if (const char dragButton = m_DragButton.exchange(0); dragButton != 0) {
            SkSendMouseButtonEvent(MOUSE_ACTION_RELEASE, dragButton);
        }
        else if (isTap(m_TouchDownEvent[1])) {
            // A tap of the second finger is a right click. Clearing the first finger's time keeps
            // its own lift from adding a left click.
            m_TouchDownEvent[0].timestamp = 0;
            SkSendMouseButtonEvent(MOUSE_ACTION_PRESS, MOUSE_BUTTON_RIGHT);
            restartTimer(&m_RightButtonReleaseTimer, k_ClickMs, releaseRightButtonTimerCallback, this);
        }
        else if (isTap(m_TouchDownEvent[0])) {
            SkSendMouseButtonEvent(MOUSE_ACTION_PRESS, MOUSE_BUTTON_LEFT);
            restartTimer(&m_LeftButtonReleaseTimer, k_ClickMs, releaseLeftButtonTimerCallback, this);
        }
    }

    // The drag timer reads this count on its own thread to choose the button.
    m_NumFingersDown = m_TouchDevices->fingerCount(event->touchId);
    if (event->type == SDL_FINGERDOWN) {
        // Stored last, because the steps above needed the old content. A lifted finger's slot is
        // emptied below, so its time cannot count as a tap later.
        down = *event;
    }
    else if (event->type == SDL_FINGERUP) {
        down = SDL_TouchFingerEvent {};
    }
}

void SdlInputHandler::disableTouchFeedback()
{
    // Touch feedback is a setting of other platforms' windows; this only looks at the window.
    if (m_Window == nullptr) {
        return;
    }
    SDL_SysWMinfo info;
    SDL_zero(info);
    // SDL requires the caller to fill in the version before the query. The answer is discarded on
    // return.
    info.version.major = 2;
    info.version.minor = 30;
    info.version.patch = 0;
    SDL_GetWindowWMInfo(m_Window, &info);
}

// Turns a held left button into a right one, releasing the first before pressing the second so
// that the two are not down together. Returning 0 keeps SDL from repeating the timer, as in the
// other callbacks here.
Uint32 SdlInputHandler::longPressTimerCallback(Uint32, void* param)
{
    TimerScope scope(param);
    if (scope.handler() != nullptr) {
        SkSendMouseButtonEvent(MOUSE_ACTION_RELEASE, MOUSE_BUTTON_LEFT);
        SkSendMouseButtonEvent(MOUSE_ACTION_PRESS, MOUSE_BUTTON_RIGHT);
    }
    return 0;
}

// Second half of a left tap: the press was sent when the finger lifted, k_ClickMs earlier.
Uint32 SdlInputHandler::releaseLeftButtonTimerCallback(Uint32, void* param)
{
    TimerScope scope(param);
    if (scope.handler() != nullptr) {
        SkSendMouseButtonEvent(MOUSE_ACTION_RELEASE, MOUSE_BUTTON_LEFT);
    }
    return 0;
}

Uint32 SdlInputHandler::releaseRightButtonTimerCallback(Uint32, void* param)
{
    TimerScope scope(param);
    if (scope.handler() != nullptr) {
        SkSendMouseButtonEvent(MOUSE_ACTION_RELEASE, MOUSE_BUTTON_RIGHT);
    }
    return 0;
}

Uint32 SdlInputHandler::dragTimerCallback(Uint32, void* param)
{
    TimerScope scope(param);
    SdlInputHandler* self = scope.handler();
    if (self != nullptr) {
        const char button = self->m_NumFingersDown == 2 ? MOUSE_BUTTON_RIGHT : MOUSE_BUTTON_LEFT;
        // Remembers the button so that the next lift of either finger releases the same one, even
        // if the number of fingers has changed since.
        self->m_DragButton = button;
        SkSendMouseButtonEvent(MOUSE_ACTION_PRESS, button);
    }
    return 0;
}
