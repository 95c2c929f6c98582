#pragma once

// The paced body of the older single-request upload: reads the source file through a token
// bucket filled at the shared rate limit, so the network layer pulls at most that many bytes
// per second. Refilled on every pull and by a 25 ms timer that wakes the network layer.

#include <QElapsedTimer>
#include <QIODevice>
#include <QTimer>

#include <atomic>
#include <memory>

class QFile;

class UploadSource : public QIODevice
{
    Q_OBJECT

public:
    // file: opened for reading, not owned; rate: bytes per second, 0 or less unlimited.
    UploadSource(QFile* file, std::shared_ptr<std::atomic<qint64>> rate, QObject* parent = nullptr);

    // No more wake-ups; the device is being dropped.
    void stop() { m_timer.stop(); }

    bool isSequential() const override { return true; }
    qint64 size() const override;
    bool seek(qint64) override { return false; }
    bool atEnd() const override;
    bool reset() override { return false; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    void refill() const;

    QFile* m_file;
    std::shared_ptr<std::atomic<qint64>> m_rate;
    QTimer m_timer;
    mutable QElapsedTimer m_clock;
    mutable double m_tokens = 0;
    mutable qint64 m_previous = -1;
};
