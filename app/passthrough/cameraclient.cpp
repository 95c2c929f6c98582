/*
 * Runs the life of one camera stream as a phase machine on the client's thread. A toggle leads
 * through startCapture and startHost to startReplied, which turns the phase On; stop raises the
 * generation, winds capture down and sends the host a stop request once the work in flight has
 * ended. Requests go to the upload thread through post and their replies come back as queued
 * calls, so phase and counters need no lock. When a video codec fails, fallback disables its path
 * and restarts capture after the stop. configure must have supplied the connection before toggle
 * can start anything.
 */
#include "cameraclient_p.h"

#include "backend/requestcancellation.h"
#include "backend/securewipe.h"

#include <QVariantMap>

namespace {

constexpr int k_WatchdogMs = 34;
constexpr std::int64_t k_StallMs = 3000;

} // namespace

CameraClient::Impl::Impl(CameraClient* owner, const QString& chosenDevice,
                         std::shared_ptr<RequestCancellation> cancellation, int chosenMode)
    : q(owner),
      device(chosenDevice),
      modeId(chosenMode),
      sessionCancellation(std::move(cancellation)),
      shutdown(std::make_shared<RequestCancellation>()),
      video(std::make_shared<CameraVideoEncoder>())
{
    encoders.setMaxThreadCount(kvt_camera::decode_workers);
    // A negative timeout means the pool threads do not expire, so they are not recreated between
    // frames.
    encoders.setExpiryTimeout(-1);

    thread.setObjectName(QStringLiteral("Camera Upload"));
    uploader = new camera_upload::Uploader;
    uploader->moveToThread(&thread);
    QObject::connect(&thread, &QThread::finished, uploader, &QObject::deleteLater);

    videoThread.setObjectName(QStringLiteral("Camera Hardware Encode"));
    videoWorker = new QObject;
    videoWorker->moveToThread(&videoThread);
    QObject::connect(&videoThread, &QThread::finished, videoWorker, &QObject::deleteLater);

    thread.start();
    videoThread.start();
    elapsed.start();

    for (QTimer* timer : { &captureTimer, &uploadTimer }) {
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
    }
    QObject::connect(&captureTimer, &QTimer::timeout, q, [this] { captureFrame(); });
    QObject::connect(&uploadTimer, &QTimer::timeout, q, [this] { uploadFrame(); });
    QObject::connect(&watchdog, &QTimer::timeout, q, [this] { tick(); });
    watchdog.start(k_WatchdogMs);
}

// Order matters: capture ends first, then the encoder pool, the hardware encoder and the two
// threads, so that these workers do not outlive the fields they use.
CameraClient::Impl::~Impl()
{
    generation++;
    phase = Stopping;
    stopCapture();
    watchdog.stop();
    // Operations still in flight end without their results being handled.
    shutdown->cancel();
    encoders.waitForDone();
    std::shared_ptr<CameraVideoEncoder> encoder = video;
    // Blocks until the jobs queued before it and the close have run, so the encoder is closed on
    // the thread that opened it while that thread's event loop still runs.
    QMetaObject::invokeMethod(videoWorker, [encoder] { encoder->close(); },
                              Qt::BlockingQueuedConnection);
    videoThread.quit();
    videoThread.wait();
    thread.quit();
    thread.wait();
}

bool CameraClient::Impl::sessionCancelled() const
{
    return sessionCancellation && sessionCancellation->isCancelled();
}

std::uint32_t CameraClient::Impl::window() const
{
    return connection ? connection->window : 1;
}

// Makes two queued hops: to the uploader's thread to send, and back to the client to run the
// completion. The connection and the shutdown flag are captured as shared pointers, so neither
// depends on this object while the request is under way.
void CameraClient::Impl::post(kvt_camera::operation operation, QByteArray payload,
                              std::function<void(const camera_upload::Result&)> completion)
{
    std::shared_ptr<const camera_upload::Connection> current = connection;
    std::shared_ptr<RequestCancellation> flag = shutdown;
    camera_upload::Uploader* target = uploader;
    CameraClient* client = q;
    QMetaObject::invokeMethod(
        target,
        [target, current, operation, payload = std::move(payload), flag, client,
         completion = std::move(completion)]() mutable {
            target->send(current, operation, std::move(payload), flag,
                         [client, completion](const camera_upload::Result& result) {
                             QMetaObject::invokeMethod(
                                 client, [completion, result] { completion(result); },
                                 Qt::QueuedConnection);
                         });
        },
        Qt::QueuedConnection);
}

void CameraClient::Impl::toggle()
{
    if (phase != Off) {
        stop(CameraClient::tr("Camera off."));
        return;
    }
    if (sessionCancelled()) {
        return;
    }
    if (!connection) {
        emit q->stateChanged(false, CameraClient::tr("Camera unavailable. Enable camera passthrough on the Linux Host and reconnect."));
        return;
    }
    // Mode n is offered by bit n of the mask: mode 3 needs 1 << 3 = 8. The range check comes first
    // because it guards both the shift and the index into the mode table.
    if (modeId < 0 || modeId > 5 || (connection->modes & (1u << unsigned(modeId))) == 0) {
        emit q->stateChanged(false, CameraClient::tr("This Host does not offer the selected camera mode."));
        return;
    }
    selected = kvt_camera::modes[std::size_t(modeId)];
    phase = Permission;
    generation++;
    // Qt 6.4 has no permission interface: the system grants access when the camera opens, and
    // a refusal arrives as a camera error.
    startCapture();
}

void CameraClient::Impl::stop(const QString& message, bool retry)
{
    // Set before the early return, so switching off while a fallback is still stopping cancels its
    // pending restart.
    retryAfterStop = retry;
    if (phase == Off || phase == Stopping) {
        return;
    }
    const Phase before = phase;
    // Makes frames, encoder replies and camera errors of the ended run mismatch from here on.
    generation++;
    lastMessage = message;
    phase = Stopping;
    stopCapture();
    emit q->stateChanged(false, message);
    if (before == Permission) {
        phase = Off; // the host was never asked
        return;
    }
    finishStop();
}

void CameraClient::Impl::finishStop()
{
    // Called from stop and again as pending work ends; only a call that finds no outstanding work,
    // encoder job or control request sends the stop. A start request in flight is thus answered
    // before the stop follows.
    if (phase != Stopping || outstanding != 0 || videoControls != 0 || controlBusy || !connection) {
        return;
    }
    controlBusy = true;
    post(kvt_camera::op_stop, {}, [this](const camera_upload::Result& result) { stopReplied(result); });
}

void CameraClient::Impl::stopReplied(const camera_upload::Result& result)
{
    controlBusy = false;
    phase = Off;
    // Restarts only when the host confirmed the stop; otherwise the retry is dropped and the last
    // message is shown again.
    if (retryAfterStop && result.ok && !sessionCancelled()) {
        retryAfterStop = false;
        generation++;
        startCapture();
        return;
    }
    retryAfterStop = false;
    emit q->stateChanged(false, lastMessage);
}

void CameraClient::Impl::fallback(const QString& reason)
{
    // Only the video path in use is disabled: the camera's own stream gives way to the hardware
    // encoder or JPEG, the hardware encoder to JPEG. A JPEG failure has nothing left to try and
    // ends the stream.
    if (kvt_camera::is_video(coding)) {
        if (compressed) {
            compressedDisabled = true;
        }
        else {
            hardwareDisabled = true;
        }
        stop(CameraClient::tr("%1 Switching camera transport…").arg(reason), true);
        return;
    }
    stop(reason);
}

void CameraClient::Impl::startHost()
{
    if (sessionCancelled()) {
        stop(CameraClient::tr("Camera off."));
        return;
    }
    controlBusy = true;
    auto [operation, payload] = kvt_camera::start_request(selected, coding);
    post(operation,
         QByteArray(reinterpret_cast<const char*>(payload.data()), qsizetype(payload.size())),
         [this](const camera_upload::Result& result) { startReplied(result); });
}

void CameraClient::Impl::startReplied(const camera_upload::Result& result)
{
    controlBusy = false;
    if (phase == Stopping) {
        finishStop();
        return;
    }
    if (phase != Starting) {
        return;
    }
    if (!result.ok) {
        const bool refusedCodec = result.status == kvt_camera::status::unavailable
            || result.status == kvt_camera::status::unsupported;
        // Another codec is tried only when an authenticated reply refuses this one; other errors
        // end the camera.
        if (kvt_camera::is_video(coding) && result.authenticated && refusedCodec) {
            fallback(result.message);
        }
        else {
            stop(result.message);
        }
        return;
    }
    if (sessionCancelled()) {
        stop(CameraClient::tr("Camera off."));
        return;
    }
    phase = On;
    videoEpoch = result.sequence;
    // Both clocks start over here: still at 0 after 5000 ms of waiting, they would make the next
    // tick report a stall.
    lastProgress = lastCapture = nowMs();
    if (compressed) {
        startCompressed();
        // The camera may already have been stopped again at this point, and then the ON message
        // must not follow.
        if (phase != On) {
            return;
        }
    }
    else if (camera) {
        camera->setActive(true);
    }
    if (phase == On) {
        emit q->stateChanged(true, CameraClient::tr("Camera ON - %1x%2, up to %3 FPS · %4 - Ctrl+Alt+Shift+B: off")
                                       .arg(selected.width)
                                       .arg(selected.height)
                                       .arg(selected.fps)
                                       .arg(codecLabel));
    }
}

void CameraClient::Impl::tick()
{
    if (sessionCancelled()) {
        stop(CameraClient::tr("Camera off."));
        return;
    }
    if (phase != On) {
        return;
    }
    const std::int64_t now = nowMs();
    // Having no new frame counts as a stall by itself, while missing progress counts only with
    // work outstanding. With the limit of 3000 ms, a gap of 3000 passes and 3001 triggers the
    // fallback.
    if (now - lastCapture > k_StallMs || (outstanding != 0 && now - lastProgress > k_StallMs)) {
        fallback(CameraClient::tr("Camera capture or upload stopped making progress."));
    }
}

CameraClient::CameraClient(const QString& device,
                           std::shared_ptr<RequestCancellation> sessionCancellation,
                           QObject* parent, int modeId)
    : QObject(parent),
      d(std::make_unique<Impl>(this, device, std::move(sessionCancellation), modeId))
{
}

CameraClient::~CameraClient()
{
    // The pipeline winds down while this object can still receive queued calls.
    d.reset();
}

void CameraClient::configure(const QUrl& endpoint, const QSslCertificate& certificate,
                             const QSslConfiguration& identity, QByteArray key,
                             const QByteArray& id, int modes, int codecs)
{
    if (d->phase != Impl::Off || d->connection) {
        secureWipe(key);
        return;
    }
    // JPEG must be among the codecs because it is the path that fallback ends on.
    if (endpoint.scheme() != QLatin1String("https") || certificate.isNull() || key.size() != 16
        || id.size() != 16 || codecs < 1 || codecs > int(kvt_camera::all_codecs)
        || (unsigned(codecs) & kvt_camera::jpeg_codec) == 0) {
        secureWipe(key);
        return;
    }
    try {
        auto channel = std::make_shared<camera_upload::Connection>();
        channel->endpoint = endpoint;
        channel->endpoint.setPath(QStringLiteral("/api/camera/v1"));
        channel->endpoint.setQuery(QString());
        channel->endpoint.setFragment(QString());
        channel->certificate = certificate;
        channel->identity = identity;
        channel->keys = kvt_camera::session_keys(kvt_camera::view(key), kvt_camera::view(id));
        // A host that gave no mask gets mode 0 only and a window of one.
        if (modes < 0) {
            channel->modes = 1;
            channel->window = 1;
        }
        else {
            channel->modes = unsigned(modes) & kvt_camera::supported_modes;
            channel->window = kvt_camera::max_in_flight;
        }
        channel->codecs = unsigned(codecs);
        secureWipe(key);
        // Published only when complete, so a failure while deriving the keys leaves the client
        // without a channel and toggle reports the camera unavailable.
        d->connection = std::move(channel);
    }
    catch (...) {
        secureWipe(key);
        emit stateChanged(false, tr("Camera session could not be configured."));
    }
}

void CameraClient::toggle()
{
    d->toggle();
}

void CameraClient::stop()
{
    d->stop(tr("Camera off."));
}

QVariantList CameraClient::devices()
{
    QVariantList out;
    out.append(QVariantMap{ { QStringLiteral("label"), tr("Default camera") },
                            { QStringLiteral("value"), QString() } });
    for (const CameraInputDevice& input : CameraSystem::current().videoInputs()) {
        out.append(QVariantMap{ { QStringLiteral("label"), input.description },
                                { QStringLiteral("value"), QString::fromLatin1(input.id.toBase64()) } });
    }
    return out;
}
