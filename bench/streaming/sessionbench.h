#pragma once

// The set-up the session benchmarks share once their GUI application exists.

#include "backend/identitymanager.h"
#include "backend/networkservices.h"
#include "portablesettingsfixture.h"

#include <QLoggingCategory>
#include <QRasterWindow>
#include <QSettings>
#include <QTest>

#include <cstdarg>
#include <cstdio>

extern "C" {
#include <libavutil/log.h>
}

// Only warnings from Qt and errors from FFmpeg (the decoder raises FFmpeg's level while it
// opens), a fresh portable settings folder whose services stay on loopback, the client identity,
// and a shown window for the session to stream under. Prints why it failed.
inline bool prepareSessionBench(PortableSettingsFixture& store, QRasterWindow& window)
{
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    av_log_set_callback([](void* context, int level, const char* format, va_list args) {
        if (level <= AV_LOG_ERROR) {
            av_log_default_callback(context, level, format, args);
        }
    });
    if (!store.isValid()) {
        std::fprintf(stderr, "no settings folder\n");
        return false;
    }
    store.keepDownloadsOnLoopback();
    QSettings().setValue(NetworkServices::kConnectionTestServerKey, QStringLiteral("127.0.0.1"));
    IdentityManager::get();
    window.resize(400, 300);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "no window\n");
        return false;
    }
    return true;
}
