/*
 * Places overlays: cornerRect moves a rectangle from the top left to its type's corner, and
 * clipToArea cuts one to the area and finds the matching part of the overlay.
 */
#include "overlaygeometry.h"

#include <algorithm>

namespace OverlayGeometry {

SDL_Rect cornerRect(Overlay::OverlayType type, int width, int height, int areaWidth, int areaHeight)
{
    SDL_Rect rect { 0, 0, width, height };
    switch (type) {
    case Overlay::OverlayUsage:
        rect.x = areaWidth - width;
        break;
    case Overlay::OverlayStatusUpdate:
        rect.y = areaHeight - height;
        break;
    case Overlay::OverlayMicMute:
    case Overlay::OverlayCamera:
        rect.x = areaWidth - width;
        rect.y = areaHeight - height;
        break;
    case Overlay::OverlayDebug:
    case Overlay::OverlayMax:
        break;
    }
    return rect;
}

// A 300x50 rectangle at (-100, 0) on a 200x100 area gives destination (0, 0, 200, 50) and source
// (100, 0, 200, 50).
std::optional<Clip> clipToArea(const SDL_Rect& rect, int areaWidth, int areaHeight)
{
    const int left = std::max(rect.x, 0);
    const int top = std::max(rect.y, 0);
    const int right = std::min(rect.x + rect.w, areaWidth);
    const int bottom = std::min(rect.y + rect.h, areaHeight);
    // Rectangles that only touch an edge count as outside.
    if (right <= left || bottom <= top) {
        return std::nullopt;
    }
    const SDL_Rect destination { left, top, right - left, bottom - top };
    const SDL_Rect source { left - rect.x, top - rect.y, destination.w, destination.h };
    return Clip { source, destination };
}

} // namespace OverlayGeometry
