#pragma once

#include "streaming/video/overlaymanager.h"

#include <SDL.h>

#include <optional>

// Where the renderers put overlays: each type in its corner of the area it is drawn on.
namespace OverlayGeometry {

// The overlay's rectangle, origin at the area's top left: the debug overlay top left, usage
// top right, status bottom left, microphone and camera bottom right, flush with the edges. An
// overlay larger than the area keeps its size and runs past the edge opposite its corner
// (negative coordinates for the right and bottom corners).
SDL_Rect cornerRect(Overlay::OverlayType type, int width, int height, int areaWidth, int areaHeight);

// The visible part of a rectangle placed on the area: where it lands and which part of the
// overlay that shows. Nothing when no part lies on the area.
struct Clip
{
    SDL_Rect source;
    SDL_Rect destination;
};
std::optional<Clip> clipToArea(const SDL_Rect& rect, int areaWidth, int areaHeight);

} // namespace OverlayGeometry
