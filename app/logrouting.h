#pragma once

#include <QString>
#include <QtGlobal>

#include <SDL.h>

#include <cstdarg>

// One route for every diagnostic line of the process: Qt's message system, SDL's log and
// FFmpeg's log each have a hook that filters, formats and redacts the line on the calling
// thread and queues it to a single background writer that appends it to standard error.
namespace LogRouting {

// Limits the writer to one thread, starts the elapsed-time clock, remembers SDL's output
// function and installs the SDL, Qt and FFmpeg hooks (in this order).
void install();

// Gives SDL its remembered output function back and restores Qt's and FFmpeg's defaults.
void uninstall();

// Blocks until the writer has written every queued line.
void drain();

// Drops Qt debug/info/warning, SDL verbose..warn and FFmpeg lines above warning level from
// now on. There is no way back: the list mode keeps it for the life of the process.
void suppressVerboseOutput();
bool isVerboseOutputSuppressed();

// The time field of a line: hours, minutes and seconds of the elapsed milliseconds with two
// digits each at least. Hours keep counting past one day ("24:00:00", "100:00:00").
QString formatElapsedTime(qint64 msecs);

// The time field for now, measured from install().
QString elapsedTimeField();

// Replaces the values of rikey and rikeyid (a launch request's stream key and key id) with
// "REDACTED", whether the parameter is the first of the query or a later one.
QString redactLine(QString line);

}

void qtLogToDiskHandler(QtMsgType type, const QMessageLogContext &context, const QString &msg);
void sdlLogToDiskHandler(void *userdata, int category, SDL_LogPriority priority, const char *message);
void ffmpegLogToDiskHandler(void *ptr, int level, const char *fmt, va_list vl);

// Redacts a finished line in place and queues it for the writer.
void logToLoggerStream(QString &message);
