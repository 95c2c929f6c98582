/*
 * Hands out a file's bytes no faster than a shared rate allows. Both bytesAvailable and readData
 * first refill the bucket from the time passed, then offer at most its whole tokens, and readData
 * takes off what it really read. The timer matters because a reader that got nothing waits for
 * readyRead.
 */
#include "uploadsource.h"

#include "transferprotocol.h"

#include <QFile>

#include <cmath>

namespace {
constexpr int k_RefillIntervalMs = 25;
}

UploadSource::UploadSource(QFile* file, std::shared_ptr<std::atomic<qint64>> rate, QObject* parent)
    : QIODevice(parent), m_file(file), m_rate(std::move(rate))
{
    m_timer.setInterval(k_RefillIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, [this]() {
        if (bytesAvailable() > 0) {
            emit readyRead();
        }
    });
    m_timer.start();
}

qint64 UploadSource::size() const
{
    return m_file->size();
}

bool UploadSource::atEnd() const
{
    return m_file->atEnd();
}

void UploadSource::refill() const
{
    const qint64 rate = m_rate->load();
    if (rate != m_previous) {
        // A new limit starts from an empty bucket, so a lowered rate takes effect at once.
        m_previous = rate;
        m_tokens = 0;
        m_clock.start();
    }
    if (!m_clock.isValid()) {
        m_clock.start();
    }
    const double burst = transfer_protocol::uploadBurst(rate);
    // At 1000 B/s, 25 ms add 25 tokens, and the burst of 250 limits what an idle spell can save
    // up.
    m_tokens = qMin(burst, m_tokens + double(rate) * double(m_clock.restart()) / 1000.0);
}

qint64 UploadSource::bytesAvailable() const
{
    refill();
    qint64 available = m_file->bytesAvailable();
    if (m_rate->load() > 0) {
        available = qMin(available, qint64(std::floor(m_tokens)));
    }
    return available + QIODevice::bytesAvailable();
}

qint64 UploadSource::readData(char* data, qint64 maxSize)
{
    if (maxSize <= 0) {
        return 0;
    }
    refill();
    qint64 allowed = maxSize;
    if (m_rate->load() > 0) {
        allowed = qMin(allowed, qint64(std::floor(m_tokens)));
        if (allowed <= 0) {
            // Tells the reader that nothing is ready yet; -1 would mean the end or an error.
            return 0;
        }
    }
    const qint64 read = m_file->read(data, allowed);
    if (read > 0 && m_rate->load() > 0) {
        m_tokens -= double(read);
    }
    return read;
}
