#pragma once

// The launch reply's fields as the session takes them, for the targets that read launch replies.
#include "../fuzz_check.h"
#include "backend/nvhttp.h"
#include "backend/nvxmlreply.h"

struct LaunchFields {
    QString url;
    QString clipboard;
    QString camera;
    // Outside both fields' bits, so a field the reader leaves unset shows.
    int modes = 99;
    int codecs = 99;
};

inline LaunchFields readLaunchFields(const NvXmlReply& reply)
{
    LaunchFields fields;
    NvHTTP::readLaunchReply(reply, fields.url, &fields.clipboard, &fields.camera, &fields.modes, &fields.codecs);
    require(fields.modes == -1 || (fields.modes >= 0 && fields.modes <= 0x3F), "camera modes outside the known bits");
    require(fields.codecs == 0 || ((fields.codecs & 1) && fields.codecs <= 7),
            "camera codecs without the base codec or outside the known bits");
    return fields;
}
