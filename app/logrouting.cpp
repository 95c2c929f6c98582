#include "logrouting.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QRunnable>
#include <QTextStream>
#include <QThreadPool>

#include <atomic>
#include <cstdio>
#include <vector>

extern "C" {
#include <libavutil/log.h>
}

namespace {

const QRegularExpression k_RikeyRegex(QStringLiteral("([?&])rikey=\\w+"));
const QRegularExpression k_RikeyIdRegex(QStringLiteral("([?&])rikeyid=[\\d-]+"));

// Declared in this order on purpose: statics die in reverse, so the pool finishes its
// writes before the stream goes away.
QTextStream s_LoggerStream(stderr);
QMutex s_LoggerStreamLock;
QThreadPool s_LoggerThread;
QElapsedTimer s_LoggerTime;
std::atomic<bool> s_SuppressVerboseOutput { false };

std::atomic<bool> s_Installed { false };
SDL_LogOutputFunction s_OldSdlOutputFunction = nullptr;
void *s_OldSdlOutputUserData = nullptr;

// FFmpeg's line-start flag is process-wide; remembering it and formatting must not
// interleave between threads.
QMutex s_FfmpegLineLock;
int s_FfmpegPrintPrefix = 1;

thread_local bool s_OnLoggerThread = false;

// How long a fatal message waits for earlier lines before it writes itself.
constexpr int k_FatalDrainTimeoutMs = 5000;

void writeLine(const QString &line)
{
    QMutexLocker lock(&s_LoggerStreamLock);
    s_LoggerStream << line;
    s_LoggerStream.flush();
}

class LoggerTask : public QRunnable
{
public:
    explicit LoggerTask(const QString &msg) : m_Msg(msg)
    {
        setAutoDelete(true);
    }

    void run() override
    {
        s_OnLoggerThread = true;
        writeLine(m_Msg);
    }

private:
    QString m_Msg;
};

// The process aborts as soon as Qt's handler returns from a fatal message, so that line
// cannot wait in the queue: flush what came before it, then write it on this thread.
void writeFatalLine(QString line)
{
    line = LogRouting::redactLine(line);
    if (!s_OnLoggerThread) {
        s_LoggerThread.waitForDone(k_FatalDrainTimeoutMs);
    }
    writeLine(line);
    fflush(stderr);
}

// A process that ends through exit() without the orderly shutdown still writes what it
// queued, and no hook may reach the pool once it is gone. Declared after the pool, so it
// runs first.
struct LoggerTeardown
{
    ~LoggerTeardown()
    {
        LogRouting::uninstall();
        LogRouting::drain();
    }
} s_LoggerTeardown;

} // namespace

namespace LogRouting {

void install()
{
    if (s_Installed.exchange(true)) {
        return;
    }
    s_LoggerThread.setMaxThreadCount(1);
    s_LoggerTime.start();

    SDL_LogGetOutputFunction(&s_OldSdlOutputFunction, &s_OldSdlOutputUserData);
    SDL_LogSetOutputFunction(sdlLogToDiskHandler, nullptr);
    qInstallMessageHandler(qtLogToDiskHandler);
    av_log_set_callback(ffmpegLogToDiskHandler);
}

void uninstall()
{
    if (!s_Installed.exchange(false)) {
        return;
    }
    SDL_LogSetOutputFunction(s_OldSdlOutputFunction, s_OldSdlOutputUserData);
    qInstallMessageHandler(nullptr);
    av_log_set_callback(av_log_default_callback);
}

void drain()
{
    s_LoggerThread.waitForDone(-1);
}

void suppressVerboseOutput()
{
    s_SuppressVerboseOutput = true;
}

bool isVerboseOutputSuppressed()
{
    return s_SuppressVerboseOutput;
}

QString formatElapsedTime(qint64 msecs)
{
    if (msecs < 0) {
        msecs = 0;
    }
    const qint64 totalSeconds = msecs / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(totalSeconds / 3600, 2, 10, QLatin1Char('0'))
        .arg((totalSeconds / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(totalSeconds % 60, 2, 10, QLatin1Char('0'));
}

QString elapsedTimeField()
{
    return formatElapsedTime(s_LoggerTime.isValid() ? s_LoggerTime.elapsed() : 0);
}

QString redactLine(QString line)
{
    // Cheap test first: almost no line carries a launch query.
    if (!line.contains(QLatin1String("rikey"))) {
        return line;
    }
    line.replace(k_RikeyRegex, QStringLiteral("\\1rikey=REDACTED"));
    line.replace(k_RikeyIdRegex, QStringLiteral("\\1rikeyid=REDACTED"));
    return line;
}

} // namespace LogRouting

void logToLoggerStream(QString &message)
{
    message = LogRouting::redactLine(message);
    s_LoggerThread.start(new LoggerTask(message));
}

void qtLogToDiskHandler(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    const char *typeTxt;
    bool verbose = false;
    switch (type) {
    case QtDebugMsg:
        typeTxt = "Debug";
        verbose = true;
        break;
    case QtInfoMsg:
        typeTxt = "Info";
        verbose = true;
        break;
    case QtWarningMsg:
        typeTxt = "Warning";
        verbose = true;
        break;
    case QtCriticalMsg:
        typeTxt = "Critical";
        break;
    case QtFatalMsg:
        typeTxt = "Fatal";
        break;
    default:
        typeTxt = "Unknown";
        break;
    }

    if (verbose && s_SuppressVerboseOutput) {
        return;
    }

    QString line = QStringLiteral("%1 - Qt %2: %3\n")
                       .arg(LogRouting::elapsedTimeField(), QLatin1String(typeTxt), msg);
    if (type == QtFatalMsg) {
        writeFatalLine(line);
        return;
    }
    logToLoggerStream(line);
}

void sdlLogToDiskHandler(void *, int category, SDL_LogPriority priority, const char *message)
{
    const char *priorityTxt;
    switch (priority) {
    case SDL_LOG_PRIORITY_VERBOSE:
        priorityTxt = "Verbose";
        break;
    case SDL_LOG_PRIORITY_DEBUG:
        priorityTxt = "Debug";
        break;
    case SDL_LOG_PRIORITY_INFO:
        priorityTxt = "Info";
        break;
    case SDL_LOG_PRIORITY_WARN:
        priorityTxt = "Warn";
        break;
    case SDL_LOG_PRIORITY_ERROR:
        priorityTxt = "Error";
        break;
    case SDL_LOG_PRIORITY_CRITICAL:
        priorityTxt = "Critical";
        break;
    default:
        priorityTxt = "Unknown";
        break;
    }

    if (priority >= SDL_LOG_PRIORITY_VERBOSE && priority <= SDL_LOG_PRIORITY_WARN &&
        s_SuppressVerboseOutput) {
        return;
    }

    QString line = QStringLiteral("%1 - SDL %2 (%3): %4\n")
                       .arg(LogRouting::elapsedTimeField(), QLatin1String(priorityTxt),
                            QString::number(category), QString::fromUtf8(message ? message : ""));
    logToLoggerStream(line);
}

void ffmpegLogToDiskHandler(void *ptr, int level, const char *fmt, va_list vl)
{
    if (level > av_log_get_level()) {
        return;
    }
    if (level > AV_LOG_WARNING && s_SuppressVerboseOutput) {
        return;
    }

    // Most lines fit the buffer; a longer one is formatted again in full, or it would lose its
    // line end and the next line would be glued onto it.
    char buffer[1024];
    std::vector<char> longLine;
    const char* formatted = buffer;
    bool startsLine;
    {
        QMutexLocker lock(&s_FfmpegLineLock);
        startsLine = s_FfmpegPrintPrefix != 0;
        va_list again;
        va_copy(again, vl);
        const int needed = av_log_format_line2(ptr, level, fmt, vl, buffer, sizeof(buffer), &s_FfmpegPrintPrefix);
        if (needed >= int(sizeof(buffer))) {
            longLine.resize(size_t(needed) + 1);
            int printPrefix = startsLine ? 1 : 0;
            av_log_format_line2(ptr, level, fmt, again, longLine.data(), int(longLine.size()), &printPrefix);
            formatted = longLine.data();
        }
        va_end(again);
    }
    buffer[sizeof(buffer) - 1] = '\0';

    const QString text = QString::fromUtf8(formatted);
    QString line = startsLine ? QStringLiteral("%1 - FFmpeg: %2").arg(LogRouting::elapsedTimeField(), text)
                              : text;
    logToLoggerStream(line);
}
