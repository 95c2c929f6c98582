/*
 * Turns the text of each overlay into an SDL surface and hands it to the renderer. The setters
 * change an overlay's state under m_Lock and, where the change affects what is shown, go on to
 * renderLocked, which opens the font on first use, picks a layout by overlay type, stores the
 * result in the overlay's atomic surface slot and notifies the renderer. The render thread empties
 * that slot through getUpdatedOverlaySurface without the lock. Whoever swaps a pointer out of the
 * slot owns it, so a surface is freed once.
 */
#include "overlaymanager.h"

#include "path.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace Overlay {

namespace {

constexpr int k_WrapWidth = 1024;
constexpr int k_MicMuteExtraHeight = 64;
constexpr int k_CameraExtraHeight = 104;
constexpr int k_PaddedExtraWidth = 16;
constexpr int k_LinesExtraWidth = 48;
constexpr int k_LinesTopMargin = 16;
constexpr const char* k_DimPrefix = "[dim]";

struct OverlayDefaults
{
    int fontSize;
    SDL_Color color;
};

// Indexed by OverlayType, so the rows must stay in the order of that enum.
constexpr OverlayDefaults k_Defaults[OverlayMax] = {
    { 20, { 208, 208, 0, 255 } },   // OverlayDebug
    { 20, { 224, 224, 224, 255 } }, // OverlayUsage
    { 36, { 255, 170, 0, 255 } },   // OverlayStatusUpdate
    { 22, { 255, 68, 68, 255 } },   // OverlayMicMute
    { 22, { 255, 102, 102, 255 } }, // OverlayCamera
};

// A transparent 32-bit canvas that blends what is blitted onto it.
SDL_Surface* createCanvas(int width, int height)
{
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                                         SDL_PIXELFORMAT_ARGB8888);
    if (canvas != nullptr) {
        SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 0, 0, 0, 0));
        SDL_SetSurfaceBlendMode(canvas, SDL_BLENDMODE_BLEND);
    }
    return canvas;
}

bool sameColor(SDL_Color a, SDL_Color b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

} // namespace

OverlayManager::OverlayManager()
    : OverlayManager(Path::readDataFile(QStringLiteral("ModeSeven.ttf")))
{
}

OverlayManager::OverlayManager(QByteArray fontData)
    : m_FontData(std::move(fontData))
{
    for (int i = 0; i < OverlayMax; i++) {
        m_Overlays[i].fontSize = k_Defaults[i].fontSize;
        m_Overlays[i].color = k_Defaults[i].color;
    }
    if (TTF_Init() != 0) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "TTF_Init() failed: %s", TTF_GetError());
    } else {
        // Remembered so that the destructor calls TTF_Quit only for a TTF_Init that succeeded;
        // SDL_ttf counts the two against each other.
        m_TtfInitialized = true;
    }
}

OverlayManager::~OverlayManager()
{
    // Fonts are closed before TTF_Quit, and m_FontData, which they read from, is destroyed only
    // after this body has run.
    for (OverlayState& overlay : m_Overlays) {
        SDL_FreeSurface(overlay.surface.exchange(nullptr));
        if (overlay.font != nullptr) {
            TTF_CloseFont(overlay.font);
        }
    }
    if (m_TtfInitialized) {
        TTF_Quit();
    }
}

bool OverlayManager::isOverlayEnabled(OverlayType type) const
{
    return m_Overlays[type].enabled.load();
}

std::string OverlayManager::getOverlayText(OverlayType type) const
{
    std::lock_guard<std::mutex> lock(m_Lock);
    return std::string(m_Overlays[type].text);
}

void OverlayManager::updateOverlayText(OverlayType type, const char* text)
{
    std::lock_guard<std::mutex> lock(m_Lock);
    char* buffer = m_Overlays[type].text;
    // A text of 600 bytes keeps its first 511: strncpy writes no terminator when the source fills
    // the buffer, so the last byte is set to zero afterwards.
    std::strncpy(buffer, text, k_MaxTextLength);
    buffer[k_MaxTextLength - 1] = '\0';
    setTextUpdatedLocked(type);
}

void OverlayManager::setOverlayTextUpdated(OverlayType type)
{
    std::lock_guard<std::mutex> lock(m_Lock);
    setTextUpdatedLocked(type);
}

// Expects m_Lock to be held, since the mutex is not recursive. For a hidden overlay the change is
// only stored, and shows up once setOverlayState enables it.
void OverlayManager::setTextUpdatedLocked(OverlayType type)
{
    if (m_Overlays[type].enabled.load()) {
        renderLocked(type);
    }
}

void OverlayManager::setOverlayState(OverlayType type, bool enabled)
{
    std::lock_guard<std::mutex> lock(m_Lock);
    OverlayState& overlay = m_Overlays[type];
    const bool changed = overlay.enabled.exchange(enabled) != enabled;
    if (changed) {
        if (!enabled) {
            overlay.text[0] = '\0';
        }
        renderLocked(type);
    }
}

void OverlayManager::setOverlayColor(OverlayType type, SDL_Color color)
{
    std::lock_guard<std::mutex> lock(m_Lock);
    if (!sameColor(m_Overlays[type].color, color)) {
        m_Overlays[type].color = color;
        setTextUpdatedLocked(type);
    }
}

SDL_Color OverlayManager::getOverlayColor(OverlayType type) const
{
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_Overlays[type].color;
}

int OverlayManager::getOverlayFontSize(OverlayType type) const
{
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_Overlays[type].fontSize;
}

SDL_Surface* OverlayManager::getUpdatedOverlaySurface(OverlayType type)
{
    // Taking the pointer and leaving null is one atomic step, so a concurrent render cannot free a
    // surface the caller has received.
    return m_Overlays[type].surface.exchange(nullptr);
}

void OverlayManager::setOverlayRenderer(IOverlayRenderer* renderer)
{
    // Waits for a render in progress, which holds the same lock. A new renderer hears nothing
    // about existing text until a later render of that overlay.
    std::lock_guard<std::mutex> lock(m_Lock);
    m_Renderer = renderer;
}

void OverlayManager::notifyOverlayUpdated(OverlayType type)
{
    std::lock_guard<std::mutex> lock(m_Lock);
    renderLocked(type);
}

SDL_Color OverlayManager::dimColor(SDL_Color color)
{
    // The products are computed as int, so 255 * 2 does not overflow: { 208, 208, 0, 255 } becomes
    // { 138, 138, 0, 159 }.
    return SDL_Color { Uint8(color.r * 2 / 3), Uint8(color.g * 2 / 3), Uint8(color.b * 2 / 3),
                       Uint8(color.a < 96 ? 0 : color.a - 96) };
}

// Runs with m_Lock held. The font is opened at the overlay's own size and kept until destruction;
// if opening fails, the next call tries again.
void OverlayManager::renderLocked(OverlayType type)
{
    if (m_Renderer == nullptr) {
        return;
    }

    OverlayState& overlay = m_Overlays[type];
    if (overlay.font == nullptr) {
        if (m_FontData.isEmpty()) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL overlay font failed to load");
            return;
        }
        // The font reads from m_FontData for as long as it is open.
        overlay.font = TTF_OpenFontRW(SDL_RWFromConstMem(m_FontData.constData(), int(m_FontData.size())), 1,
                                      overlay.fontSize);
        if (overlay.font == nullptr) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "TTF_OpenFont() failed: %s", TTF_GetError());
            return;
        }
    }

    // The old surface goes before the new text is rendered, so the render thread cannot collect
    // outdated text meanwhile; a hidden overlay or a failed render leaves the slot null.
    SDL_FreeSurface(overlay.surface.exchange(nullptr));

    SDL_Surface* surface = nullptr;
    if (overlay.enabled.load()) {
        switch (type) {
        case OverlayUsage:
            surface = renderRightAlignedLines(overlay);
            break;
        case OverlayMicMute:
            surface = renderPadded(overlay, k_MicMuteExtraHeight);
            break;
        case OverlayCamera:
            surface = renderPadded(overlay, k_CameraExtraHeight);
            break;
        default:
            surface = renderPlain(overlay);
            break;
        }
    }
    SDL_FreeSurface(overlay.surface.exchange(surface));

    m_Renderer->notifyOverlayUpdated(type);
}

SDL_Surface* OverlayManager::renderPlain(const OverlayState& overlay) const
{
    return TTF_RenderText_Blended_Wrapped(overlay.font, overlay.text, overlay.color, k_WrapWidth);
}

// The text sits at the top left, with the extra space to its right and below: 200x30 text gives a
// 216x94 canvas for the microphone and 216x134 for the camera.
SDL_Surface* OverlayManager::renderPadded(const OverlayState& overlay, int extraHeight) const
{
    SDL_Surface* text = renderPlain(overlay);
    if (text == nullptr) {
        return nullptr;
    }
    SDL_Surface* canvas = createCanvas(text->w + k_PaddedExtraWidth, text->h + extraHeight);
    if (canvas != nullptr) {
        SDL_SetSurfaceBlendMode(text, SDL_BLENDMODE_BLEND);
        SDL_Rect at { 0, 0, text->w, text->h };
        SDL_BlitSurface(text, nullptr, canvas, &at);
    }
    SDL_FreeSurface(text);
    return canvas;
}

// Renders each line as its own fragment so that it can have its own colour, then stacks the
// fragments. One failed fragment abandons the whole surface.
SDL_Surface* OverlayManager::renderRightAlignedLines(const OverlayState& overlay) const
{
    const int lineSkip = std::max(TTF_FontLineSkip(overlay.font), 1);
    const SDL_Color dim = dimColor(overlay.color);

    std::vector<SDL_Surface*> fragments;
    auto freeFragments = [&fragments]() {
        for (SDL_Surface* fragment : fragments) {
            SDL_FreeSurface(fragment);
        }
    };

    // Split at every line feed, keeping empty lines; an empty text is one empty line.
    const std::string text(overlay.text);
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        SDL_Color color = overlay.color;
        if (line.rfind(k_DimPrefix, 0) == 0) {
            line.erase(0, std::strlen(k_DimPrefix));
            color = dim;
        }

        // Blank lines, including one that held just the dim mark, get a transparent canvas one
        // pixel wide that keeps the line height.
        SDL_Surface* fragment = line.empty()
            ? createCanvas(1, lineSkip)
            : TTF_RenderUTF8_Blended_Wrapped(overlay.font, line.c_str(), color, k_WrapWidth);
        if (fragment == nullptr) {
            freeFragments();
            return nullptr;
        }
        fragments.push_back(fragment);

        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }

    int widest = 0;
    int totalHeight = 0;
    for (SDL_Surface* fragment : fragments) {
        widest = std::max(widest, fragment->w);
        totalHeight += fragment->h;
    }

    SDL_Surface* canvas = createCanvas(widest + k_LinesExtraWidth, totalHeight + k_LinesTopMargin);
    if (canvas == nullptr) {
        freeFragments();
        return nullptr;
    }
    int y = k_LinesTopMargin;
    for (SDL_Surface* fragment : fragments) {
        SDL_SetSurfaceBlendMode(fragment, SDL_BLENDMODE_BLEND);
        // Right edges meet at the widest line: widths 300 and 180 start at x 0 and 120 on a 348
        // pixel canvas, leaving 48 free on the right.
        SDL_Rect at { std::max(widest - fragment->w, 0), y, fragment->w, fragment->h };
        SDL_BlitSurface(fragment, nullptr, canvas, &at);
        y += fragment->h;
    }
    freeFragments();
    return canvas;
}

} // namespace Overlay
