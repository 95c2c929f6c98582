// The stream's microphone: a SonoBus session instance started with the connection, muted and
// unmuted by the key combination, stopped with the stream.
#include "streaming/session.h"

#include "sonobus/sonobusmanager.h"

// With the preference off, the flags and the overlay are still reset, so state from an earlier
// stream can't survive into this one.
void Session::startMicrophone()
{
    if (!m_Preferences->sonobusEnabled) {
        m_SonobusActive = false;
        m_SonobusMicMuted = false;
        m_OverlayManager.setOverlayState(Overlay::OverlayMicMute, false);
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Sonobus session disabled by user preference");
        return;
    }
    SonobusManager* sonobus = SonobusManager::get();
    // When the session ends by itself, this leaves the same state as stopMicrophone, so later mute
    // toggles are refused instead of reaching for an ended session.
    connect(sonobus, &SonobusManager::headlessSessionEnded, this, [this] {
        m_SonobusActive = false;
        m_SonobusMicMuted = false;
        m_OverlayManager.setOverlayState(Overlay::OverlayMicMute, false);
    });
    m_SonobusActive = sonobus->startHeadlessForSession(m_Host, m_Preferences->sonobusInputDevice);
    if (!m_SonobusActive) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Sonobus session failed to start");
    }
}

void Session::stopMicrophone()
{
    // Only the stop call depends on the flag; the resets below run either way, so stopping twice
    // or after a failed start is harmless.
    if (m_SonobusActive) {
        SonobusManager::get()->stopHeadless();
    }
    m_SonobusActive = false;
    m_SonobusMicMuted = false;
    m_OverlayManager.setOverlayState(Overlay::OverlayMicMute, false);
}

void Session::handleSonobusMicMuteToggleRequest()
{
    if (!m_SonobusActive) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "SonoBus mic mute toggle requested but SonoBus is not active");
        return;
    }
    // The wanted state is stored only once setSessionMicMute has accepted it. On failure the flag
    // and the overlay keep the previous state, and the next toggle asks for the same change again.
    const bool muted = !m_SonobusMicMuted;
    if (!SonobusManager::get()->setSessionMicMute(muted)) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "SonoBus mic mute toggle failed (unable to control session process)");
        return;
    }
    m_SonobusMicMuted = muted;
    // The text is needed only when muting, since unmuting hides the overlay.
    if (muted) {
        m_OverlayManager.updateOverlayText(Overlay::OverlayMicMute, tr("Mic muted").toUtf8().constData());
    }
    m_OverlayManager.setOverlayState(Overlay::OverlayMicMute, muted);
}
