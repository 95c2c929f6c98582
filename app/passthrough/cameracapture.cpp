// The camera client's capture paths, in order of preference: a camera that delivers H.264 or
// HEVC itself, frames encoded by the hardware encoder, and JPEG.

#include "cameraclient_p.h"

#include "backend/requestcancellation.h"

// Settles the camera and the codec before the host hears anything: each path that succeeds ends in
// startHost, at once or through encoderOpened. From toggle it is entered in phase Permission,
// where stop returns to Off without a request; after a fallback stopReplied runs it again with one
// codec path disabled.
void CameraClient::Impl::startCapture()
{
    if (sessionCancelled()) {
        stop(CameraClient::tr("Camera off."));
        return;
    }
    CameraSystem& system = CameraSystem::current();
    const QList<CameraInputDevice> inputs = system.videoInputs();
    const QByteArray requested = QByteArray::fromBase64(device.toLatin1());
    CameraInputDevice candidate = system.defaultVideoInput();
    if (!device.isEmpty()) {
        // Cleared first, so that a chosen camera that is no longer present ends in a message and
        // not in silent use of the default.
        candidate = CameraInputDevice();
        for (const CameraInputDevice& input : inputs) {
            if (input.id == requested) {
                candidate = input;
                break;
            }
        }
        if (candidate.isNull()) {
            stop(CameraClient::tr("Selected camera is unavailable. Choose a camera in Settings."));
            return;
        }
    }
    if (candidate.isNull()) {
        stop(CameraClient::tr("No local camera was found."));
        return;
    }

    // From here on stop no longer goes straight to Off but sends the host a stop request through
    // finishStop.
    phase = Starting;
    emit q->stateChanged(false, CameraClient::tr("Starting camera…"));

    // JPEG holds until a source below proves better; without this reset a retry after a failed
    // H.264 attempt would still announce H.264.
    coding = kvt_camera::codec::jpeg;
    codecLabel = QStringLiteral("JPEG");
    nextId = nextEncoded = 1;
    nextCapture = nextUpload = 0;
    videoEpoch = videoIndex = 0;
    captureCredits.reset();

    if (!compressedDisabled) {
        compressed = CameraCompressedCapture::open(candidate.id, selected, connection->codecs);
    }
    // The source is only open at this point; startReplied starts it once the host has accepted the
    // codec.
    if (compressed) {
        coding = compressed->codec();
        codecLabel = (coding == kvt_camera::codec::hevc ? QStringLiteral("HEVC · ")
                                                        : QStringLiteral("H.264 · "))
            + compressed->backend();
        startHost();
        return;
    }

    const int format = camera_frames::chooseFormat(candidate.formats, selected);
    if (format < 0) {
        stop(CameraClient::tr("This camera does not expose the selected resolution/frame rate. Choose a supported mode."));
        return;
    }

    // The handlers below keep this number, so a late frame or error of an earlier camera no longer
    // matches after stop has raised generation.
    const std::uint64_t start = generation;
    sink = new QVideoSink(q);
    QObject::connect(sink, &QVideoSink::videoFrameChanged, q,
                     [this, start](const QVideoFrame& frame) { frameArrived(start, frame); });

    camera = system.open(candidate, format, sink, q);
    if (camera == nullptr) {
        stop(CameraClient::tr("Camera access failed. Check permissions and whether another application is using it."));
        return;
    }
    QObject::connect(camera, &CameraInput::errorOccurred, q, [this, start] {
        if (start == generation) {
            stop(CameraClient::tr("Camera access failed. Check permissions and whether another application is using it."));
        }
    });
    QObject::connect(camera, &CameraInput::activeChanged, q, [this, start](bool active) {
        // The camera is activated only in startReplied, so being inactive means a disconnection
        // only in phase On.
        if (start == generation && !active && phase == On) {
            stop(CameraClient::tr("Camera disconnected or access was revoked."));
        }
    });

    if (hardwareDisabled || (connection->codecs & kvt_camera::codec_bit(kvt_camera::codec::h264)) == 0) {
        startHost();
        return;
    }
    videoCancelled = std::make_shared<std::atomic<bool>>(false);
    forceKey = std::make_shared<std::atomic<bool>>(true); // the first frame is a key frame
    // Counts the open job; finishStop holds back the stop request until encoderOpened has taken it
    // off again.
    videoControls++;
    std::shared_ptr<CameraVideoEncoder> encoder = video;
    Flag cancelled = videoCancelled;
    const kvt_camera::mode mode = selected;
    QMetaObject::invokeMethod(
        videoWorker,
        [this, encoder, cancelled, mode, start] {
            bool ready = false;
            QString backend;
            if (!cancelled->load()) {
                try {
                    ready = encoder->open(mode);
                    backend = encoder->backend();
                }
                catch (...) {
                    encoder->close();
                    ready = false;
                }
            }
            // Sent after success, cancellation and a failed open alike, because without the reply
            // videoControls would not fall and a stop would keep waiting.
            toClient([this, start, ready, backend] { encoderOpened(start, ready, backend); });
        },
        Qt::QueuedConnection);
}

void CameraClient::Impl::encoderOpened(std::uint64_t start, bool ready, const QString& backend)
{
    videoControls--;
    if (phase != Starting || start != generation) {
        finishStop(); // a stop may be waiting for this job
        return;
    }
    if (ready) {
        coding = kvt_camera::codec::h264;
        codecLabel = QStringLiteral("H.264 · ") + backend;
    }
    else {
        hardwareDisabled = true; // the stream goes on with JPEG
    }
    startHost();
}

void CameraClient::Impl::frameArrived(std::uint64_t start, const QVideoFrame& frame)
{
    if (start != generation || phase != On || !frame.isValid()) {
        return; // frames before the host accepted the start are dropped
    }
    // Only the newest frame is kept, and its arrival time feeds the stall check in tick.
    latest = frame;
    lastCapture = nowMs();
    scheduleCapture();
}
