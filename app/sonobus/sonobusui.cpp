// SonoBus's own window (a separate instance, or the running one brought to the front with
// SIGUSR1) and the local microphone test: an ALSA capture on a thread of its own, or Qt
// Multimedia's audio source when ALSA cannot open the input, with a smoothed RMS level.
#include "sonobus/sonobusmanager.h"

#include <QAudioDevice>
#include <QAudioSource>
#include <QDir>
#include <QMediaDevices>
#include <QProcessEnvironment>

#include <SDL_log.h>

#include <alsa/asoundlib.h>

#include <signal.h>
#include <sys/types.h>

#include <cmath>
#include <system_error>
#include <vector>

namespace {

constexpr int k_ProcessWaitMs = 3000;
constexpr unsigned k_TestMicRate = 48000;
constexpr unsigned k_TestMicChannelsMono = 1;
constexpr unsigned k_TestMicChannelsStereo = 2;
// In microseconds, as snd_pcm_set_params expects: 200 ms.
constexpr unsigned k_TestMicLatencyUs = 200000;
// At 48000 Hz a block of 256 frames lasts about 5.3 ms, so the level is worked out roughly 187
// times a second.
constexpr snd_pcm_uframes_t k_ReadFrames = 256;
// The longest the capture thread waits for data before it looks at its stop flag again, and so
// about the longest that stopping the test blocks.
constexpr int k_WaitMs = 100;
// Applied once per block, not per unit of time, so the speed of the fall depends on the block
// length.
constexpr double k_Decay = 0.8;
constexpr double k_LevelStep = 0.001;

// An empty input, or one naming the default in any letter case, means the system default.
bool meansDefault(const QString& trimmedInput)
{
    // The word may stand anywhere in the name, so "sysdefault" counts as the default too. Callers
    // trim first, because a string of blanks is not empty.
    return trimmedInput.isEmpty() || trimmedInput.toLower().contains(QLatin1String("default"));
}

} // namespace

bool SonobusManager::signalShowProcess(qint64 processId)
{
    // The test for a positive id matters: kill takes 0 as the caller's own process group and
    // negative values as other groups. Success means the signal was sent, not that a window
    // appeared. SIGUSR1 ends a process that has no handler for it, so this suits only programs
    // that expect it.
    return processId > 0 && ::kill(pid_t(processId), SIGUSR1) == 0;
}

bool SonobusManager::openUi()
{
    return onManagerThread([this]() -> bool {
        ensureProcessThreads();
        // A session process takes precedence over the settings window, and neither is started
        // twice. If the signal fails the result is still true, because an instance does exist.
        if (m_HeadlessProcess->state() != QProcess::NotRunning) {
            if (!signalShowProcess(m_HeadlessProcess->processId())) {
                SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Sonobus: unable to focus session UI.");
            }
            return true;
        }
        if (m_UiProcess->state() == QProcess::NotRunning) {
            const QString executable = resolveExecutable();
            if (executable.isEmpty()) {
                SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Sonobus: executable not found for UI");
                return false;
            }
            return startUiInternal(executable, {});
        }
        if (!signalShowProcess(m_UiProcess->processId())) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Sonobus: unable to focus UI.");
        }
        return true;
    });
}

bool SonobusManager::openUiForInput(const QString& inputDevice)
{
    return onManagerThread([this, inputDevice]() -> bool {
        ensureProcessThreads();
        // The input is used only for a window started here. An instance that is already running is
        // just brought forward and keeps its own input.
        if (m_HeadlessProcess->state() != QProcess::NotRunning || m_UiProcess->state() != QProcess::NotRunning) {
            return openUi();
        }
        const QString executable = resolveExecutable();
        if (executable.isEmpty()) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Sonobus: executable not found for UI");
            return false;
        }
        const QString input = inputDevice.trimmed();
        QStringList arguments;
        if (!meansDefault(input)) {
            arguments << QStringLiteral("--input=%1").arg(input);
        }
        return startUiInternal(executable, arguments);
    });
}

bool SonobusManager::startUiInternal(const QString& executable, const QStringList& arguments)
{
    // Guards the rule that only one instance runs. True here means that one already exists, and
    // the arguments are then not used.
    if (m_HeadlessProcess->state() != QProcess::NotRunning || m_UiProcess->state() != QProcess::NotRunning) {
        return true;
    }
    m_UiProcess->setProgram(executable);
    m_UiProcess->setArguments(arguments);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A session start leaves reconnectlast at 1.0 in the settings file, so a window opened later
    // is asked not to reconnect by itself.
    environment.insert(QStringLiteral("SONOBUS_DISABLE_AUTORECONNECT"), QStringLiteral("1"));
    m_UiProcess->setProcessEnvironment(environment);
    m_UiProcess->setWorkingDirectory(QDir::homePath());
    m_UiProcess->setProcessChannelMode(QProcess::MergedChannels);
    // Output left over from the previous window must not run into the first line of this one.
    m_UiOutputBuffer.clear();
    m_UiOutputSkipping = false;
    m_UiProcess->start(QIODevice::ReadWrite);
    if (!m_UiProcess->waitForStarted(k_ProcessWaitMs)) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Sonobus: failed to start UI process: %s",
                    qUtf8Printable(m_UiProcess->errorString()));
        return false;
    }
    return true;
}

void SonobusManager::stopUi()
{
    onManagerThread([this] {
        if (m_UiProcess->state() == QProcess::NotRunning) {
            return;
        }
        // A polite request first, then a kill after 3 s. The manager's thread is blocked while it
        // waits, for up to 6 s.
        m_UiProcess->terminate();
        if (!m_UiProcess->waitForFinished(k_ProcessWaitMs)) {
            m_UiProcess->kill();
            m_UiProcess->waitForFinished(k_ProcessWaitMs);
        }
    });
}

double SonobusManager::computeTestMicRmsS16(const qint16* samples, qsizetype count)
{
    if (samples == nullptr || count <= 0) {
        return 0;
    }
    double sum = 0;
    for (qsizetype i = 0; i < count; i++) {
        // Dividing by 32768 maps the lowest sample to exactly -1 and the highest to just under 1.
        // The samples 16384 and -16384 become 0.5 and -0.5, the squares add up to 0.5, the mean is
        // 0.25 and the level 0.5.
        const double s = samples[i] / 32768.0;
        sum += s * s;
    }
    return std::min(1.0, std::sqrt(sum / double(count)));
}

double SonobusManager::computeTestMicLevel(const QByteArray& data, const QAudioFormat& format)
{
    const int bytes = format.bytesPerSample();
    // Less than one whole sample counts as silence. This also keeps the count from being zero in
    // the division at the end.
    if (format.channelCount() <= 0 || bytes <= 0 || data.size() < bytes) {
        return 0;
    }
    // Bytes after the last whole sample are ignored: 7 bytes of 16-bit data give 3 samples.
    // Channels are not separated, so the level is taken over all of them together.
    const qsizetype count = data.size() / bytes;
    const char* p = data.constData();
    double sum = 0;
    for (qsizetype i = 0; i < count; i++, p += bytes) {
        double s = 0;
        switch (format.sampleFormat()) {
        case QAudioFormat::UInt8:
            // Unsigned 8-bit audio rests at 128, not 0. Without the shift silence would show as
            // full level.
            s = (double(*reinterpret_cast<const quint8*>(p)) - 128) / 128.0;
            break;
        case QAudioFormat::Int16: {
            qint16 v;
            // The bytes are copied out because a pointer into a byte array need not be aligned for
            // the sample type.
            memcpy(&v, p, sizeof(v));
            s = v / 32768.0;
            break;
        }
        case QAudioFormat::Int32: {
            qint32 v;
            memcpy(&v, p, sizeof(v));
            s = v / 2147483648.0;
            break;
        }
        case QAudioFormat::Float: {
            float v;
            memcpy(&v, p, sizeof(v));
            s = v;
            break;
        }
        default:
            // An unknown sample format gives level 0 for the whole block instead of a guess at its
            // meaning.
            return 0;
        }
        sum += s * s;
    }
    // Float samples may go beyond 1, so the result is capped to keep the level between 0 and 1.
    return std::min(1.0, std::sqrt(sum / double(count)));
}

double SonobusManager::smoothedLevel(double displayed, double blockLevel)
{
    // Rises at once and falls by a fifth per block: after a peak of 0.5, silent blocks give 0.4,
    // then 0.32, then 0.256.
    return std::max(k_Decay * displayed, blockLevel);
}

void SonobusManager::setTestMicActive(bool active)
{
    // The signal goes out only on a real change, so repeated stops do not disturb its receivers.
    if (m_TestMicActive != active) {
        m_TestMicActive = active;
        emit testMicActiveChanged();
    }
}

void SonobusManager::setTestMicLevel(double level)
{
    if (m_TestMicLevel != level) {
        m_TestMicLevel = level;
        emit testMicLevelChanged();
    }
}

void SonobusManager::applyTestLevel(unsigned generation, double blockLevel)
{
    // Levels from the capture thread arrive through the event queue and can still be waiting when
    // their test has ended. The number they carry then no longer matches, and they are dropped.
    if (generation != m_TestGeneration) {
        return;
    }
    const double level = smoothedLevel(m_TestMicLevel, blockLevel);
    // Small changes are held back to spare the receivers. In silence each step is a fifth of the
    // level, so the fall comes to rest at about 0.005; the exact 0 is set when the test ends.
    if (std::abs(level - m_TestMicLevel) > k_LevelStep) {
        setTestMicLevel(level);
    }
}

// Posted by the capture thread as its last act, which matters when a read error ended the test.
// After stopTestMic the generation has moved on, so this does nothing and a test started since
// then is not switched off.
void SonobusManager::resetTestMic(unsigned generation)
{
    if (generation != m_TestGeneration) {
        return;
    }
    setTestMicActive(false);
    setTestMicLevel(0);
}

bool SonobusManager::startTestMic(const QString& inputDevice)
{
    return onManagerThread([this, inputDevice]() -> bool {
        // Comes first, since it joins the old capture thread and raises the generation. Both start
        // paths below then take the new number.
        stopTestMic();
        if (startAlsaTestMic(inputDevice)) {
            setTestMicActive(true);
            return true;
        }

        QAudioDevice device = QMediaDevices::defaultAudioInput();
        // The same text that ALSA took as a device name is compared here with the descriptions of
        // Qt's devices, as a whole and in any letter case. A name ALSA could not open may
        // therefore still be found.
        const QString input = inputDevice.trimmed();
        if (!meansDefault(input)) {
            bool found = false;
            for (const QAudioDevice& candidate : QMediaDevices::audioInputs()) {
                if (candidate.description().compare(input, Qt::CaseInsensitive) == 0) {
                    device = candidate;
                    found = true;
                    break;
                }
            }
            if (!found) {
                SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Sonobus: test mic device not found; using system default: %s",
                            qUtf8Printable(inputDevice));
            }
        }
        if (device.isNull()) {
            return false;
        }
        // Kept in a member because the handler below needs the format to decode the bytes.
        m_TestAudioFormat = device.preferredFormat();
        m_TestAudioSource = new QAudioSource(device, m_TestAudioFormat, this);
        m_TestAudioStream = m_TestAudioSource->start();
        if (m_TestAudioStream == nullptr) {
            // Also releases the source created just above.
            stopTestMic();
            return false;
        }
        const unsigned generation = m_TestGeneration;
        QIODevice* stream = m_TestAudioStream;
        connect(stream, &QIODevice::readyRead, this, [this, generation, stream] {
            // stopTestMic clears m_TestAudioStream, so data announced late by an old stream is
            // neither read nor shown.
            if (stream == m_TestAudioStream) {
                applyTestLevel(generation, computeTestMicLevel(stream->readAll(), m_TestAudioFormat));
            }
        });
        setTestMicActive(true);
        return true;
    });
}

bool SonobusManager::startAlsaTestMic(const QString& inputDevice)
{
    // A running capture is kept as it is, whatever device is asked for. startTestMic avoids this
    // case by stopping first.
    if (m_TestAlsaRunning) {
        return true;
    }
    // A thread that ended by itself after a read error is still joinable, and assigning a new one
    // over it would end the whole program through std::terminate.
    if (m_TestAlsaThread.joinable()) {
        m_TestAlsaThread.join();
    }
    const QString input = inputDevice.trimmed();
    const QByteArray name = meansDefault(input) ? QByteArrayLiteral("default") : input.toLocal8Bit();

    snd_pcm_t* pcm = nullptr;
    // Non-blocking mode lets the read loop return to its stop flag when no data comes, and keeps
    // the open from waiting for a device in use.
    int err = snd_pcm_open(&pcm, name.constData(), SND_PCM_STREAM_CAPTURE, SND_PCM_NONBLOCK);
    if (err < 0) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Sonobus: ALSA open failed for %s : %s", name.constData(), snd_strerror(err));
        return false;
    }
    static const struct {
        unsigned rate, channels;
    } candidates[] = { { k_TestMicRate, k_TestMicChannelsMono }, { k_TestMicRate, k_TestMicChannelsStereo },
                       { 44100, k_TestMicChannelsMono }, { 44100, k_TestMicChannelsStereo } };
    unsigned channels = 0;
    for (const auto& candidate : candidates) {
        // Formats are tried in order, mono at 48000 Hz first, and the first accepted one wins. The
        // 1 before the latency allows ALSA to resample in software.
        err = snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, candidate.channels, candidate.rate,
                                 1, k_TestMicLatencyUs);
        if (err >= 0) {
            channels = candidate.channels;
            break;
        }
    }
    // Zero channels means that no candidate was accepted; err then holds the error of the last one
    // tried.
    if (channels == 0) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Sonobus: ALSA set params failed for %s : %s", name.constData(), snd_strerror(err));
        snd_pcm_close(pcm);
        return false;
    }
    err = snd_pcm_prepare(pcm);
    if (err < 0) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Sonobus: ALSA prepare failed: %s", snd_strerror(err));
        snd_pcm_close(pcm);
        return false;
    }

    // Set before the thread exists, since the loop reads it first. Set afterwards, it could let
    // the thread leave at once.
    m_TestAlsaRunning = true;
    const unsigned generation = m_TestGeneration;
    try {
        // From here the thread owns the PCM handle and closes it on its way out. The catch block
        // closes it only because a failed construction means no thread ever ran.
        m_TestAlsaThread = std::thread([this, pcm, channels, generation] {
            std::vector<qint16> buffer(k_ReadFrames * channels);
            while (m_TestAlsaRunning) {
                const snd_pcm_sframes_t frames = snd_pcm_readi(pcm, buffer.data(), k_ReadFrames);
                // No data yet: wait up to 100 ms, then check the flag again.
                if (frames == -EAGAIN) {
                    snd_pcm_wait(pcm, k_WaitMs);
                    continue;
                }
                // An overrun, where data came faster than it was read, stops the stream. It has to
                // be prepared before reads work again, and the test goes on.
                if (frames == -EPIPE) {
                    snd_pcm_prepare(pcm);
                    continue;
                }
                if (frames == 0) {
                    continue;
                }
                if (frames < 0) {
                    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Sonobus: ALSA read failed: %s", snd_strerror(int(frames)));
                    break;
                }
                // A read counts frames, not samples: 256 stereo frames are 512 values.
                const double level = computeTestMicRmsS16(buffer.data(), qsizetype(frames) * channels);
                // The level and its signals are handled on the manager's thread only, so the
                // result is queued there instead of being set from this one.
                QMetaObject::invokeMethod(this, [this, generation, level] { applyTestLevel(generation, level); },
                                          Qt::QueuedConnection);
            }
            m_TestAlsaRunning = false;
            snd_pcm_close(pcm);
            QMetaObject::invokeMethod(this, [this, generation] { resetTestMic(generation); }, Qt::QueuedConnection);
        });
    }
    catch (const std::system_error& e) {
        // std::thread throws when the system cannot create a thread. The flag is taken back, so
        // the next start does not believe a capture is running.
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Sonobus: ALSA thread start failed: %s", e.what());
        m_TestAlsaRunning = false;
        snd_pcm_close(pcm);
        return false;
    }
    return true;
}

void SonobusManager::stopAlsaTestMic()
{
    // The loop sees the flag after its current read or wait, so the join normally takes no longer
    // than about 100 ms. The capture thread must not call this itself, as it would be joining
    // itself.
    m_TestAlsaRunning = false;
    if (m_TestAlsaThread.joinable()) {
        m_TestAlsaThread.join();
    }
}

void SonobusManager::stopTestMic()
{
    onManagerThread([this] {
        stopAlsaTestMic();
        // Whatever the stopped capture still has queued belongs to an older test.
        ++m_TestGeneration;
        if (m_TestAudioSource != nullptr) {
            m_TestAudioSource->stop();
            // Deletion waits for the event loop, so a handler of the source still on the call
            // stack does not return into a deleted object.
            m_TestAudioSource->deleteLater();
            m_TestAudioSource = nullptr;
        }
        m_TestAudioStream = nullptr;
        setTestMicActive(false);
        setTestMicLevel(0);
    });
}
