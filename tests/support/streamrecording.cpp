/*
 * Builds one ffmpeg command line and runs it to its end. The generated input, frame count, pixel
 * format and bit rate are common to all codecs; the switch adds the encoder, its options and the
 * container, and the output path closes the list.
 */
#include "streamrecording.h"

#include <QProcess>
#include <QStringList>

bool encodeRecording(const QString& path, RecordingCodec codec, int width, int height, int fps, int frames,
                     int bitrateKbps, QString* error)
{
    // The key frame interval is twice the recording's length, so no second key frame falls due:
    // 120 frames give an interval of 240.
    const QString gop = QString::number(frames * 2);
    QStringList args { "-hide_banner", "-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                       QStringLiteral("testsrc2=size=%1x%2:rate=%3").arg(width).arg(height).arg(fps),
                       "-frames:v", QString::number(frames), "-pix_fmt", "yuv420p", "-b:v",
                       QString::number(bitrateKbps) + "k" };
    switch (codec) {
    case RecordingCodec::H264:
        // x264's sliced threads follow the thread count.
        args << "-c:v" << "libx264" << "-preset" << "ultrafast" << "-tune" << "zerolatency" << "-threads" << "4"
             << "-x264-params" << "keyint=" + gop + ":bframes=0:ref=1:slices=4" << "-f" << "h264";
        break;
    case RecordingCodec::Hevc:
        // No encoder SEI: the key frame's first slice stays in its first packet.
        args << "-c:v" << "libx265" << "-preset" << "ultrafast" << "-tune" << "zerolatency" << "-slices" << "4"
             << "-x265-params" << "keyint=" + gop + ":bframes=0:repeat-headers=1:info=0:log-level=error" << "-f"
             << "hevc";
        break;
    case RecordingCodec::Av1:
        args << "-c:v" << "libsvtav1" << "-preset" << "12" << "-g" << gop << "-svtav1-params" << "pred-struct=1"
             << "-f" << "ivf";
        break;
    }
    args << path;
    QProcess ffmpeg;
    // With both channels merged, readAll below also returns what ffmpeg wrote to stderr, which is
    // where its error text goes.
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    ffmpeg.start(QStringLiteral("ffmpeg"), args);
    // There is no time limit here. The wait also returns false when ffmpeg could not be started.
    if (!ffmpeg.waitForFinished(-1) || ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0) {
        *error = QStringLiteral("ffmpeg failed on %1: %2").arg(path, QString::fromLocal8Bit(ffmpeg.readAll()));
        return false;
    }
    return true;
}
