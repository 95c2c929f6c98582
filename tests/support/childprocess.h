#pragma once

// A child program started with fork and exec. Qt's QProcess starts children in a way that
// shares the test's memory until exec, and ThreadSanitizer's bookkeeping for that child then
// blinds it in the test itself for the rest of the run; a real fork leaves the test alone.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/types.h>

class QProcess;

// Children a test starts end with it, also when ctest kills it on a time-out: a server or
// program left behind keeps its display, ports and files, and the next test trips over them.
// The kernel sends SIGKILL when the thread that started the child ends, so start children from
// the thread that lives as long as they should.
void endWithParent(QProcess& process);
// The same from inside a forked child, before its exec; parent is the pid that forked it.
void endWithParentInChild(pid_t parent);

class ChildProcess
{
public:
    // Standard output comes through a pipe; standard error is the test's own, or goes to the
    // same pipe with mergeErrors.
    explicit ChildProcess(bool mergeErrors = false) : m_MergeErrors(mergeErrors) {}
    ~ChildProcess();

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The child ends with the thread that started it (endWithParentInChild).
    bool start(const QString& program, const QStringList& arguments,
               const QString& workingDirectory = QString());
    QString errorString() const { return m_Error; }

    // One line of standard output, waiting up to timeoutMs for it; false at its end or on
    // time-out.
    bool readLine(QByteArray& line, int timeoutMs);
    // Whatever output is left, up to its end.
    QByteArray readAll(int timeoutMs);

    bool isRunning();
    // The exit code once the child ended within timeoutMs, else -1 (also after a signal).
    int waitForExit(int timeoutMs);
    // SIGTERM, then SIGKILL when the child has not ended within graceMs.
    void stop(int graceMs = 5000);

private:
    bool fill(int timeoutMs);
    bool reap(bool block);

    bool m_MergeErrors;
    pid_t m_Pid = -1;
    int m_Output = -1;
    int m_ExitCode = -1;
    QByteArray m_Buffer;
    QString m_Error;
};
