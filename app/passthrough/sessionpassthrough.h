#pragma once

// The clipboard and camera duties of one stream's session: pasting local text through the
// clipboard channel and then pressing the host's paste keys, the notices of both channels in the
// status overlay, and the camera indicator. The session owns one of these for its stream and
// forwards its paste, poll and camera-state calls here.
//
// Every call but cameraStateChanged comes from the thread of the stream's event loop;
// cameraStateChanged comes from the camera client's thread and only leaves the news for the
// next pollClipboard.

#include "clipboardclient.h"

#include <QByteArray>
#include <QString>

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace Overlay {
class OverlayManager;
}
class RequestCancellation;
class StreamingPreferences;

class SessionPassthrough
{
public:
    // How long a notice stays, and how long after a finished transfer the paste keys may still
    // be sent.
    static constexpr std::uint32_t k_NoticeMs = 7000;
    static constexpr std::uint32_t k_PasteWindowMs = 2000;

    // What the loop reads of the local keyboard before it presses the host's paste keys.
    struct LocalKeys
    {
        bool focused = false;     // the stream window has the keyboard focus
        Uint16 modifiers = 0;     // SDL modifier mask
        bool vDown = false;       // the V key is held

        // The current state of SDL's keyboard for this window.
        static LocalKeys read(SDL_Window* window);
    };

    // One key press of the paste gesture, as the input stream takes it.
    using SendKey = std::function<int(short keyCode, char action, char modifiers)>;

    // The overlay manager may be null (no notices are shown then, only logged). Keys go to the
    // protocol core's input stream unless a test gives its own sender.
    SessionPassthrough(StreamingPreferences& prefs, Overlay::OverlayManager* overlays,
                       std::shared_ptr<RequestCancellation> clipboardCancellation,
                       SendKey sendKey = {});
    ~SessionPassthrough();

    SessionPassthrough(const SessionPassthrough&) = delete;
    SessionPassthrough& operator=(const SessionPassthrough&) = delete;

    // The launch's clipboard answer: a non-empty session text marks the clipboard negotiated;
    // a text of 32 lower-case hexadecimal digits also makes the client. The stream's 16-byte
    // input key is wiped here once the channel's keys are derived from it.
    void negotiateClipboard(const QString& sessionText, const QUrl& endpoint,
                            const QSslCertificate& certificate, const QSslConfiguration& identity,
                            QByteArray streamKey);
    bool clipboardNegotiated() const { return m_ClipboardNegotiated; }
    bool hasClipboardClient() const { return m_Clipboard != nullptr; }

    // The paste key combination offers its text here first; false asks it to type the text.
    bool pasteClipboardText(const QByteArray& utf8);
    // After every batch of events and every time-out of the loop.
    void pollClipboard(const LocalKeys& keys);
    void clipboardNotice(const QString& text);

    // A transfer is running or its result waits for the paste keys; while so, the loop raises
    // the focus generation on every fresh key, click, touch or controller button.
    bool clipboardBusy() const;
    void raiseFocusGeneration() { ++m_ClipboardFocusGeneration; }
    // A finished transfer's result waits for the paste keys.
    bool clipboardResultWaiting() const { return m_ClipboardReady.has_value(); }

    // The camera client's news: the indicator follows active, the text becomes a notice.
    void cameraStateChanged(bool active, const QString& message);

    // The stream ends: the channel sends nothing more and the client goes.
    void endClipboard();

    // What the status overlay shows now; empty when no notice stands.
    QByteArray currentNotice() const { return m_ClipboardNotice; }

private:
    void sendPasteKeys(kvt_clipboard::gesture gesture);
    bool cancelled() const;

    StreamingPreferences& m_Prefs;
    Overlay::OverlayManager* m_Overlays;
    std::shared_ptr<RequestCancellation> m_ClipboardCancellation;
    SendKey m_SendKey;

    std::unique_ptr<ClipboardClient> m_Clipboard;
    bool m_ClipboardNegotiated = false;
    std::optional<ClipboardClient::Result> m_ClipboardReady;
    std::uint32_t m_ClipboardFocusGeneration = 0;
    std::uint32_t m_ClipboardRequestGeneration = 0;
    std::uint32_t m_ClipboardReadyDeadline = 0;
    std::uint32_t m_ClipboardNoticeDeadline = 0;
    QByteArray m_ClipboardNotice;

    std::mutex m_CameraNoticeMutex;
    QString m_CameraNotice;
    bool m_CameraNoticePending = false;
    bool m_CameraActive = false;
};
