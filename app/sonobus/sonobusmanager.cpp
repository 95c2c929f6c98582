// The manager itself: creation on the application thread, finding and checking the SonoBus
// executable, and listing and matching its inputs.
#include "sonobus/sonobusmanager.h"

#include "service/corvantisapihelpers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QSet>
#include <QThreadPool>

#include <SDL_log.h>

#include <algorithm>

namespace {

constexpr qint64 k_MarkerBlockBytes = 65536;
// 256 MiB, which is 4096 full blocks; the scan for the marker gives up there, so a huge file
// cannot hold the caller for long.
constexpr qint64 k_MarkerScanLimitBytes = 268435456;
constexpr int k_ListStartMs = 2000;
// A run that hangs costs this plus the wait after the kill, 11999 + 1000 = 12999 ms, and
// listSonobusInputs may do two runs: about 26 s.
constexpr qint64 k_ListCollectMs = 11999;
// Also sets how soon quitting is noticed: one round of the loop can wait twice, so up to about 400
// ms.
constexpr int k_ListWaitMs = 200;
constexpr int k_ListKillWaitMs = 1000;
constexpr int k_MaxInputLineLength = 256;
// A listing is a few lines; output beyond this is another program's flood, not read.
constexpr qsizetype k_MaxListingBytes = 1048576;
// A line of an instance's output longer than this is logged cut and its rest dropped: output
// without line feeds must not pile up.
constexpr qsizetype k_MaxOutputLineChars = 2048;

// Set only in get() and not deleted here, so pool tasks may keep using the object.
SonobusManager* s_Manager = nullptr;

// Recognises warnings by how the trimmed line begins, with letter case. The parser drops these
// before it looks for a section heading, so a warning cannot open a section.
bool isSonobusWarningLine(const QString& line)
{
    static const char* const prefixes[] = { "Cannot connect to server socket", "Cannot connect to server request channel",
                                            "jack server is not running", "JackShmReadWritePtr", "aoo_client:" };
    return std::any_of(std::begin(prefixes), std::end(prefixes),
                       [&](const char* prefix) { return line.startsWith(QLatin1String(prefix)); });
}

// Tells log output mixed into the listing from input names. A source location such as "pcm.c:2664"
// anywhere in the line is enough, as is a known prefix or more than 256 characters. An input whose
// own name began with "Cannot " would be dropped too.
bool isDiagnosticLine(const QString& line)
{
    // Compiled once. Initialisation of a local static is thread-safe, which matters because
    // listings are parsed on pool threads.
    static const QRegularExpression sourceLocation(QStringLiteral("\\.(c|cpp|h|hpp|cxx|cc):\\d+"));
    static const char* const prefixes[] = { "ALSA lib", "jackd", "Cannot ", "pcm.", "snd_pcm" };
    return line == QLatin1String("(none)") || line.contains(sourceLocation) || line.length() > k_MaxInputLineLength ||
        std::any_of(std::begin(prefixes), std::end(prefixes),
                    [&](const char* prefix) { return line.startsWith(QLatin1String(prefix)); });
}

// Only the bare word counts, in any letter case and with spaces around it ignored: " Default "
// matches, "Default Mic" does not. Gives the first match, or -1.
int findDeviceIndex(const QStringList& devices)
{
    for (int i = 0; i < devices.size(); i++) {
        if (devices[i].trimmed().compare(QLatin1String("default"), Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

// One run of the lister: merged output, given up after about 12 s (or when quitting), or once
// it has printed more than a listing holds (the lines that fit are still read).
QStringList listInputs(const QString& program, const QStringList& arguments, const std::atomic<bool>& quitting)
{
    // Created and used on the same thread. The waitFor calls below drive it, so a pool thread
    // without an event loop will do.
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(k_ListStartMs)) {
        return {};
    }
    QByteArray output;
    const auto collect = [&process, &output] {
        // Asks for at most one byte more than the limit, which is how an overflow shows. With
        // 1000000 bytes held it reads up to 48577; reaching 1048577 makes the result false.
        output += process.read(k_MaxListingBytes + 1 - output.size());
        return output.size() <= k_MaxListingBytes;
    };
    QElapsedTimer timer;
    timer.start();
    bool fits = true;
    while (fits && process.state() == QProcess::Running && timer.elapsed() <= k_ListCollectMs && !quitting) {
        if (!process.waitForReadyRead(k_ListWaitMs) && process.state() == QProcess::Running) {
            // Output closed but the program goes on: wait without spinning.
            process.waitForFinished(k_ListWaitMs);
        }
        fits = collect();
    }
    // Reached with the program still running after a flood, the time limit or quitting.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(k_ListKillWaitMs);
    }
    // Picks up what arrived between the last read and the end of the program; a quick listing may
    // be entirely here. After a flood nothing more is read.
    if (fits) {
        fits = collect();
    }
    // When there is no line feed at all, lastIndexOf gives -1 and the text is cut to nothing.
    if (!fits) {
        // A line cut by the limit is no input name.
        output.truncate(output.lastIndexOf('\n') + 1);
    }
    if (output.isEmpty()) {
        return {};
    }
    QString text = QString::fromLocal8Bit(output);
    text.remove(QChar(0));
    return SonobusManager::parseInputDevices(text);
}

QStringList listSonobusInputs(const QString& executable, const std::atomic<bool>& quitting)
{
    if (executable.isEmpty()) {
        return {};
    }
    QStringList listed = listInputs(executable, { QStringLiteral("--list-inputs"), QStringLiteral("--no-ui") }, quitting);
    // An empty list covers a failed start, no output and output without any input name alike; each
    // leads to a second try without --no-ui. When quitting, that second run is killed without
    // entering its read loop.
    if (listed.isEmpty()) {
        listed = listInputs(executable, { QStringLiteral("--list-inputs") }, quitting);
    }
    return listed;
}

} // namespace

// Creates the manager on first use and repairs its thread on later calls. A manager made before
// the application object exists lives on the thread that made it and is moved once there is an
// application; moveToThread has to be called from the object's current thread, so that later call
// belongs on the same one.
SonobusManager* SonobusManager::get()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (s_Manager == nullptr) {
        if (app != nullptr && QThread::currentThread() != app->thread()) {
            // Blocking, since s_Manager is used right after. Two threads may both find it null and
            // queue this; the check inside lets the first create the object and the second find
            // it.
            QMetaObject::invokeMethod(app, [] {
                if (s_Manager == nullptr) {
                    s_Manager = new SonobusManager();
                }
            }, Qt::BlockingQueuedConnection);
        }
        else {
            s_Manager = new SonobusManager();
        }
    }
    if (app != nullptr && s_Manager->thread() != app->thread()) {
        s_Manager->moveToThread(app->thread());
    }
    s_Manager->ensureProcessThreads();
    // exchange gives the old value, so of several threads only one connects the handler. Without
    // an application it is not reached, leaving the flag clear for a later call.
    if (app != nullptr && !s_Manager->m_QuitHooked.exchange(true)) {
        // No SonoBus instance and no capture outlives the application.
        connect(app, &QCoreApplication::aboutToQuit, s_Manager, [] {
            // Set before the stops so that a listing on a pool thread gives up early. The
            // application's destructor waits for the global pool, and a hanging lister would
            // otherwise hold up the exit.
            s_Manager->m_Quitting = true;
            s_Manager->stopHeadless();
            s_Manager->stopUi();
            s_Manager->stopTestMic();
        });
    }
    return s_Manager;
}

SonobusManager::SonobusManager()
{
    // Both processes become children of the manager, so moving the manager to another thread takes
    // them along.
    m_HeadlessProcess = new QProcess();
    m_HeadlessProcess->setParent(this);
    m_UiProcess = new QProcess();
    m_UiProcess->setParent(this);

    connect(m_HeadlessProcess, &QProcess::readyReadStandardOutput, this, &SonobusManager::readHeadlessOutput);
    // Read as it comes: unread, the window's output would stay buffered for as long as it runs.
    connect(m_UiProcess, &QProcess::readyReadStandardOutput, this,
            [this] { logOutputLines(m_UiProcess, m_UiOutputBuffer, m_UiOutputSkipping, "Sonobus UI"); });
    connect(m_HeadlessProcess, &QProcess::errorOccurred, this, [](QProcess::ProcessError error) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Sonobus: session process error %s",
                    QMetaEnum::fromType<QProcess::ProcessError>().valueToKey(error));
    });

}

// Output comes in pieces that need not end at a line feed, so the unfinished line stays in the
// caller's buffer between calls: "mic re" logs nothing, and a following "ady" with a line feed
// logs "mic ready". Each process needs its own buffer and flag, or their lines would mix.
void SonobusManager::logOutputLines(QProcess* process, QString& line, bool& skipping, const char* prefix)
{
    QString text = QString::fromLocal8Bit(process->readAll());
    text.remove(QChar(0));
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        const QStringView piece = QStringView(text).mid(start, end < 0 ? text.size() - start : end - start);
        if (!skipping) {
            // Takes at most one character beyond the limit: with 2000 held, up to 49 more. A line
            // of exactly 2048 therefore stays whole, while 2049 marks it as too long.
            line += piece.left(k_MaxOutputLineChars + 1 - line.size());
            if (line.size() > k_MaxOutputLineChars) {
                line.truncate(k_MaxOutputLineChars);
                SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%s: %s (line cut)", prefix, qUtf8Printable(line.trimmed()));
                line.clear();
                skipping = true;
            }
        }
        // The line is not finished; what was gathered waits for the next call.
        if (end < 0) {
            break;
        }
        // For a line already logged as cut, the buffer is empty here, so it is not logged again;
        // its line feed ends the skipping.
        const QString done = line.trimmed();
        if (!done.isEmpty()) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%s: %s", prefix, qUtf8Printable(done));
        }
        line.clear();
        skipping = false;
        start = end + 1;
    }
}

SonobusManager::~SonobusManager()
{
    // A std::thread that is still joinable when destroyed terminates the program, so the capture
    // is stopped before the members go.
    stopAlsaTestMic();
}

void SonobusManager::ensureProcessThreads()
{
    onManagerThread([this] {
        const struct {
            QProcess* process;
            const char* warning;
        } processes[] = {
            { m_HeadlessProcess, "Sonobus: session process thread mismatch while running" },
            { m_UiProcess, "Sonobus: UI process thread mismatch while running" },
        };
        for (const auto& p : processes) {
            if (p.process->thread() == thread()) {
                continue;
            }
            // Only an idle process is moved. A running one has its notifications tied to its
            // present thread, so it is left there and the mismatch logged.
            if (p.process->state() == QProcess::NotRunning) {
                p.process->moveToThread(thread());
            }
            else {
                SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%s", p.warning);
            }
        }
    });
}

// Places beside the program win over PATH. For appDir "/usr/bin" the first candidate is
// "/usr/bin/../libexec/corvantis-client/sonobus", which lies under /usr/libexec.
QString SonobusManager::findExecutable(const QString& appDir, const QString& pathVariable)
{
    const QStringList besideProgram = { QDir(appDir).filePath(QStringLiteral("../libexec/corvantis-client/sonobus")),
                                        appDir + QStringLiteral("/sonobus"), appDir + QStringLiteral("/SonoBus") };
    for (const QString& candidate : besideProgram) {
        const QFileInfo info(candidate);
        // Directories often carry the execute bit too, so isFile is needed to pass over a folder
        // of that name.
        if (info.isFile() && info.isExecutable()) {
            return candidate;
        }
    }
    // Only absolute entries: an empty or relative one would run whatever the current folder holds.
    const QStringList entries = pathVariable.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // Names are the outer loop: "sonobus" in the last PATH entry is taken before "SonoBus" in the
    // first.
    for (const QString& name : { QStringLiteral("sonobus"), QStringLiteral("SonoBus") }) {
        for (const QString& entry : entries) {
            if (!QDir::isAbsolutePath(entry)) {
                continue;
            }
            const QString candidate = QDir(entry).filePath(name);
            const QFileInfo info(candidate);
            if (info.isFile() && info.isExecutable()) {
                return candidate;
            }
        }
    }
    return QString();
}

QString SonobusManager::resolveExecutable()
{
    // Only a found path is kept. While it is empty, each call searches again, so a SonoBus
    // installed while the client runs is picked up.
    if (m_ExecutablePath.isEmpty()) {
        m_ExecutablePath = findExecutable(QCoreApplication::applicationDirPath(), qEnvironmentVariable("PATH"));
    }
    const bool available = !m_ExecutablePath.isEmpty();
    if (available != m_Available) {
        m_Available = available;
        emit availableChanged();
    }
    return m_ExecutablePath;
}

// Reads the file in blocks and searches each together with the end of the one before, so memory
// use stays small whatever the file's size. A file that cannot be opened or read counts as not
// supporting the role.
bool SonobusManager::supportsManagedMicRole(const QString& executablePath)
{
    QFile file(executablePath);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray marker(k_MicRoleMarker);
    QByteArray tail;
    qint64 total = 0;
    for (;;) {
        if (file.atEnd() || total >= k_MarkerScanLimitBytes) {
            return false;
        }
        const QByteArray block = file.read(k_MarkerBlockBytes);
        // A read error gives an empty block without reaching the end of the file; going on would
        // loop forever.
        if (block.isEmpty()) {
            return false;
        }
        total += block.size();
        // The marker has 23 bytes, so 22 are carried over: if 10 of them end one block and 13
        // begin the next, this window holds all 23.
        const QByteArray window = tail + block;
        if (window.contains(marker)) {
            return true;
        }
        // A marker across two blocks is found in the next window.
        tail = window.right(marker.size() - 1);
    }
}

// Walks the lines with one piece of state, whether it is inside a section. A heading ends in a
// colon and contains both parentheses, as in "Inputs (ALSA):"; the lines after it are names until
// a blank line. Lines outside a section are ignored, so a listing without a heading gives nothing.
QStringList SonobusManager::parseInputDevices(const QString& output)
{
    QStringList inputs;
    QSet<QString> seen;
    bool inSection = false;
    for (const QString& piece : output.split(QLatin1Char('\n'))) {
        const QString line = piece.trimmed();
        if (line.isEmpty()) {
            inSection = false;
            continue;
        }
        if (isSonobusWarningLine(line)) {
            continue;
        }
        if (line.endsWith(QLatin1Char(':')) && line.contains(QLatin1Char('(')) && line.contains(QLatin1Char(')'))) {
            inSection = true;
            continue;
        }
        // A name with control characters is no input SonoBus lists, and could not be shown.
        const bool control = CorvantisApiHelpers::hasControlCharacter(line);
        if (!inSection || isDiagnosticLine(line) || control) {
            continue;
        }
        // Linear: a listing may hold a flood of names, and the first of each is kept in order.
        if (seen.contains(line)) {
            continue;
        }
        seen.insert(line);
        inputs.append(line);
        // Counts names accepted, not lines read, so skipped diagnostics do not use up the limit.
        if (inputs.size() >= k_MaxInputDevices) {
            break;
        }
    }
    return inputs;
}

// Tries the exact name, then the name without regard to case and outer spaces, then a partial
// match. With "USB Mic" and "USB Mic 2" listed, "usb mic" gives the first at the second step,
// while "Mic" fits both and gives nothing.
QString SonobusManager::resolveSonobusInput(const QString& selected) const
{
    if (selected.isEmpty()) {
        return QString();
    }
    if (m_SonobusInputDevices.contains(selected)) {
        return selected;
    }
    const QString wanted = selected.trimmed().toLower();
    for (const QString& input : m_SonobusInputDevices) {
        if (input.trimmed().toLower() == wanted) {
            return input;
        }
    }
    QStringList partial;
    for (const QString& input : m_SonobusInputDevices) {
        const QString listed = input.trimmed().toLower();
        // Works both ways: a stored "USB Mic (front)" finds a listed "USB Mic", and a stored "USB"
        // does as well.
        if (listed.contains(wanted) || wanted.contains(listed)) {
            partial.append(input);
        }
    }
    // Two or more partial matches give an empty result, since picking one could open the wrong
    // microphone.
    return partial.size() == 1 ? partial.first() : QString();
}

// The listing comes from parseInputDevices, which has removed the duplicates off this thread.
void SonobusManager::applyInputListing(const QStringList& listed)
{
    // Keeps the full list for resolveSonobusInput, while the list shown to the user lacks the
    // default entry. From "default" and "USB Mic", the user list holds "USB Mic" and the default
    // name is "default".
    m_SonobusInputDevices = listed;
    const int defaultIndex = findDeviceIndex(m_SonobusInputDevices);
    const QString defaultName = defaultIndex >= 0 ? m_SonobusInputDevices[defaultIndex] : QString();
    QStringList userList = m_SonobusInputDevices;
    if (defaultIndex >= 0) {
        userList.removeAt(defaultIndex);
    }
    // The signals are sent only on a change, so a repeated listing does not rebuild the view. A
    // listener of this one still reads the previous default name, which is updated below.
    if (userList != m_InputDevices) {
        m_InputDevices = userList;
        emit inputDevicesChanged();
    }
    if (defaultName != m_DefaultInputName) {
        m_DefaultInputName = defaultName;
        emit defaultInputNameChanged();
    }
}

void SonobusManager::refreshInputDevicesNow()
{
    // A background listing still running is older than this one.
    ++m_ListingGeneration;
    // Without an executable the listing is empty at once, and applying it clears the old inputs.
    applyInputListing(listSonobusInputs(resolveExecutable(), m_Quitting));
}

void SonobusManager::refreshInputDevices()
{
    // The listing may take seconds (a hanging program up to about 26): off the interface thread.
    const unsigned generation = ++m_ListingGeneration;
    // Resolved before the task starts, because it changes the cached path and may emit a signal;
    // the task gets only a copy of the path.
    const QString executable = resolveExecutable();
    if (executable.isEmpty()) {
        // The generation has already moved on, so an older listing that ends later cannot bring
        // the inputs back.
        applyInputListing({});
        return;
    }
    // The manager lives for the whole process, so the task may hold it.
    QThreadPool::globalInstance()->start([this, generation, executable] {
        const QStringList listed = listSonobusInputs(executable, m_Quitting);
        // Queued to the manager's thread, where the lists and the generation are used. If listings
        // 5 and 6 overlap and 5 ends last, its number no longer matches and its result is dropped.
        QMetaObject::invokeMethod(this, [this, generation, listed] {
            if (generation == m_ListingGeneration) {
                applyInputListing(listed);
            }
        }, Qt::QueuedConnection);
    });
}
