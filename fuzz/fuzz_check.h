#pragma once

// Shared by the C++ fuzz targets: a broken property ends the run where libFuzzer sees it, and
// Qt's own log lines stay out of the fuzzer's output.
#include <QMessageLogContext>
#include <QString>

#include <cstdio>
#include <cstdlib>

inline void require(bool condition, const char* what)
{
    if (!condition) {
        fprintf(stderr, "%s\n", what);
        abort();
    }
}

inline void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}
