/*
 * Collects log messages into one mutex-guarded string, which tests read as a copy and empty
 * between checks; install() must run before anything is captured.
 */
#include "corelog.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "SkarvaInternal.h"

namespace {
std::mutex s_Mutex;
std::string s_Text;

void captureLog(const char* format, ...)
{
    // vsnprintf cuts a longer message to 1023 characters plus the terminator.
    char line[1024];
    va_list args;
    va_start(args, format);
    vsnprintf(line, sizeof(line), format, args);
    va_end(args);

    std::lock_guard<std::mutex> lock(s_Mutex);
    s_Text += line;
}
} // namespace

namespace corelog {

void install()
{
    ListenerCallbacks.logMessage = captureLog;
    clear();
}

std::string text()
{
    std::lock_guard<std::mutex> lock(s_Mutex);
    return s_Text;
}

void clear()
{
    std::lock_guard<std::mutex> lock(s_Mutex);
    s_Text.clear();
}

} // namespace corelog
