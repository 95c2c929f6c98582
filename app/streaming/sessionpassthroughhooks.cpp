// The session's clipboard and camera passthrough: the channels the launch negotiated, the
// camera client of exec, the loop's clipboard polling and the input that cancels an automatic
// paste, and the end of both channels at teardown. The duties themselves are SessionPassthrough's.
#include "streaming/session.h"

#include "backend/identitymanager.h"
#include "backend/nvhttp.h"
#include "passthrough/cameraclient.h"
#include "passthrough/clipboard_wire.h"
#include "passthrough/sessionpassthrough.h"

#include <QMetaMethod>

#include <openssl/crypto.h>

namespace {

// The stream's input key, fresh for one channel: the only copy the channel gets, so that it can
// wipe it.
QByteArray streamKeyCopy(const STREAM_CONFIGURATION& config)
{
    return QByteArray(reinterpret_cast<const char*>(config.remoteInputAesKey), int(sizeof(config.remoteInputAesKey)));
}

// Wipes a key's bytes in place for every implicitly shared copy of it (a queued signal holds
// one of its own, which wiping through data() would only detach from).
void wipeShared(const QByteArray& key)
{
    if (!key.isEmpty()) {
        OPENSSL_cleanse(const_cast<char*>(key.constData()), std::size_t(key.size()));
    }
}

} // namespace

void Session::startCameraClient()
{
    m_Camera = std::make_unique<CameraClient>(m_Preferences->cameraDevice, m_CameraCancellation, nullptr,
                                              m_Preferences->cameraMode);
    CameraClient* camera = m_Camera.get();
    connect(this, &Session::cameraConfigured, camera,
            [camera](const QUrl& endpoint, const QSslCertificate& certificate, const QSslConfiguration& identity,
                     const QByteArray& key, const QByteArray& id, int modes, int codecs) {
                camera->configure(endpoint, certificate, identity, QByteArray(key.constData(), key.size()), id, modes, codecs);
                wipeShared(key);
            });
    connect(this, &Session::cameraToggleRequested, camera, &CameraClient::toggle);
    // Direct: the duties take the news under their own lock, and the event wakes the loop.
    connect(camera, &CameraClient::stateChanged, camera, [this](bool active, const QString& message) {
        m_Passthrough->cameraStateChanged(active, message);
        SDL_Event event;
        SDL_zero(event);
        event.type = SDL_USEREVENT;
        event.user.code = UE_CAMERA_STATE_CHANGED;
        SDL_PushEvent(&event);
    }, Qt::DirectConnection);
}

void Session::stopCameraClient()
{
    m_Camera.reset();
}

void Session::negotiatePassthrough(const NvHTTP& http, const QString& clipboardSession, const QString& cameraSession,
                                   int cameraModes, int cameraCodecs)
{
    const QSslConfiguration identity = IdentityManager::get()->getSslConfig();

    const QByteArray cameraText = cameraSession.toLatin1();
    const kvt_clipboard::bytes cameraId = kvt_clipboard::parse_id(kvt_clipboard::view(cameraText));
    if (cameraId.size() == 16) {
        const QByteArray key = streamKeyCopy(m_StreamConfig);
        if (isSignalConnected(QMetaMethod::fromSignal(&Session::cameraConfigured))) {
            // The receiver wipes the key once the channel's keys are derived.
            emit cameraConfigured(http.m_BaseUrlHttps, http.serverCert(), identity, key,
                                  QByteArray(reinterpret_cast<const char*>(cameraId.data()), int(cameraId.size())),
                                  cameraModes, cameraCodecs);
        }
        else {
            wipeShared(key);
        }
    }

    m_Passthrough->negotiateClipboard(clipboardSession, http.m_BaseUrlHttps, http.serverCert(), identity,
                                      streamKeyCopy(m_StreamConfig));
}

bool Session::pasteClipboardText(const QByteArray& utf8)
{
    return m_Passthrough->pasteClipboardText(utf8);
}

void Session::clipboardNotice(const QString& text)
{
    m_Passthrough->clipboardNotice(text);
}

void Session::pollPassthrough()
{
    m_Passthrough->pollClipboard(SessionPassthrough::LocalKeys::read(m_Window.load()));
}

bool Session::clipboardBusy() const
{
    return m_Passthrough->clipboardBusy();
}

void Session::notePassthroughInput(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && event.window.windowID == SDL_GetWindowID(m_Window.load())) {
            m_Passthrough->raiseFocusGeneration();
        }
        return;
    case SDL_KEYDOWN:
        if (event.key.repeat != 0) {
            return;
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_CONTROLLERBUTTONDOWN:
        break;
    default:
        return;
    }
    // Fresh input while a paste is on its way: the user may have moved on.
    if (m_Passthrough->clipboardBusy()) {
        m_Passthrough->raiseFocusGeneration();
    }
}

void Session::cancelPassthrough()
{
    m_ClipboardCancellation->cancel();
    m_CameraCancellation->cancel();
}

void Session::endPassthrough()
{
    cancelPassthrough();
    m_Passthrough->endClipboard();
}
