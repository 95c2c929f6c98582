#pragma once

#include "usage/usagetracker.h"

#include <SDL.h>

class IVideoSession;

// The decoder's once-per-statistics-window usage duty: charge the streamed time of the session's
// host and put the tracker's text into the usage overlay.
namespace UsageOverlay {

// Amber for a warning, red when critical, light grey otherwise; a low-time warning is orange
// whatever the severity.
SDL_Color colorFor(const UsageTracker::OverlaySnapshot& snapshot);

// Charges the session's host (nothing without one), updates the usage overlay's colour and text
// when the tracker gives a text, and asks the session to show the overlay when the snapshot
// forces it. Decoder thread.
void update(IVideoSession& session, UsageTracker* tracker);

}
