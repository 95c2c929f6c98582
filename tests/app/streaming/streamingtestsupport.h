#pragma once

// Shared by the audio and input tests: SDL's log captured line by line, and waiting on the live
// record of the stream test host.

#include "deadline.h"
#include "streamharness.h"

#include <QDeadlineTimer>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTest>

#include <SDL.h>

#include <functional>
#include <mutex>

// Collects every SDL log line (any thread) while it exists; the previous output is restored.
class SdlLogCapture
{
public:
    SdlLogCapture()
    {
        SDL_LogGetOutputFunction(&m_PreviousFunction, &m_PreviousData);
        SDL_LogSetOutputFunction(&SdlLogCapture::output, this);
        SDL_LogSetAllPriority(SDL_LOG_PRIORITY_INFO);
    }
    ~SdlLogCapture() { SDL_LogSetOutputFunction(m_PreviousFunction, m_PreviousData); }
    SdlLogCapture(const SdlLogCapture&) = delete;
    SdlLogCapture& operator=(const SdlLogCapture&) = delete;

    QStringList lines() const
    {
        std::lock_guard<std::mutex> g(m_Lock);
        return m_Lines;
    }
    void clear()
    {
        std::lock_guard<std::mutex> g(m_Lock);
        m_Lines.clear();
    }
    int count(const QString& line) const { return int(lines().count(line)); }
    int countStartingWith(const QString& prefix) const
    {
        int n = 0;
        for (const QString& l : lines()) n += l.startsWith(prefix);
        return n;
    }
    // Called for every line as it is logged, on the logging thread.
    std::function<void(const QString&)> onLine;

private:
    static void output(void* data, int, SDL_LogPriority, const char* message)
    {
        auto* self = static_cast<SdlLogCapture*>(data);
        const QString line = QString::fromUtf8(message);
        {
            std::lock_guard<std::mutex> g(self->m_Lock);
            self->m_Lines.append(line);
        }
        if (self->onLine) self->onLine(line);
    }

    mutable std::mutex m_Lock;
    QStringList m_Lines;
    SDL_LogOutputFunction m_PreviousFunction = nullptr;
    void* m_PreviousData = nullptr;
};

// Client options for tests about anything but video: a small picture at a low rate, since the
// test host encodes its video live. Below 5000 kbit/s the core asks for 10 ms audio packets.
inline streamtest::ClientOptions lightVideoOptions(int bitrate = 5000)
{
    streamtest::ClientOptions options;
    options.width = 640;
    options.height = 360;
    options.fps = 30;
    options.codecModes = SERVER_CODEC_MODE_H264_8BIT_420;
    options.bitrate = bitrate;
    return options;
}

// Waits (generously) until the host's record satisfies pred; returns the last record read.
inline QJsonObject waitForRecord(const streamtest::HostProcess& host, const std::function<bool(const QJsonObject&)>& pred,
                                 int timeoutMs = TestDeadline::ms())
{
    QDeadlineTimer deadline(timeoutMs);
    QJsonObject record;
    do {
        record = host.record();
        if (pred(record)) return record;
        QTest::qWait(50);
    } while (!deadline.hasExpired());
    return host.record();
}
