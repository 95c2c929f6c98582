#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <QByteArray>

#include <atomic>
#include <mutex>
#include <string>

namespace Overlay {

enum OverlayType {
    OverlayDebug = 0,        // performance statistics, top left
    OverlayUsage = 1,        // usage plan and allowance, right-aligned lines
    OverlayStatusUpdate = 2, // connection status
    OverlayMicMute = 3,      // microphone mute indicator
    OverlayCamera = 4,       // camera indicator
    OverlayMax = 5,
};

// What the overlay manager tells the renderer that draws its overlays.
class IOverlayRenderer
{
public:
    virtual ~IOverlayRenderer() = default;

    // Called on the thread that changed the overlay, after the overlay's new surface (or none)
    // is in place, and under the manager's lock: collect the surface with
    // getUpdatedOverlaySurface on the render path, and call no writer of the manager from here.
    virtual void notifyOverlayUpdated(OverlayType type) = 0;
};

// The five on-screen text overlays of one stream. Writers (the session's thread, the decoder
// thread) change texts, colours and visibility; every change re-renders the overlay's text into
// an SDL surface on the writing thread and hands it to the renderer through an atomic pointer.
//
// Thread safety: writers and re-renders run under one lock (SDL_ttf's font opening shares one
// FreeType library, and two threads may write the same overlay). isOverlayEnabled and
// getUpdatedOverlaySurface take no lock and may be called from the render thread at any time.
class OverlayManager
{
public:
    static constexpr int k_MaxTextLength = 512;

    // Reads the overlay font "ModeSeven.ttf" through Path::readDataFile.
    OverlayManager();
    // Uses the given font bytes (empty: no overlay can be rendered).
    explicit OverlayManager(QByteArray fontData);
    ~OverlayManager();

    OverlayManager(const OverlayManager&) = delete;
    OverlayManager& operator=(const OverlayManager&) = delete;

    bool isOverlayEnabled(OverlayType type) const;

    // A copy of the overlay's current text (at most 511 bytes).
    std::string getOverlayText(OverlayType type) const;
    static int getOverlayMaxTextLength() { return k_MaxTextLength; }

    // Replaces the text (at most 511 bytes of it survive) and re-renders a shown overlay.
    void updateOverlayText(OverlayType type, const char* text);
    // Re-renders the overlay when it is shown.
    void setOverlayTextUpdated(OverlayType type);
    // Shows or hides the overlay. Hiding empties its text; any change re-renders, which for a
    // hidden overlay only drops its surface and tells the renderer.
    void setOverlayState(OverlayType type, bool enabled);
    // A different colour is stored and re-rendered; the same colour again does nothing.
    void setOverlayColor(OverlayType type, SDL_Color color);
    SDL_Color getOverlayColor(OverlayType type) const;
    int getOverlayFontSize(OverlayType type) const;

    // The newest rendered surface, or null when nothing changed since the last call. The caller
    // owns it and frees it with SDL_FreeSurface.
    SDL_Surface* getUpdatedOverlaySurface(OverlayType type);

    // The renderer to notify, or null. After this returns, the previous renderer is no longer
    // called.
    void setOverlayRenderer(IOverlayRenderer* renderer);

    // Re-renders the overlay's surface (none while hidden) and notifies the renderer; without a
    // renderer nothing happens.
    void notifyOverlayUpdated(OverlayType type);

    // The dim variant of a colour for usage lines marked "[dim]": two thirds of each colour
    // component, alpha 96 lower (not below 0).
    static SDL_Color dimColor(SDL_Color color);

private:
    struct OverlayState
    {
        std::atomic<bool> enabled { false };
        int fontSize = 0;
        SDL_Color color {};
        char text[k_MaxTextLength] {};
        TTF_Font* font = nullptr;
        std::atomic<SDL_Surface*> surface { nullptr };
    };

    void setTextUpdatedLocked(OverlayType type);
    void renderLocked(OverlayType type);
    SDL_Surface* renderPlain(const OverlayState& overlay) const;
    SDL_Surface* renderPadded(const OverlayState& overlay, int extraHeight) const;
    SDL_Surface* renderRightAlignedLines(const OverlayState& overlay) const;

    mutable std::mutex m_Lock;
    OverlayState m_Overlays[OverlayMax];
    IOverlayRenderer* m_Renderer = nullptr;
    QByteArray m_FontData;
    bool m_TtfInitialized = false;
};

} // namespace Overlay
