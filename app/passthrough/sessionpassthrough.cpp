/*
 * Takes a local paste to the host in two stages. pasteClipboardText hands the text to a
 * ClipboardClient, and repeated calls of pollClipboard collect the answer and send the paste keys.
 * In between, m_ClipboardReady holds the answer, while a generation number noted at sending tells
 * whether an automatic paste still fits. negotiateClipboard has to create the client beforehand,
 * and endClipboard ends the channel for good. Camera changes are stored under a mutex and shown by
 * the next poll, through the same timed status notice.
 */
#include "sessionpassthrough.h"

#include "backend/requestcancellation.h"
#include "backend/securewipe.h"
#include "settings/streamingpreferences.h"
#include "streaming/video/overlaymanager.h"

#include "Skarva.h"

#include <QCoreApplication>

#include <exception>
#include <span>

using namespace Overlay;

namespace {

// Windows virtual-key codes of the paste gestures.
constexpr short k_VkLeftShift = 0xA0;
constexpr short k_VkLeftControl = 0xA2;
constexpr short k_VkInsert = 0x2D;
constexpr short k_VkV = 0x56;

// Shift, Ctrl, Alt and GUI on either side.
constexpr Uint16 k_HeldModifiers = KMOD_SHIFT | KMOD_CTRL | KMOD_ALT | KMOD_GUI;
// In SDL, Shift is 0x003, Ctrl 0x0C0, Alt 0x300 and GUI 0xC00. Caps Lock and Num Lock lie outside
// the mask, so an active lock does not hold back a paste.
static_assert(k_HeldModifiers == 0x0FC3);

// Each source is marked where it is written (QT_TRANSLATE_NOOP): lupdate reads no variable.
QString text(const char* source)
{
    return QCoreApplication::translate("Session", source);
}

// One key event for the host; modifiers is the state reported along with it, not a key to press.
struct KeyPress
{
    short keyCode;
    char action;
    char modifiers;
};

} // namespace

SessionPassthrough::LocalKeys SessionPassthrough::LocalKeys::read(SDL_Window* window)
{
    LocalKeys keys;
    // The null test matters because SDL also reports a null focus window when no window has the
    // keyboard.
    keys.focused = window != nullptr && SDL_GetKeyboardFocus() == window;
    keys.modifiers = Uint16(SDL_GetModState());
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    keys.vDown = state != nullptr && count > SDL_SCANCODE_V && state[SDL_SCANCODE_V] != 0;
    return keys;
}

// An empty sendKey falls back to the streaming library's SkSendKeyboardEvent.
SessionPassthrough::SessionPassthrough(StreamingPreferences& prefs, Overlay::OverlayManager* overlays,
                                       std::shared_ptr<RequestCancellation> clipboardCancellation,
                                       SendKey sendKey)
    : m_Prefs(prefs),
      m_Overlays(overlays),
      m_ClipboardCancellation(std::move(clipboardCancellation)),
      m_SendKey(sendKey ? std::move(sendKey) : SendKey(&SkSendKeyboardEvent))
{
}

SessionPassthrough::~SessionPassthrough() = default;

void SessionPassthrough::negotiateClipboard(const QString& sessionText, const QUrl& endpoint,
                                            const QSslCertificate& certificate,
                                            const QSslConfiguration& identity,
                                            QByteArray streamKey)
{
    // Characters outside Latin-1 cannot turn into hexadecimal digits here, so parse_id refuses
    // such a text.
    const QByteArray ascii = sessionText.toLatin1();
    const kvt_clipboard::bytes id = kvt_clipboard::parse_id(kvt_clipboard::view(ascii));
    // Any non-empty session text counts as negotiated, even an unusable one, and this is not taken
    // back later. A paste then shows a failure notice instead of returning false.
    m_ClipboardNegotiated = m_ClipboardNegotiated || !sessionText.isEmpty();
    if (id.size() != 16) {
        secureWipe(streamKey);
        return;
    }
    try {
        m_Clipboard = std::make_unique<ClipboardClient>(
            endpoint, certificate, identity, streamKey,
            QByteArray(reinterpret_cast<const char*>(id.data()), int(id.size())),
            m_ClipboardCancellation);
    }
    catch (const std::exception&) {
        // A stream key of the wrong size: the channel stays off, as with an unusable id.
        m_Clipboard.reset();
    }
    // The client has derived its own keys by now, so the stream key is no longer needed.
    secureWipe(streamKey);
}

bool SessionPassthrough::cancelled() const
{
    return m_ClipboardCancellation->isCancelled();
}

// Returns false only when native clipboard use is switched off or was not negotiated. Every other
// outcome, failures included, returns true, meaning the paste has been dealt with here.
bool SessionPassthrough::pasteClipboardText(const QByteArray& utf8)
{
    if (cancelled()) {
        return true;
    }
    if (!m_Prefs.nativeClipboard || !m_ClipboardNegotiated) {
        return false;
    }
    if (m_Clipboard == nullptr) {
        clipboardNotice(text(QT_TRANSLATE_NOOP("Session", "Native clipboard negotiation failed. Reconnect before trying again.")));
        return true;
    }
    // transfer repeats this check on the worker; doing it here gives the user an answer at once
    // and starts no thread.
    if (!kvt_clipboard::valid_text(kvt_clipboard::view(utf8))) {
        clipboardNotice(text(QT_TRANSLATE_NOOP("Session", "Clipboard text is invalid or exceeds 1 MiB. Use Send File for larger content.")));
        return true;
    }
    // A waiting answer has already been taken from the client, whose pending is then false again.
    // Testing m_ClipboardReady first keeps a second transfer from starting before that paste is
    // settled.
    if (!m_ClipboardReady && m_Clipboard->send(utf8)) {
        // pollClipboard pastes automatically only if the focus generation still has this value
        // when the answer is in.
        m_ClipboardRequestGeneration = m_ClipboardFocusGeneration;
        clipboardNotice(text(QT_TRANSLATE_NOOP("Session", "Sending clipboard to the Host\u2026")));
    }
    else {
        clipboardNotice(text(QT_TRANSLATE_NOOP("Session", "A clipboard transfer is already in progress.")));
    }
    return true;
}

void SessionPassthrough::clipboardNotice(const QString& notice)
{
    // The text is kept so that pollClipboard can later tell whether the overlay still shows this
    // notice.
    m_ClipboardNotice = notice.toUtf8();
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Clipboard: %s", m_ClipboardNotice.constData());
    m_ClipboardNoticeDeadline = SDL_GetTicks() + k_NoticeMs;
    if (m_Overlays != nullptr) {
        m_Overlays->updateOverlayText(OverlayStatusUpdate, m_ClipboardNotice.constData());
        m_Overlays->setOverlayState(OverlayStatusUpdate, true);
    }
}

bool SessionPassthrough::clipboardBusy() const
{
    // Covers both stages: the transfer itself and the wait for the paste keys to be sent.
    return m_ClipboardReady.has_value() || (m_Clipboard != nullptr && m_Clipboard->pending());
}

void SessionPassthrough::cameraStateChanged(bool active, const QString& message)
{
    // Only stores the values and leaves the overlays to pollClipboard. Two changes between polls
    // leave just the later one.
    std::lock_guard<std::mutex> lock(m_CameraNoticeMutex);
    m_CameraActive = active;
    m_CameraNotice = message;
    m_CameraNoticePending = true;
}

void SessionPassthrough::endClipboard()
{
    // Destroying the client waits for its worker. As the cancellation lasts, a later
    // pasteClipboardText returns true without doing anything.
    m_ClipboardCancellation->cancel();
    m_ClipboardReady.reset();
    m_Clipboard.reset();
}

void SessionPassthrough::pollClipboard(const LocalKeys& keys)
{
    // Copied out under the lock and shown after it is released, so that the logging and overlay
    // work in clipboardNotice does not hold up cameraStateChanged.
    std::optional<QString> cameraNotice;
    {
        std::lock_guard<std::mutex> lock(m_CameraNoticeMutex);
        if (m_CameraNoticePending) {
            m_CameraNoticePending = false;
            if (m_Overlays != nullptr) {
                m_Overlays->updateOverlayText(OverlayCamera, text(QT_TRANSLATE_NOOP("Session", "Camera ON - Ctrl+Alt+Shift+B: off")).toUtf8().constData());
                m_Overlays->setOverlayState(OverlayCamera, m_CameraActive);
            }
            cameraNotice = m_CameraNotice;
        }
    }
    if (cameraNotice) {
        clipboardNotice(*cameraNotice);
    }

    // SDL_TICKS_PASSED compares by signed difference, so it survives the wrap of the 32-bit clock:
    // with a deadline of 0xFFFFFFF0 and now at 5, the deadline counts as passed by 21 ms.
    const std::uint32_t now = SDL_GetTicks();
    if (!m_ClipboardNotice.isEmpty() && SDL_TICKS_PASSED(now, m_ClipboardNoticeDeadline)) {
        // Another message may have taken the status overlay meanwhile; that one stays.
        if (m_Overlays != nullptr
            && m_Overlays->getOverlayText(OverlayStatusUpdate)
                   == m_ClipboardNotice.left(OverlayManager::k_MaxTextLength - 1).toStdString()) {
            m_Overlays->setOverlayState(OverlayStatusUpdate, false);
        }
        m_ClipboardNotice.clear();
    }

    // After cancellation an answer that was already waiting is dropped too, so no keys are sent.
    if (m_Clipboard == nullptr || cancelled()) {
        m_ClipboardReady.reset();
        return;
    }

    if (std::optional<ClipboardClient::Result> result = m_Clipboard->poll()) {
        if (!result->ready) {
            clipboardNotice(result->message);
            return;
        }
        m_ClipboardReady = std::move(result);
        // Starts the time the user has to release the keys; it runs from the arrival of the
        // answer, not from the request.
        m_ClipboardReadyDeadline = now + k_PasteWindowMs;
    }
    if (!m_ClipboardReady) {
        return;
    }

    // This must come before the test for held keys. The other way round, a key held down would
    // keep the deadline from being looked at. The host has the text already, so the notice points
    // to a manual paste.
    if (m_ClipboardFocusGeneration != m_ClipboardRequestGeneration || !keys.focused
        || SDL_TICKS_PASSED(now, m_ClipboardReadyDeadline)) {
        m_ClipboardReady.reset();
        clipboardNotice(text(QT_TRANSLATE_NOOP("Session", "Host clipboard is ready. Automatic paste was cancelled after input or focus changed; use the application's Paste action.")));
        return;
    }
    // The answer is kept, so the next poll tries again. V is tested separately because it is not
    // part of the modifier state.
    if ((keys.modifiers & k_HeldModifiers) != 0 || keys.vDown) {
        // The user's own paste keys are still down; they would mix with ours.
        return;
    }

    kvt_clipboard::gesture gesture = m_ClipboardReady->gesture;
    // A preference of 1 to 3 overrides the gesture the host asked for; any other value, such as 0,
    // keeps the host's choice.
    if (m_Prefs.clipboardPasteShortcut >= 1 && m_Prefs.clipboardPasteShortcut <= 3) {
        gesture = static_cast<kvt_clipboard::gesture>(m_Prefs.clipboardPasteShortcut);
    }
    // Cleared before sending, so one answer leads to at most one paste.
    m_ClipboardReady.reset();
    sendPasteKeys(gesture);
}

void SessionPassthrough::sendPasteKeys(kvt_clipboard::gesture gesture)
{
    constexpr char down = KEYBOARD_ACTION_PRESS;
    constexpr char up = KEYBOARD_ACTION_RELEASE;
    constexpr char shift = KEY_MODIFIER_SHIFT;
    constexpr char ctrl = KEY_MODIFIER_CONTROL;
    // Each table releases keys in the reverse order of pressing, and each modifier byte gives the
    // state after the event: Shift going down already carries shift, and its release carries 0.
    static constexpr KeyPress k_ShiftInsert[] = {
        { k_VkLeftShift, down, shift }, { k_VkInsert, down, shift },
        { k_VkInsert, up, shift }, { k_VkLeftShift, up, 0 } };
    static constexpr KeyPress k_ControlV[] = {
        { k_VkLeftControl, down, ctrl }, { k_VkV, down, ctrl },
        { k_VkV, up, ctrl }, { k_VkLeftControl, up, 0 } };
    // Releasing Shift still reports ctrl, because Ctrl goes up only in the last event.
    static constexpr KeyPress k_ControlShiftV[] = {
        { k_VkLeftControl, down, ctrl }, { k_VkLeftShift, down, ctrl | shift },
        { k_VkV, down, ctrl | shift }, { k_VkV, up, ctrl | shift },
        { k_VkLeftShift, up, ctrl }, { k_VkLeftControl, up, 0 } };

    // Any other gesture value is taken as Ctrl+Shift+V.
    std::span<const KeyPress> presses = k_ControlShiftV;
    if (gesture == kvt_clipboard::gesture::shift_insert) {
        presses = k_ShiftInsert;
    }
    else if (gesture == kvt_clipboard::gesture::control_v) {
        presses = k_ControlV;
    }

    bool sent = true;
    for (const KeyPress& press : presses) {
        // The call stands left of &&, so the remaining events go out even after a failure.
        // Stopping early could leave Ctrl or Shift pressed on the host.
        sent = m_SendKey(press.keyCode, press.action, press.modifiers) == 0 && sent;
    }
    // Replaces the earlier "Sending" notice. A failed event changes only the wording, since the
    // text is on the host's clipboard either way.
    clipboardNotice(sent ? text(QT_TRANSLATE_NOOP("Session", "Host clipboard ready."))
                         : text(QT_TRANSLATE_NOOP("Session", "Host clipboard is ready, but paste keys could not be sent. Use the application's Paste action.")));
}
