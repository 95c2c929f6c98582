#pragma once

// The camera client's phase machine, capture paths and frame pipeline. Every field is touched
// only on the client's thread; the upload thread, the encoder thread, the JPEG pool and a
// compressed source's thread reach it only by queued calls to the CameraClient object, matched
// by generation on arrival.

#include "cameraclient.h"

#include "camera_wire.h"
#include "cameracompressedcapture.h"
#include "cameraframes.h"
#include "camerainput.h"
#include "cameraupload.h"
#include "cameravideoencoder.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <set>

struct CameraClient::Impl
{
    enum Phase : unsigned {
        Off = 0,
        Permission = 1,
        Starting = 2,
        On = 3,
        Stopping = 4,
    };

    // Packets a compressed source may still hand over; shared with the source's thread.
    struct CaptureCredits
    {
        explicit CaptureCredits(std::uint32_t window) : available(window) {}
        std::atomic<std::uint32_t> available;
        std::atomic<bool> stopped{ false };
    };

    using Flag = std::shared_ptr<std::atomic<bool>>;

    Impl(CameraClient* owner, const QString& device,
         std::shared_ptr<RequestCancellation> sessionCancellation, int modeId);
    ~Impl();

    CameraClient* q;
    QString device;
    int modeId;
    kvt_camera::mode selected = kvt_camera::modes[0];

    std::shared_ptr<RequestCancellation> sessionCancellation;
    std::shared_ptr<RequestCancellation> shutdown;
    std::shared_ptr<const camera_upload::Connection> connection;

    Phase phase = Off;
    std::uint64_t generation = 0;
    QString lastMessage;

    QThread thread;
    QThreadPool encoders;
    camera_upload::Uploader* uploader = nullptr;

    QPointer<CameraInput> camera;
    QPointer<QVideoSink> sink;
    QVideoFrame latest;

    QTimer watchdog;
    QTimer captureTimer;
    QTimer uploadTimer;
    QElapsedTimer elapsed;

    std::int64_t nextCapture = 0; // nanoseconds on elapsed
    std::int64_t nextUpload = 0;
    std::int64_t lastCapture = 0; // milliseconds on elapsed
    std::int64_t lastProgress = 0;

    std::uint32_t outstanding = 0;
    std::uint32_t transfers = 0;
    std::uint64_t nextId = 1;
    std::uint64_t nextEncoded = 1;
    bool controlBusy = false;
    std::map<std::uint64_t, QByteArray> encoded;

    QThread videoThread;
    QObject* videoWorker = nullptr;
    std::shared_ptr<CameraVideoEncoder> video;
    Flag videoCancelled;
    Flag forceKey;
    std::set<std::uint64_t> videoPending;
    std::uint32_t videoControls = 0;

    std::unique_ptr<CameraCompressedCapture> compressed;
    std::shared_ptr<CaptureCredits> captureCredits;

    kvt_camera::codec coding = kvt_camera::codec::jpeg;
    std::uint64_t videoEpoch = 0;
    std::uint64_t videoIndex = 0;
    QString codecLabel;

    bool compressedDisabled = false;
    bool hardwareDisabled = false;
    bool retryAfterStop = false;

    // Phases (cameraclient.cpp).
    void toggle();
    void stop(const QString& message, bool retry = false);
    void finishStop();
    void fallback(const QString& reason);
    void startHost();
    void startReplied(const camera_upload::Result& result);
    void stopReplied(const camera_upload::Result& result);
    void tick();
    // Posts one operation to the upload thread; the completion runs on the client's thread,
    // only while the client exists.
    void post(kvt_camera::operation operation, QByteArray payload,
              std::function<void(const camera_upload::Result&)> completion);
    bool sessionCancelled() const;
    std::uint32_t window() const;
    std::int64_t nowMs() const { return elapsed.elapsed(); }
    std::int64_t nowNs() const { return elapsed.nsecsElapsed(); }
    // Queues a call to the client's thread; dropped when the client is gone by then.
    template <typename F>
    void toClient(F&& call) const;

    // Capture paths (cameracapture.cpp).
    void startCapture();
    void encoderOpened(std::uint64_t startGeneration, bool ready, const QString& backend);
    void frameArrived(std::uint64_t startGeneration, const QVideoFrame& frame);

    // Frame pipeline (camerapipeline.cpp).
    static int delay(std::int64_t deadline, std::int64_t now);
    void scheduleCapture();
    void scheduleUpload();
    void captureFrame();
    void uploadFrame();
    void jpegDone(std::uint64_t jobGeneration, std::uint64_t id, const Encoded& result);
    void videoDone(std::uint64_t jobGeneration, const CameraVideoResult& result);
    void compressedPacket(std::uint64_t startGeneration,
                          const std::shared_ptr<CaptureCredits>& credits, const QByteArray& unit);
    void compressedFailed(std::uint64_t startGeneration, const QString& text);
    void uploaded(std::uint64_t uploadGeneration, const std::shared_ptr<CaptureCredits>& credits,
                  bool isVideo, const camera_upload::Result& result);
    void startCompressed();
    void stopCapture();
};

template <typename F>
void CameraClient::Impl::toClient(F&& call) const
{
    // Every thread that calls here is joined before the client is destroyed, and the client's
    // destruction removes calls still queued to it.
    QMetaObject::invokeMethod(q, std::forward<F>(call), Qt::QueuedConnection);
}
