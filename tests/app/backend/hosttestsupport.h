#pragma once

// Helpers shared by the host backend tests: log capture and a private settings location.

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QTemporaryDir>
#include <QtGlobal>

#include <cstdio>

// Collects every Qt log line (still echoing it to stderr) so tests can assert on log text.
class LogCapture
{
public:
    LogCapture()
    {
        s_Active = this;
        m_Previous = qInstallMessageHandler(&LogCapture::handler);
    }

    ~LogCapture()
    {
        qInstallMessageHandler(m_Previous);
        s_Active = nullptr;
    }

    QStringList lines() const
    {
        QMutexLocker locker(&m_Mutex);
        return m_Lines;
    }

    QStringList linesContaining(const QString& text) const
    {
        return lines().filter(text);
    }

    void clear()
    {
        QMutexLocker locker(&m_Mutex);
        m_Lines.clear();
    }

private:
    static void handler(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (LogCapture* self = s_Active) {
            QMutexLocker locker(&self->m_Mutex);
            self->m_Lines.append(message);
        }
        fprintf(stderr, "%s\n", qPrintable(message));
        if (type == QtFatalMsg) {
            abort();
        }
    }

    inline static LogCapture* s_Active = nullptr;
    QtMessageHandler m_Previous = nullptr;
    mutable QMutex m_Mutex;
    QStringList m_Lines;
};

// Points QSettings at a fresh folder for the life of the process, before any settings use.
inline void useTemporarySettings(QTemporaryDir& dir)
{
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    qputenv("HOME", dir.path().toUtf8());
    QCoreApplication::setOrganizationName("Tessavane Game Streaming Project");
    QCoreApplication::setApplicationName("Corvantis");
}
