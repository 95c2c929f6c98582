#pragma once

// The microphone of a stream through SonoBus, an outside audio program: finding the program and
// checking that it is a build with the one-way microphone role, listing its inputs, running one
// instance as the microphone of a stream (muted and unmuted through a control file), opening
// SonoBus's own window and testing the local microphone with a level meter.
//
// One manager per process (get), living on the application thread with both of its QProcess
// objects. The session's calls (startHeadlessForSession, setSessionMicMute, stopHeadless) and
// the window and test operations may come from any thread: they run on the manager's thread as
// blocking queued calls, so the caller may rely on the instance having started or stopped when
// the call returns. The application thread must therefore keep processing events while another
// thread waits in one of them.

#include <QAudioFormat>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <atomic>
#include <thread>

class NvComputer;
class QAudioSource;
class QIODevice;

class SonobusManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList inputDevices READ inputDevices NOTIFY inputDevicesChanged)
    Q_PROPERTY(QString defaultInputName READ defaultInputName NOTIFY defaultInputNameChanged)
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    Q_PROPERTY(bool testMicActive READ testMicActive NOTIFY testMicActiveChanged)
    Q_PROPERTY(double testMicLevel READ testMicLevel NOTIFY testMicLevelChanged)

public:
    // The text a usable SonoBus executable carries, and the name of the variable that gives the
    // session instance its role.
    static constexpr char k_MicRoleMarker[] = "KVT_SONOBUS_MIC_ROLE_V1";
    // A machine has a few inputs; more names than this are another program's flood, and a
    // list this long is the most the settings' box can still show at once.
    static constexpr int k_MaxInputDevices = 256;

    // Creates the manager on the application thread on first use; the same object afterwards.
    static SonobusManager* get();

    QStringList inputDevices() const { return m_InputDevices; }
    QString defaultInputName() const { return m_DefaultInputName; }
    bool available() const { return m_Available; }
    bool testMicActive() const { return m_TestMicActive; }
    double testMicLevel() const { return m_TestMicLevel; }

    // Path of the SonoBus executable, or empty; updates available. A found path stays cached.
    QString resolveExecutable();
    // The first SonoBus executable beside the program (appDir) or in an absolute entry of the
    // PATH text; relative entries (the current folder among them) are never searched.
    static QString findExecutable(const QString& appDir, const QString& pathVariable);
    // Whether the executable contains the microphone-role marker.
    static bool supportsManagedMicRole(const QString& executablePath);
    // The listed SonoBus input that a preferred name stands for, or empty.
    QString resolveSonobusInput(const QString& selected) const;
    // The inputs in the output of SonoBus's input listing.
    static QStringList parseInputDevices(const QString& output);
    // Runs the listing on the caller's thread and applies it (blocks for as long as it runs).
    void refreshInputDevicesNow();

    // The session microphone. The host record is read under its lock.
    bool startHeadlessForSession(const NvComputer& computer, const QString& preferredInput);
    bool setSessionMicMute(bool muted);
    void stopHeadless();
    void stopUi();

    // Keeps both process objects on the manager's thread.
    void ensureProcessThreads();

    // Whether an address text is a private IP literal (host names are not).
    static bool isPrivateAddress(const QString& host);
    // The group name and password derived from the host's pinned and the client's certificate.
    static bool deriveCredentials(const NvComputer& computer, QString& group, QString& password);
    // The RMS of a block of samples, all channels together, normalised to at most 1.
    static double computeTestMicRmsS16(const qint16* samples, qsizetype count);
    static double computeTestMicLevel(const QByteArray& data, const QAudioFormat& format);
    // The displayed level after a block of level L: max(0.8 x D, L).
    static double smoothedLevel(double displayed, double blockLevel);

    // Where the public connection server is, and the ports of both servers.
    static QString publicServerHost();
    static constexpr int k_DefaultServerPort = 10999;
    static constexpr int k_PublicServerPort = 10998;

    // The session instance's process id, 0 when none runs (tests and diagnostics).
    qint64 headlessProcessId() const;
    QString sessionControlFilePath() const { return m_SessionControlFilePath; }

    // Lists the inputs in the background; the properties follow when the listing ends.
    Q_INVOKABLE void refreshInputDevices();
    Q_INVOKABLE bool openUi();
    Q_INVOKABLE bool openUiForInput(const QString& inputDevice);
    Q_INVOKABLE bool startTestMic(const QString& inputDevice);
    Q_INVOKABLE void stopTestMic();

signals:
    void inputDevicesChanged();
    void defaultInputNameChanged();
    void availableChanged();
    void testMicActiveChanged();
    void testMicLevelChanged();
    // The session instance was stopped or ended on its own; its control file is gone.
    void headlessSessionEnded();

private:
    SonobusManager();
    ~SonobusManager() override;

    // Calls f on the manager's thread, waiting for it when called from another thread.
    template <typename F>
    auto onManagerThread(F&& f);

    void applyInputListing(const QStringList& listed);
    bool startHeadlessInternal(const QString& executable, const QStringList& arguments);
    void clearActiveSession();
    void onHeadlessFinished(int generation, int exitCode, QProcess::ExitStatus status);
    void readHeadlessOutput();
    // Logs what an instance printed a line at a time, as "prefix: line"; line holds the line so
    // far, and skipping whether the rest of an over-long one is being dropped.
    static void logOutputLines(QProcess* process, QString& line, bool& skipping, const char* prefix);

    bool startUiInternal(const QString& executable, const QStringList& arguments);
    static bool signalShowProcess(qint64 processId);
    bool startAlsaTestMic(const QString& inputDevice);
    void stopAlsaTestMic();
    void applyTestLevel(unsigned generation, double blockLevel);
    void resetTestMic(unsigned generation);
    void setTestMicActive(bool active);
    void setTestMicLevel(double level);

    QStringList m_InputDevices;
    QStringList m_SonobusInputDevices;
    QString m_DefaultInputName;
    QString m_ExecutablePath;
    bool m_Available = false;
    QProcess* m_HeadlessProcess = nullptr;
    QProcess* m_UiProcess = nullptr;
    // The session's output line so far, and whether the rest of an over-long line is dropped.
    QString m_HeadlessOutputBuffer;
    bool m_HeadlessOutputSkipping = false;
    // The same for the window instance.
    QString m_UiOutputBuffer;
    bool m_UiOutputSkipping = false;
    int m_HeadlessGeneration = 0;
    std::thread m_TestAlsaThread;
    std::atomic<bool> m_TestAlsaRunning { false };
    QString m_SessionControlFilePath;
    bool m_TestMicActive = false;
    double m_TestMicLevel = 0;
    QAudioSource* m_TestAudioSource = nullptr;
    QIODevice* m_TestAudioStream = nullptr;
    QAudioFormat m_TestAudioFormat;

    // A restarted test drops the late results of the one before.
    unsigned m_TestGeneration = 0;
    // Only the newest background listing is applied.
    unsigned m_ListingGeneration = 0;
    // Set when the application quits: a running listing gives up.
    std::atomic<bool> m_Quitting { false };
    // The quit handler is connected once an application object exists.
    std::atomic<bool> m_QuitHooked { false };
};

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <type_traits>

template <typename F>
auto SonobusManager::onManagerThread(F&& f)
{
    using Result = std::invoke_result_t<F>;
    if (QThread::currentThread() == thread()) {
        return f();
    }
    if constexpr (std::is_void_v<Result>) {
        QMetaObject::invokeMethod(this, std::forward<F>(f), Qt::BlockingQueuedConnection);
    }
    else {
        Result result {};
        QMetaObject::invokeMethod(this, [&] { result = f(); }, Qt::BlockingQueuedConnection);
        return result;
    }
}
