// The camera client's frame pipeline: frames taken at the mode's rate, encoded into an ordered
// queue, uploaded in frame order paced to the frame rate and the mode's byte rate, at most W in
// flight, and a compressed source held back by credits.

#include "cameraclient_p.h"

#include "backend/requestcancellation.h"

#include <QThreadPool>

namespace {

// Counters only fall by what they counted; clamped so that a stray result cannot wrap them.
void lower(std::uint32_t& counter, std::size_t by = 1)
{
    counter = by >= counter ? 0 : std::uint32_t(counter - by);
}

} // namespace

int CameraClient::Impl::delay(std::int64_t deadline, std::int64_t now)
{
    if (deadline <= now) {
        return 0;
    }
    // Rounds up, so the wait is never shorter than the time left: 1 ns gives 1 ms, and 1500000 ns
    // give 2 ms.
    return int((deadline - now + 999999) / 1000000);
}

// May be called after any change: it does nothing while a condition is missing, and the isActive
// test keeps repeated calls from pushing back a timer that is already running.
void CameraClient::Impl::scheduleCapture()
{
    if (phase == On && !sessionCancelled() && latest.isValid() && outstanding < window()
        && !captureTimer.isActive()) {
        captureTimer.start(delay(nextCapture, nowNs()));
    }
}

void CameraClient::Impl::scheduleUpload()
{
    // Looks for exactly the id nextEncoded, because JPEG jobs from the thread pool may finish out
    // of order. When frame 6 is ready before frame 5, nothing leaves until 5 is there.
    if (phase == On && transfers < window() && encoded.count(nextEncoded) != 0
        && !uploadTimer.isActive()) {
        uploadTimer.start(delay(nextUpload, nowNs()));
    }
}

void CameraClient::Impl::captureFrame()
{
    if (sessionCancelled()) {
        stop(CameraClient::tr("Camera off."));
        return;
    }
    // Tested again because the state may have changed between arming the timer and its firing.
    if (phase != On || !latest.isValid() || outstanding >= window()) {
        return;
    }
    const std::int64_t now = nowNs();
    if (now < nextCapture) {
        scheduleCapture();
        return;
    }
    // Takes the frame out of latest, so one picture is not captured twice and the next capture
    // needs a new frame.
    const QVideoFrame frame = latest;
    latest = QVideoFrame();
    const std::uint64_t id = nextId++;
    // The frame holds its place in the window from here on. It is counted out once: by jpegDone
    // when its encoding fails or comes too late, by stopCapture when it is queued or in the video
    // encoder, or by uploaded when its upload ends.
    outstanding++;
    nextCapture = camera_frames::nextDeadline(nextCapture, now, camera_frames::captureInterval(selected));

    // The job works with copies, since the fields may change while it runs. The done handlers
    // compare the generation to recognise a result that is no longer wanted.
    const std::uint64_t job = generation;
    const kvt_camera::mode mode = selected;
    if (kvt_camera::is_video(coding)) {
        // Remembered until the encoder returns a packet with this id; videoDone uses it to detect
        // unexpected ids, stopCapture to count frames still being encoded.
        videoPending.insert(id);
        std::shared_ptr<CameraVideoEncoder> encoder = video;
        Flag cancelled = videoCancelled;
        Flag key = forceKey;
        QMetaObject::invokeMethod(
            videoWorker,
            [this, encoder, cancelled, key, frame, id, job, mode] {
                // A cancelled job reports nothing, because stopCapture has counted its frame out.
                if (cancelled->load()) {
                    return;
                }
                CameraVideoResult result;
                try {
                    // Reads and clears the request in one step, so a request that uploaded stores
                    // at the same moment is kept for the following frame.
                    const bool forced = key->exchange(false);
                    // One key frame for every two seconds' worth of frames: at 30 frames per
                    // second these are ids 1, 61 and 121.
                    const bool periodic = (id - 1) % std::uint64_t(2 * mode.fps) == 0;
                    result = encoder->encode(frame, id, forced || periodic,
                                             [frame, mode] { return camera_frames::cameraImage(frame, mode); });
                }
                catch (...) {
                    result = CameraVideoResult();
                    result.error = CameraClient::tr("Hardware camera encoding failed.");
                }
                toClient([this, job, result] { videoDone(job, result); });
            },
            Qt::QueuedConnection);
        return;
    }
    std::shared_ptr<RequestCancellation> flag = shutdown;
    encoders.start([this, flag, frame, id, job, mode] {
        Encoded result;
        // After a shutdown the encoding is skipped, but jpegDone must still be called: stopCapture
        // does not count JPEG frames in progress, so only jpegDone can lower outstanding for them.
        if (!flag->isCancelled()) {
            result = camera_frames::encode(frame, mode);
        }
        toClient([this, job, id, result] { jpegDone(job, id, result); });
    });
}

void CameraClient::Impl::jpegDone(std::uint64_t job, std::uint64_t id, const Encoded& result)
{
    if (phase != On || job != generation) {
        lower(outstanding);
        finishStop(); // a stop may be waiting for this frame
        return;
    }
    if (result.error.isEmpty() && !result.jpeg.isEmpty()) {
        encoded.emplace(id, result.jpeg);
        scheduleUpload();
        return;
    }
    lower(outstanding);
    stop(result.error);
}

void CameraClient::Impl::videoDone(std::uint64_t job, const CameraVideoResult& result)
{
    if (phase != On || job != generation) {
        return; // stopCapture already counted these frames out
    }
    if (!result.error.isEmpty()) {
        fallback(result.error);
        return;
    }
    // A result may hold no packet, or several, so packets are matched by their id and not by the
    // frame that was just encoded.
    for (const CameraVideoPacket& packet : result.packets) {
        if (videoPending.erase(packet.id) == 0) {
            fallback(CameraClient::tr("Unexpected camera encoder output."));
            return;
        }
        encoded.emplace(packet.id, packet.bytes);
    }
    scheduleUpload();
    scheduleCapture();
}

void CameraClient::Impl::startCompressed()
{
    // Each start makes its own credits. The callbacks of an earlier run keep their pointer to the
    // old object, so credits they return late cannot widen the new window.
    auto credits = std::make_shared<CaptureCredits>(window());
    captureCredits = credits;
    const std::uint64_t start = generation;
    CameraCompressedCapture::Packet packet = [this, credits, start](const QByteArray& unit) {
        if (credits->stopped.load()) {
            return false;
        }
        // Takes one credit. When the exchange fails it loads the current count into available, so
        // zero is tested again before each attempt and the count cannot fall below it.
        std::uint32_t available = credits->available.load();
        do {
            if (available == 0) {
                return false; // the window is full: the source drops the unit
            }
        } while (!credits->available.compare_exchange_weak(available, available - 1));
        toClient([this, credits, start, unit] { compressedPacket(start, credits, unit); });
        return true;
    };
    CameraCompressedCapture::Failure failure = [this, start](const QString& text) {
        toClient([this, start, text] { compressedFailed(start, text); });
    };
    if (!compressed->start(std::move(packet), std::move(failure))) {
        fallback(CameraClient::tr("Compressed camera could not start."));
    }
}

void CameraClient::Impl::compressedPacket(std::uint64_t start,
                                          const std::shared_ptr<CaptureCredits>& credits,
                                          const QByteArray& unit)
{
    if (phase != On || start != generation) {
        // The unit is dropped without an upload, so its credit has to be returned here;
        // outstanding has not been raised for it yet.
        credits->available.fetch_add(1);
        return;
    }
    outstanding++;
    lastCapture = nowMs();
    // The id is given here and not on the capture thread, so units the source drops leave no gap.
    // A gap would hold up the queue, since uploadFrame waits for exactly the next id.
    encoded.emplace(nextId++, unit);
    scheduleUpload();
}

void CameraClient::Impl::compressedFailed(std::uint64_t start, const QString& text)
{
    if (phase == On && start == generation) {
        fallback(text);
    }
}

void CameraClient::Impl::uploadFrame()
{
    if (sessionCancelled()) {
        stop(CameraClient::tr("Camera off."));
        return;
    }
    if (phase != On || transfers >= window() || encoded.count(nextEncoded) == 0) {
        return;
    }
    const std::int64_t now = nowNs();
    if (now < nextUpload) {
        scheduleUpload();
        return;
    }
    auto entry = encoded.find(nextEncoded);
    QByteArray payload = std::move(entry->second);
    encoded.erase(entry);
    nextEncoded++;

    const bool isVideo = kvt_camera::is_video(coding);
    if (isVideo) {
        // Epoch and index go in front of the unit. This happens before uploadInterval is computed,
        // so the header bytes count towards the byte rate.
        videoIndex++;
        kvt_clipboard::bytes header;
        header.reserve(kvt_camera::video_header);
        kvt_clipboard::sequence(header, videoEpoch);
        kvt_clipboard::sequence(header, videoIndex);
        payload.prepend(reinterpret_cast<const char*>(header.data()), qsizetype(header.size()));
    }
    nextUpload = camera_frames::nextDeadline(
        nextUpload, now, camera_frames::uploadInterval(selected, coding, std::size_t(payload.size())));

    transfers++;
    const std::uint64_t job = generation;
    std::shared_ptr<CaptureCredits> credits = captureCredits;
    post(isVideo ? kvt_camera::op_video_unit : kvt_camera::op_frame, std::move(payload),
         [this, job, credits, isVideo](const camera_upload::Result& result) {
             uploaded(job, credits, isVideo, result);
         });
    // Does not wait for the reply: further uploads may run beside this one until the window is
    // full.
    scheduleUpload();
}

void CameraClient::Impl::uploaded(std::uint64_t job, const std::shared_ptr<CaptureCredits>& credits,
                                  bool isVideo, const camera_upload::Result& result)
{
    // Lowered in every phase and for every generation, because stopCapture leaves uploads in
    // flight in both counters and finishStop may be waiting for them.
    lower(outstanding);
    lower(transfers);
    lastProgress = nowMs();
    if (credits) {
        credits->available.fetch_add(1);
    }
    if (phase == Stopping) {
        finishStop();
        return;
    }
    if (phase != On || job != generation) {
        return;
    }
    using kvt_camera::status;
    if (result.ok) {
        // Later H.264 and HEVC units refer to earlier ones, so the stream can only be picked up
        // again at a key frame. The request goes to the camera itself or, through forceKey, to the
        // next frame for the local encoder.
        if (isVideo && (result.status == status::stale || result.status == status::throttled
                        || result.status == status::keyframe)) {
            if (compressed) {
                compressed->keyframe();
            }
            if (forceKey) {
                forceKey->store(true);
            }
        }
        scheduleCapture();
        scheduleUpload();
        return;
    }
    const bool refused = result.status == status::unavailable || result.status == status::unsupported
        || result.status == status::invalid;
    // Only a video refusal that the host itself sent goes to fallback. A connection failure, or
    // any failure of a JPEG upload, stops the camera.
    if (isVideo && result.authenticated && refused) {
        fallback(result.message);
    }
    else {
        stop(result.message);
    }
}

void CameraClient::Impl::stopCapture()
{
    captureTimer.stop();
    uploadTimer.stop();
    latest = QVideoFrame();

    // Set before the source is stopped, so that units arriving in the meantime are turned away in
    // the packet callback.
    if (captureCredits) {
        captureCredits->stopped.store(true);
    }
    if (compressed) {
        compressed->stop();
        compressed.reset();
    }

    // Must come before the two clears. With 2 frames queued, 1 in the video encoder and 1 upload
    // in flight, outstanding falls from 4 to 1; the upload lowers the rest when it ends.
    lower(outstanding, encoded.size() + videoPending.size());
    encoded.clear();
    videoPending.clear();

    // The exchange lets the close be queued once even if this method runs again. It goes to the
    // same worker as the encode jobs, so it runs after those already queued and not in the middle
    // of one.
    if (videoCancelled && !videoCancelled->exchange(true)) {
        videoControls++;
        std::shared_ptr<CameraVideoEncoder> encoder = video;
        QMetaObject::invokeMethod(
            videoWorker,
            [this, encoder] {
                encoder->close();
                toClient([this] {
                    videoControls--;
                    finishStop(); // the stop operation waits for the encoder to close
                });
            },
            Qt::QueuedConnection);
    }

    if (camera) {
        // Disconnected first, so that switching the camera off does not signal back into the
        // client.
        camera->disconnect(q);
        camera->setActive(false);
        camera->deleteLater();
        camera = nullptr;
    }
    if (sink) {
        sink->disconnect(q);
        sink->deleteLater();
        sink = nullptr;
    }
}
