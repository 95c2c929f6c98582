/*
 * Forwards mouse buttons, wheel and motion to the host while capture is active. In relative mode
 * the motion goes out as deltas; in absolute mode it goes out as a position inside the video
 * region, and presses and scrolling outside that region stay local. Two flags carry state from one
 * absolute motion to the next: whether the pointer was over the video, and whether it left with a
 * button held. The pointer lock at the end confines the local pointer to the same region.
 */
#include "streaming/input/input.h"

#include <algorithm>

void SdlInputHandler::handleMouseButtonEvent(SDL_MouseButtonEvent* event)
{
    // SDL also makes mouse events out of touches. The touch code handles the fingers themselves,
    // so forwarding these would act on each touch twice.
    if (event->which == SDL_TOUCH_MOUSEID) {
        return;
    }

    if (!isCaptureActive()) {
        // A click into the video takes the pointer back; the click itself stays local.
        if (event->button == SDL_BUTTON_LEFT && event->state == SDL_RELEASED && isMouseInVideoRegion(event->x, event->y)) {
            // Capture starts on the release, the last event of the click. Had it started on the
            // press, the release would be forwarded without its press.
            setCaptureActive(true);
        }
        return;
    }

    // Presses in the black bars stay local; releases always reach the host.
    if (m_AbsoluteMouseMode && event->state == SDL_PRESSED && !isMouseInVideoRegion(event->x, event->y)) {
        return;
    }
    if (event->button < SDL_BUTTON_LEFT || event->button > SDL_BUTTON_X2) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Unhandled button event: %d", int(event->button));
        return;
    }
    int button = event->button;
    // The swap applies to press and release alike, so the host sees matching pairs.
    if (m_SwapMouseButtons) {
        if (button == SDL_BUTTON_LEFT) {
            button = SDL_BUTTON_RIGHT;
        }
        else if (button == SDL_BUTTON_RIGHT) {
            button = SDL_BUTTON_LEFT;
        }
    }
    SkSendMouseButtonEvent(event->state == SDL_PRESSED ? MOUSE_ACTION_PRESS : MOUSE_ACTION_RELEASE, button);
}

void SdlInputHandler::handleMouseWheelEvent(SDL_MouseWheelEvent* event)
{
    if (!isCaptureActive() || event->which == SDL_TOUCH_MOUSEID) {
        return;
    }
    if (m_AbsoluteMouseMode) {
        // The pointer is looked up now, since the position decides whether the scroll belongs to
        // the video or to the black bars.
        int mouseX, mouseY;
        SDL_GetMouseState(&mouseX, &mouseY);
        if (!isMouseInVideoRegion(mouseX, mouseY)) {
            return;
        }
    }

    // SDL's precise amounts are clicks (fractions from smooth wheels and touchpads).
    auto units = [this](float clicks) {
        // Converts clicks to protocol units, dropping any fraction of a unit. The reversal applies
        // to both axes, as both calls below go through here.
        return short(int((m_ReverseScrollDirection ? -clicks : clicks) * SCROLL_UNITS_PER_CLICK));
    };
    if (event->preciseY != 0.0f) {
        SkSendHighResScrollEvent(units(event->preciseY));
    }
    if (event->preciseX != 0.0f) {
        SkSendHighResHScrollEvent(units(event->preciseX));
    }
}

void SdlInputHandler::handleMouseMotionEvent(SDL_MouseMotionEvent* event)
{
    if (!isCaptureActive() || event->which == SDL_TOUCH_MOUSEID) {
        return;
    }

    // Everything queued behind this event is one motion.
    int x = event->x, y = event->y, xrel = event->xrel, yrel = event->yrel;
    SDL_Event next;
    // Takes only motion events off the queue; other types stay. Deltas add up while the position
    // is replaced: xrel values of 3, 4 and -2 give 5, with x and y from the last event.
    while (SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_MOUSEMOTION, SDL_MOUSEMOTION) == 1) {
        if (next.motion.which == SDL_TOUCH_MOUSEID) {
            continue;
        }
        x = next.motion.x;
        y = next.motion.y;
        xrel += next.motion.xrel;
        yrel += next.motion.yrel;
    }

    if (!m_AbsoluteMouseMode) {
        SkSendMouseMoveEvent(short(xrel), short(yrel));
        return;
    }

    int windowWidth, windowHeight;
    windowSize(&windowWidth, &windowHeight);
    const SDL_Rect region = videoRegion(windowWidth, windowHeight);
    // The position is relative to the region and limited to 0..w. With region.x = 240 and region.w
    // = 1440, x = 100 gives 0 and x = 1700 gives 1440.
    const short videoX = short(std::clamp(x - region.x, 0, region.w));
    const short videoY = short(std::clamp(y - region.y, 0, region.h));
    const bool inside = isMouseInVideoRegion(x, y, windowWidth, windowHeight);
    const Uint32 buttons = SDL_GetMouseState(nullptr, nullptr);

    // Ends SDL's mouse capture once a drag that left the video is over. Clearing the flag before
    // the branches below keeps this motion from being sent if the pointer is already outside.
    if (buttons == 0 && m_PendingMouseButtonsAllUpOnVideoRegionLeave) {
        SDL_CaptureMouse(SDL_FALSE);
        m_PendingMouseButtonsAllUpOnVideoRegionLeave = false;
    }

    if (inside) {
        SkSendMousePositionEvent(videoX, videoY, short(region.w), short(region.h));
        // The cursor changes only on crossing the edge, here and in the branch below.
        if (!m_MouseWasInVideoRegion) {
            SDL_ShowCursor(m_MouseCursorCapturedVisibilityState ? SDL_ENABLE : SDL_DISABLE);
        }
    }
    else if (m_MouseWasInVideoRegion || m_PendingMouseButtonsAllUpOnVideoRegionLeave) {
        // The host's pointer stops at the edge of the video.
        SkSendMousePositionEvent(videoX, videoY, short(region.w), short(region.h));
        // With a button held, later motions outside keep arriving in this branch through the
        // pending flag, so a drag goes on along the edge. Without one, only the crossing itself is
        // sent.
        if (m_MouseWasInVideoRegion) {
            SDL_ShowCursor(SDL_ENABLE);
            if (buttons != 0) {
                m_PendingMouseButtonsAllUpOnVideoRegionLeave = true;
            }
        }
    }
    m_MouseWasInVideoRegion = inside;
}

// Both edges count as inside, which agrees with the 0..w range of the motion handler. If either
// size is negative, both are replaced.
bool SdlInputHandler::isMouseInVideoRegion(int mouseX, int mouseY, int windowWidth, int windowHeight)
{
    if (windowWidth < 0 || windowHeight < 0) {
        windowSize(&windowWidth, &windowHeight);
    }
    const SDL_Rect region = videoRegion(windowWidth, windowHeight);
    return mouseX >= region.x && mouseX <= region.x + region.w && mouseY >= region.y && mouseY <= region.y + region.h;
}

void SdlInputHandler::updatePointerRegionLock()
{
    // Relative mode confines the pointer anyway.
    if (SDL_GetRelativeMouseMode() || m_Window == nullptr) {
        return;
    }
    if (!m_PointerRegionLockToggledByUser) {
        // The desktop fullscreen flag contains the plain fullscreen bit plus another, so this
        // comparison holds only for exclusive fullscreen. Once the user has toggled the lock,
        // their choice stands.
        m_PointerRegionLockActive = (windowFlags() & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN;
    }
    if (isCaptureActive() && m_PointerRegionLockActive) {
        int windowWidth, windowHeight;
        windowSize(&windowWidth, &windowHeight);
        const SDL_Rect region = videoRegion(windowWidth, windowHeight);
        SDL_SetWindowMouseRect(m_Window, &region);
    }
    else {
        // A null rectangle lifts the confinement, which is needed when capture ends or the lock is
        // switched off.
        SDL_SetWindowMouseRect(m_Window, nullptr);
    }
}
