#pragma once

extern "C" {
#include <libavutil/error.h>
}

// FFmpeg's text for an error code, written into the caller's buffer.
inline const char* ffErrorText(int err, char (&buffer)[AV_ERROR_MAX_STRING_SIZE])
{
    return av_make_error_string(buffer, sizeof(buffer), err);
}
