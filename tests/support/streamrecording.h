#pragma once

// What a stream host sends, recorded once for the stream test host to replay in a loop
// (--video-source): a replayed stream comes at its frame rate however busy the machine is,
// which a live encoder cannot promise.

#include <QString>

enum class RecordingCodec { H264, Hevc, Av1 };

// A moving test pattern (ffmpeg's testsrc2) that Debian's ffmpeg encodes as a host's encoder
// would: one key frame at the start carrying the parameter sets, no B-frames, one reference
// frame, four slices (H.264 and HEVC, Annex B) or AV1 in IVF. Written to path; false with *error
// set.
bool encodeRecording(const QString& path, RecordingCodec codec, int width, int height, int fps, int frames,
                     int bitrateKbps, QString* error);
