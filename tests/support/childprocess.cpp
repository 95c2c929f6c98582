#include "childprocess.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

void endWithParentInChild(pid_t parent)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The parent may have died before the line above; the child then belongs to another.
    if (getppid() != parent) {
        _exit(127);
    }
}

void endWithParent(QProcess& process)
{
    const pid_t parent = getpid();
    process.setChildProcessModifier([parent] { endWithParentInChild(parent); });
}

ChildProcess::~ChildProcess()
{
    stop();
    if (m_Output >= 0) {
        close(m_Output);
    }
}

bool ChildProcess::start(const QString& program, const QStringList& arguments,
                         const QString& workingDirectory)
{
    // Everything the child needs is prepared before the fork: afterwards it may only exec.
    const QByteArray path = QFile::encodeName(program);
    const QByteArray directory = QFile::encodeName(workingDirectory);
    std::vector<QByteArray> storage { path };
    for (const QString& argument : arguments) {
        storage.push_back(argument.toLocal8Bit());
    }
    std::vector<char*> argv;
    for (QByteArray& argument : storage) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    int pipeFds[2];
    // Closed by a successful exec; a failed one writes its errno here first.
    int execFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        m_Error = QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    if (pipe2(execFds, O_CLOEXEC) != 0) {
        m_Error = QString::fromLocal8Bit(strerror(errno));
        close(pipeFds[0]);
        close(pipeFds[1]);
        return false;
    }

    const pid_t parent = getpid();
    m_Pid = fork();
    if (m_Pid < 0) {
        m_Error = QString::fromLocal8Bit(strerror(errno));
        for (int fd : { pipeFds[0], pipeFds[1], execFds[0], execFds[1] }) {
            close(fd);
        }
        return false;
    }
    if (m_Pid == 0) {
        // A test that dies (a time-out kill, a sanitizer report, a crash) takes its hosts along.
        endWithParentInChild(parent);
        dup2(pipeFds[1], STDOUT_FILENO);
        if (m_MergeErrors) {
            dup2(pipeFds[1], STDERR_FILENO);
        }
        if (directory.isEmpty() || chdir(directory.constData()) == 0) {
            execvp(path.constData(), argv.data());
        }
        const int error = errno;
        (void)!write(execFds[1], &error, sizeof(error));
        _exit(127);
    }

    close(pipeFds[1]);
    close(execFds[1]);
    // Until the exec the child is still a copy of the test: a caller that looks at it (its
    // program name in /proc, its signals) must see the program it asked for.
    int error = 0;
    ssize_t got;
    do {
        got = read(execFds[0], &error, sizeof(error));
    } while (got < 0 && errno == EINTR);
    close(execFds[0]);
    if (got > 0) {
        m_Error = QStringLiteral("cannot start %1: %2").arg(program, QString::fromLocal8Bit(strerror(error)));
        close(pipeFds[0]);
        reap(true);
        return false;
    }
    m_Output = pipeFds[0];
    m_ExitCode = -1;
    m_Buffer.clear();
    return true;
}

bool ChildProcess::fill(int timeoutMs)
{
    if (m_Output < 0) {
        return false;
    }
    pollfd fd { m_Output, POLLIN, 0 };
    int ready = poll(&fd, 1, timeoutMs);
    if (ready <= 0) {
        return false;
    }
    char chunk[4096];
    ssize_t got = read(m_Output, chunk, sizeof(chunk));
    if (got <= 0) {
        close(m_Output);
        m_Output = -1;
        return false;
    }
    m_Buffer.append(chunk, got);
    return true;
}

bool ChildProcess::readLine(QByteArray& line, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        qsizetype end = m_Buffer.indexOf('\n');
        if (end >= 0) {
            line = m_Buffer.left(end + 1);
            m_Buffer.remove(0, end + 1);
            return true;
        }
        if (deadline.hasExpired() || !fill(int(deadline.remainingTime()))) {
            return false;
        }
    }
}

QByteArray ChildProcess::readAll(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired() && fill(int(deadline.remainingTime()))) {
    }
    QByteArray all = m_Buffer;
    m_Buffer.clear();
    return all;
}

bool ChildProcess::reap(bool block)
{
    if (m_Pid <= 0) {
        return true;
    }
    int status = 0;
    pid_t done = waitpid(m_Pid, &status, block ? 0 : WNOHANG);
    if (done != m_Pid) {
        return false;
    }
    m_ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    m_Pid = -1;
    return true;
}

bool ChildProcess::isRunning()
{
    return !reap(false);
}

int ChildProcess::waitForExit(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!reap(false)) {
        if (deadline.hasExpired()) {
            return -1;
        }
        // Draining the output keeps a chatty child from blocking on a full pipe.
        if (!fill(10)) {
            usleep(10000);
        }
    }
    return m_ExitCode;
}

void ChildProcess::stop(int graceMs)
{
    if (m_Pid <= 0) {
        return;
    }
    kill(m_Pid, SIGTERM);
    if (waitForExit(graceMs) < 0 && m_Pid > 0) {
        kill(m_Pid, SIGKILL);
        reap(true);
    }
}
