#pragma once

// Shared by the C++ fuzz targets: a broken property ends the run where libFuzzer sees it, and
// Qt's own log lines stay out of the fuzzer's output.
#include <QByteArray>
#include <QCoreApplication>
#include <QMessageLogContext>
#include <QString>

#include <cstddef>
#include <cstdint>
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

// Silences Qt once per process.
inline void quietQt()
{
    static const bool s_Quiet = (qInstallMessageHandler(quiet), true);
    (void)s_Quiet;
}

// For readers that need an application object: one per process, made on the first input.
inline void fuzzApplication(const char* name)
{
    quietQt();
    static char s_Name[64];
    static char* s_Argv[] = { s_Name, nullptr };
    static int s_Argc = 1;
    static const bool s_Named = (snprintf(s_Name, sizeof(s_Name), "%s", name), true);
    (void)s_Named;
    static QCoreApplication s_App(s_Argc, s_Argv);
}

// The layout of the targets whose first byte picks what the rest is; false for an empty input.
inline bool takeModeByte(const uint8_t* data, size_t size, uint8_t& mode, QByteArray& body)
{
    if (size < 1) {
        return false;
    }
    mode = data[0];
    body = QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    return true;
}
