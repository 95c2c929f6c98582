/*
 * Charges the session's host through the tracker and turns the returned snapshot into the
 * overlay's colour and text. Without a host, a tracker or a text, update returns early and leaves
 * the overlay untouched.
 */
#include "streaming/video/usageoverlay.h"

#include "streaming/video/overlaymanager.h"
#include "streaming/video/videosession.h"

SDL_Color UsageOverlay::colorFor(const UsageTracker::OverlaySnapshot& snapshot)
{
    SDL_Color color;
    switch (snapshot.severity) {
    case UsageTracker::Warning: color = { 244, 164, 12, 255 }; break;
    case UsageTracker::Critical: color = { 211, 47, 47, 255 }; break;
    default: color = { 224, 224, 224, 255 }; break;
    }
    // Runs after the switch so that it overrides the severity colour; alpha stays 255.
    if (snapshot.lowTimeWarning) {
        color.r = 255;
        color.g = 170;
        color.b = 0;
    }
    return color;
}

void UsageOverlay::update(IVideoSession& session, UsageTracker* tracker)
{
    const QString host = session.usageHostUuid();
    if (host.isEmpty() || tracker == nullptr) {
        return;
    }
    // Recording comes before the text check, so time is charged even when there is nothing to
    // show.
    const UsageTracker::OverlaySnapshot snapshot = tracker->recordActivity(host);
    if (snapshot.text.isEmpty()) {
        return;
    }
    Overlay::OverlayManager& overlays = session.getOverlayManager();
    overlays.setOverlayColor(Overlay::OverlayUsage, colorFor(snapshot));
    overlays.updateOverlayText(Overlay::OverlayUsage, snapshot.text.toUtf8().constData());
    if (snapshot.forceDisplay) {
        session.ensureUsageOverlayVisible(true);
    }
}
