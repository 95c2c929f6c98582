/*
 * Turns the command line into an action, a host and changed streaming preferences, and ends the
 * process itself on help, version or bad input. GlobalCommandLineParser picks the action from the
 * words without judging options it does not know; the action parsers read the whole argument list
 * with their own options. Each builds a local CommandLineParser whose error path never returns, so
 * values used after a check have passed it. A pairing password may be asked for at the terminal,
 * with echo off and file-wide state that lets a signal handler undo this.
 */
#include "commandlineparser.h"

#include "logrouting.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

namespace {

// The range a stream runs well at; the preferences take custom rates up to theirs.
const int k_MinFps = StreamingPreferences::k_MinFps;
const int k_MaxFps = 480;
const int k_MinBitrateKbps = StreamingPreferences::k_MinBitrateKbps;
const int k_MaxBitrateKbps = StreamingPreferences::k_MaxBitrateKbps;
const int k_MinPacketSize = 1024;

const QString k_HostDescription = QStringLiteral("Host computer name, UUID, or IP address");

// While a password is read with echo off: the terminal and the settings to give it back, also
// when a signal ends the process at the prompt (Ctrl-C would otherwise leave the shell blind).
volatile sig_atomic_t s_QuietTerminalFd = -1;
// A signal handler receives nothing but the signal number, so what it needs lies in file-wide
// variables. There is one set of them, so no two QuietTerminal objects may be active at a time.
termios s_SavedTerminal {};
const int k_EndingSignals[] = { SIGINT, SIGTERM, SIGHUP, SIGQUIT };
// Slot i belongs to k_EndingSignals[i]; the handler, the constructor and the destructor rely on
// both arrays having the same order and length.
struct sigaction s_PreviousActions[sizeof(k_EndingSignals) / sizeof(k_EndingSignals[0])];

// Puts the terminal back, reinstalls the action the process had for this signal and raises it
// again, so the process ends, or a former handler runs, as it would have without the prompt. Code
// added here is limited to functions POSIX allows in signal handlers.
extern "C" void restoreTerminalAndEnd(int signal)
{
    const int fd = s_QuietTerminalFd;
    if (fd >= 0) {
        tcsetattr(fd, TCSANOW, &s_SavedTerminal);
    }
    for (size_t i = 0; i < sizeof(k_EndingSignals) / sizeof(k_EndingSignals[0]); i++) {
        if (k_EndingSignals[i] == signal) {
            sigaction(signal, &s_PreviousActions[i], nullptr);
        }
    }
    // Delivered once this handler returns, with the action the process had before.
    raise(signal);
}

// Echo off on fd while the object lives; signals that end the process give the terminal
// back first. Signals the process ignores stay ignored.
class QuietTerminal
{
public:
    // Leaves m_Fd at -1 when fd is no terminal or its settings cannot be read; the destructor then
    // has nothing to undo. Otherwise the order is fixed: settings saved, handlers installed,
    // descriptor published, echo turned off.
    explicit QuietTerminal(int fd)
    {
        if (!isatty(fd) || tcgetattr(fd, &s_SavedTerminal) != 0) {
            return;
        }
        for (size_t i = 0; i < sizeof(k_EndingSignals) / sizeof(k_EndingSignals[0]); i++) {
            struct sigaction current {};
            sigaction(k_EndingSignals[i], nullptr, &current);
            // Saved before the new handler goes in, since the handler reads this slot as soon as a
            // signal arrives. Ignored signals are saved too, so the destructor can restore every
            // slot without asking.
            s_PreviousActions[i] = current;
            // Under nohup, for example, SIGHUP is ignored. A handler would turn echo back on for
            // such a signal while the prompt goes on reading.
            if (current.sa_handler == SIG_IGN) {
                continue;
            }
            struct sigaction restore {};
            restore.sa_handler = restoreTerminalAndEnd;
            sigemptyset(&restore.sa_mask);
            sigaction(k_EndingSignals[i], &restore, nullptr);
        }
        termios quiet = s_SavedTerminal;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        // ECHONL still echoes the newline while ECHO is off, so Enter moves the cursor on although
        // the password stays hidden.
        quiet.c_lflag |= ECHONL;
        // Published before echo goes off: a signal between the two steps then merely restores
        // unchanged settings, whereas the other order could end the process with echo off.
        s_QuietTerminalFd = fd;
        // TCSAFLUSH also discards input typed but not yet read, so keys hit before the prompt do
        // not become part of the password.
        tcsetattr(fd, TCSAFLUSH, &quiet);
        m_Fd = fd;
    }

    ~QuietTerminal()
    {
        if (m_Fd < 0) {
            return;
        }
        // The terminal comes first, while the handlers still stand. Giving the former signal
        // actions back before it would leave a moment in which a signal ends the process with echo
        // still off.
        tcsetattr(m_Fd, TCSAFLUSH, &s_SavedTerminal);
        s_QuietTerminalFd = -1;
        for (size_t i = 0; i < sizeof(k_EndingSignals) / sizeof(k_EndingSignals[0]); i++) {
            sigaction(k_EndingSignals[i], &s_PreviousActions[i], nullptr);
        }
    }

    QuietTerminal(const QuietTerminal&) = delete;
    QuietTerminal& operator=(const QuietTerminal&) = delete;

    bool isTerminal() const { return m_Fd >= 0; }

private:
    int m_Fd = -1;
};

// Reads one line from the terminal with echo off. Without a controlling terminal the line comes
// from standard input (echo is turned off there too when it is a terminal).
QString readPasswordWithoutEcho(const QString& user)
{
    // /dev/tty reaches the controlling terminal even when standard input is redirected. ownFd
    // remembers whether the descriptor was opened here, since standard input must not be closed
    // below.
    int fd = open("/dev/tty", O_RDWR | O_CLOEXEC);
    const bool ownFd = fd >= 0;
    if (!ownFd) {
        fd = STDIN_FILENO;
    }

    const QByteArray prompt = QStringLiteral("Password for %1: ").arg(user).toLocal8Bit();
    const int promptFd = ownFd ? fd : STDERR_FILENO;

    QByteArray line;
    bool terminal;
    {
        // Echo goes off before the prompt shows, so nothing typed at the prompt is echoed.
        QuietTerminal quiet(fd);
        terminal = quiet.isTerminal();
        if (write(promptFd, prompt.constData(), prompt.size()) < 0) {
            // The prompt is a courtesy; the password can still be read.
        }
        // Read byte by byte, so nothing past the newline is taken from standard input. End of
        // input or a read error also ends the loop, and what came before counts as the password.
        // Carriage returns are dropped, so CR LF works like LF.
        char c;
        while (read(fd, &c, 1) == 1 && c != '\n') {
            if (c != '\r') {
                line.append(c);
            }
        }
    }

    if (!terminal && write(promptFd, "\n", 1) < 0) {
        // Only cosmetic.
    }
    if (ownFd) {
        close(fd);
    }

    const QString password = QString::fromLocal8Bit(line);
    line.fill('\0');
    return password;
}

// Digits of any script: the value is meant as a PIN, not a user name.
bool isAllDigits(const QString& text)
{
    for (const QChar c : text) {
        if (!c.isDigit()) {
            return false;
        }
    }
    return true;
}

// What a host accepts as a PIN: four of 0-9, no other script's digits.
bool isPin(const QString& text)
{
    if (text.size() != 4) {
        return false;
    }
    // QChar::isDigit() also takes the digits of other scripts, hence the direct comparison. Four
    // Arabic-Indic digits pass isAllDigits() but fail here, so they are reported as a bad PIN and
    // not taken for a user name.
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') {
            return false;
        }
    }
    return true;
}

}

namespace {

// Shared by PairCommandLineParser::parse and GlobalCommandLineParser::opensWindow, so both read
// --pin the same way.
void addPairOptions(CommandLineParser& parser)
{
    parser.setApplicationDescription(QStringLiteral("\nPair with the specified host."));
    parser.addPositionalArgument(QStringLiteral("pair"), QStringLiteral("pair host"));
    parser.addPositionalArgument(QStringLiteral("host"), k_HostDescription, QStringLiteral("<host>"));
    parser.addValueOption(QStringLiteral("pin"), QStringLiteral("4 digit pairing PIN"));
}

}

CommandLineParser::CommandLineParser()
{
    // Makes -pin mean the same as --pin instead of the bundled letters p, i and n.
    // maskPasswordArguments looks for both spellings for this reason.
    setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    addHelpOption();
    addVersionOption();
}

void CommandLineParser::addFlagOption(const QString& name, const QString& description)
{
    addOption(QCommandLineOption(name, QStringLiteral("Use %1.").arg(description)));
}

void CommandLineParser::addValueOption(const QString& name, const QString& description)
{
    addOption(QCommandLineOption(name, QStringLiteral("Specify %1 to use.").arg(description), name));
}

void CommandLineParser::addToggleOption(const QString& name, const QString& description)
{
    addOption(QCommandLineOption(name, QStringLiteral("Use %1.").arg(description)));
    addOption(QCommandLineOption(QStringLiteral("no-") + name, QStringLiteral("Do not use %1.").arg(description)));
}

void CommandLineParser::addChoiceOption(const QString& name, const QString& description, const QStringList& choices)
{
    addOption(QCommandLineOption(name, QStringLiteral("Select %1: %2.").arg(description, choices.join('/')), name));
    // Kept for getChoiceOptionValue(), which checks against this list; an option read there must
    // have been added through here.
    m_Choices[name] = choices;
}

// Reads a whole decimal number or ends the process. Text such as 60fps, an empty value and a
// number beyond the int range all fail in toInt(); narrower ranges are the caller's to check.
int CommandLineParser::getIntOption(const QString& name)
{
    const QString text = value(name);
    bool ok = false;
    const int number = text.toInt(&ok, 10);
    if (!ok) {
        showError(QStringLiteral("Invalid %1 value: %2").arg(name, text));
    }
    return number;
}

void CommandLineParser::getResolutionOptionValue(const QString& name, int& width, int& height)
{
    static const QRegularExpression format(QStringLiteral("^(\\d+)[xX](\\d+)$"));
    const QString text = value(name);
    const QRegularExpressionMatch match = format.match(text);
    if (!match.hasMatch()) {
        showError(QStringLiteral("Invalid %1 format: %2").arg(name, text));
    }
    // For 1920x1080 the groups hold 1920 and 1080. The pattern limits the form but not the size:
    // toInt() gives 0 for a number too large for int, so the caller has to check the range.
    width = match.captured(1).toInt();
    height = match.captured(2).toInt();
}

// Accepts any letter case and returns the value as typed, so a later lookup has to ignore case
// too, as choiceValue() does.
QString CommandLineParser::getChoiceOptionValue(const QString& name)
{
    const QString text = value(name);
    if (!m_Choices[name].contains(text, Qt::CaseInsensitive)) {
        showError(QStringLiteral("Invalid %1 choice: %2").arg(name, text));
    }
    return text;
}

bool CommandLineParser::getToggleOptionValue(const QString& name, bool defaultValue) const
{
    // optionNames() lists the options in the order given, repeats included, so the higher last
    // index is the later one. With --vsync --no-vsync the indices are 0 and 1 and the result is
    // false; with --no-vsync alone they are -1 and 0, also false.
    const QStringList given = optionNames();
    const qsizetype on = given.lastIndexOf(name);
    const qsizetype off = given.lastIndexOf(QStringLiteral("no-") + name);
    if (on < 0 && off < 0) {
        return defaultValue;
    }
    return on > off;
}

void CommandLineParser::parseOrFail(const QStringList& arguments)
{
    if (!parse(arguments)) {
        // Unknown options make the facility fail too; they get their own message.
        handleUnknownOptions();
        showError(errorText());
    }
}

// Help wins when both options are given. The action parsers call this before they complain about a
// missing host, so quit --help needs no host.
void CommandLineParser::handleHelpAndVersionOptions()
{
    if (isSet(QStringLiteral("help"))) {
        showMessage(helpText(), Info);
        exitProcess(0);
    }
    if (isSet(QStringLiteral("version"))) {
        showMessage(QStringLiteral("%1 %2").arg(QCoreApplication::applicationName(),
                                                QCoreApplication::applicationVersion()),
                    Info);
        exitProcess(0);
    }
}

void CommandLineParser::handleUnknownOptions()
{
    if (!unknownOptionNames().isEmpty()) {
        showError(QStringLiteral("Unknown options: %1").arg(unknownOptionNames().join(QStringLiteral(", "))));
    }
}

void CommandLineParser::showMessage(QString text, MessageType type)
{
    if (!text.endsWith('\n')) {
        text += '\n';
    }
    FILE* stream = type == Info ? stdout : stderr;
    fputs(text.toLocal8Bit().constData(), stream);
    fflush(stream);
}

// Puts the help text under the message and ends the process with status 1. Callers count on its
// not returning: they go on without a return or an else after it.
void CommandLineParser::showError(const QString& text)
{
    showMessage(text + QStringLiteral("\n\n") + helpText(), Error);
    exitProcess(1);
}

void CommandLineParser::exitProcess(int status)
{
    // exit() does not unwind the stack, so objects local to the callers are not destroyed;
    // whatever must be finished before the end has to be done here.
    fflush(stdout);
    fflush(stderr);
    LogRouting::drain();
    ::exit(status);
}

// With no positional word, help, version and unknown options are settled here. With one, they are
// left to the action's own parser, so stream --help gives the stream help.
GlobalCommandLineParser::ParseResult GlobalCommandLineParser::parse(const QStringList& args)
{
    CommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("\nStarts Corvantis Client normally if no arguments are given.\n"
                       "\n"
                       "Available actions:\n"
                       "  list            List the available apps on a host\n"
                       "  quit            Quit the currently running app\n"
                       "  stream          Start streaming an app\n"
                       "  pair            Pair a new host\n"
                       "\n"
                       "See '%1 <action> --help' for help of specific action.")
            .arg(args.isEmpty() ? QString() : QFileInfo(args.first()).completeBaseName()));
    parser.addPositionalArgument(QStringLiteral("action"), QStringLiteral("Action to execute"),
                                 QStringLiteral("<action>"));

    // The actions' own options are unknown here; their parsers judge them.
    parser.parse(args);

    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty()) {
        parser.handleHelpAndVersionOptions();
        parser.handleUnknownOptions();
        return NormalStartRequested;
    }

    // The first word that names an action wins, in any letter case. The value of an option unknown
    // here counts as a positional word: in --resolution 1280x720 stream pc the list begins with
    // 1280x720, which is skipped, and stream is found next.
    for (const QString& word : positional) {
        const QString action = word.toLower();
        if (action == QLatin1String("quit")) {
            return QuitRequested;
        }
        if (action == QLatin1String("stream")) {
            return StreamRequested;
        }
        if (action == QLatin1String("pair")) {
            return PairRequested;
        }
        if (action == QLatin1String("list")) {
            return ListRequested;
        }
    }
    parser.showError(QStringLiteral("Invalid action"));
}

// Decides from the arguments alone, without printing or ending the process. Help, version, list
// and pair with a PIN give false; no action or an unknown one counts as true.
bool GlobalCommandLineParser::opensWindow(const QStringList& args)
{
    CommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("action"), QString());
    parser.parse(args);
    // An action's value option that takes "--help" as its value refuses it (or, --pin, asks for
    // a password and pairs headless): no window either way.
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("version"))) {
        return false;
    }
    for (const QString& word : parser.positionalArguments()) {
        const QString action = word.toLower();
        if (action == QLatin1String("list")) {
            return false;
        }
        if (action == QLatin1String("pair")) {
            // The parser above does not know --pin and cannot give its value, so a second one with
            // the pair options reads it. For pair pc --pin 1234 the result is false, for pair pc
            // it is true.
            CommandLineParser pairParser;
            addPairOptions(pairParser);
            pairParser.parse(args);
            return pairParser.value(QStringLiteral("pin")).isEmpty();
        }
        // Returning at the first action keeps later words from being taken for one: in stream pc
        // list, list is the app.
        if (action == QLatin1String("quit") || action == QLatin1String("stream")) {
            return true;
        }
    }
    return true;
}

void QuitCommandLineParser::parse(const QStringList& args)
{
    CommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("\nQuit the currently running app on the given host."));
    parser.addPositionalArgument(QStringLiteral("quit"), QStringLiteral("quit running app"));
    parser.addPositionalArgument(QStringLiteral("host"), k_HostDescription, QStringLiteral("<host>"));

    parser.parseOrFail(args);
    parser.handleUnknownOptions();
    parser.handleHelpAndVersionOptions();

    const QStringList positional = parser.positionalArguments();
    if (positional.size() < 2) {
        parser.showError(QStringLiteral("Host not provided"));
    }
    // Index 0 is the action word, index 1 the host; a missing host has ended the process above.
    m_Host = positional.at(1);
}

bool PairCommandLineParser::hasCredentials(const QString& pin)
{
    return !pin.isEmpty() && pin.contains(':');
}

QString PairCommandLineParser::displayPin(const QString& pin)
{
    // Masks the whole text, user name included: user:secret becomes ****, while 1234 comes back
    // unchanged.
    return hasCredentials(pin) ? QStringLiteral("****") : pin;
}

void PairCommandLineParser::parse(const QStringList& args)
{
    CommandLineParser parser;
    addPairOptions(parser);

    parser.parseOrFail(args);
    parser.handleUnknownOptions();
    parser.handleHelpAndVersionOptions();

    const QStringList positional = parser.positionalArguments();
    if (positional.size() < 2) {
        parser.showError(QStringLiteral("Host not provided"));
    }
    m_Host = positional.at(1);

    QString pin = parser.value(QStringLiteral("pin"));
    if (!pin.isEmpty()) {
        QString user;
        // The first colon must also be the last character. So admin: asks for a password, while
        // admin:a: already carries one, a:, and is kept as typed.
        if (pin.endsWith(':') && pin.indexOf(':') == pin.size() - 1) {
            user = pin.left(pin.size() - 1);
        } else if (!pin.contains(':') && !isAllDigits(pin)) {
            // No colon and not all digits, so admin alone is a user name. The next branch refuses
            // all-digit texts such as 12345; 1234 and admin:secret match none of the three and
            // stay as they are.
            user = pin;
        } else if (!pin.contains(':') && !isPin(pin)) {
            parser.showError(QStringLiteral("PIN must be 4 digits"));
        }

        if (!user.isEmpty()) {
            // A password typed on the command line stays in the shell history and the process
            // list; asking for it keeps it out of both.
            const QString password = readPasswordWithoutEcho(user);
            // Input that ends before anything was typed arrives here as an empty text too.
            if (password.isEmpty()) {
                parser.showError(QStringLiteral("Password not provided"));
            }
            pin = user + ':' + password;
        }
    }
    m_PredefinedPin = pin;
}

void ListCommandLineParser::parse(const QStringList& args)
{
    CommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("\nList the available apps on the given host."));
    parser.addPositionalArgument(QStringLiteral("list"), QStringLiteral("list available apps"));
    parser.addPositionalArgument(QStringLiteral("host"), k_HostDescription, QStringLiteral("<host>"));
    parser.addFlagOption(QStringLiteral("csv"), QStringLiteral("Print as CSV with additional information"));
    parser.addFlagOption(QStringLiteral("verbose"), QStringLiteral("Displays additional information"));

    parser.parseOrFail(args);
    parser.handleUnknownOptions();
    m_PrintCSV = parser.isSet(QStringLiteral("csv"));
    m_Verbose = parser.isSet(QStringLiteral("verbose"));
    parser.handleHelpAndVersionOptions();

    const QStringList positional = parser.positionalArguments();
    if (positional.size() < 2) {
        parser.showError(QStringLiteral("Host not provided"));
    }
    m_Host = positional.at(1);
}

StreamCommandLineParser::StreamCommandLineParser()
{
    // The keys serve twice: parse() offers them as the allowed choices and looks the typed value
    // up among them. QMap sorts by key, so the help text shows borderless/fullscreen/windowed, not
    // the order written here.
    m_WindowModeMap = {
        { QStringLiteral("fullscreen"), StreamingPreferences::WM_FULLSCREEN },
        { QStringLiteral("windowed"), StreamingPreferences::WM_WINDOWED },
        { QStringLiteral("borderless"), StreamingPreferences::WM_FULLSCREEN_DESKTOP },
    };
    m_AudioConfigMap = {
        { QStringLiteral("stereo"), StreamingPreferences::AC_STEREO },
        { QStringLiteral("5.1-surround"), StreamingPreferences::AC_51_SURROUND },
        { QStringLiteral("7.1-surround"), StreamingPreferences::AC_71_SURROUND },
    };
    m_VideoCodecMap = {
        { QStringLiteral("auto"), StreamingPreferences::VCC_AUTO },
        { QStringLiteral("H.264"), StreamingPreferences::VCC_FORCE_H264 },
        { QStringLiteral("HEVC"), StreamingPreferences::VCC_FORCE_HEVC },
        { QStringLiteral("AV1"), StreamingPreferences::VCC_FORCE_AV1 },
    };
    m_VideoDecoderMap = {
        { QStringLiteral("auto"), StreamingPreferences::VDS_AUTO },
        { QStringLiteral("software"), StreamingPreferences::VDS_FORCE_SOFTWARE },
        { QStringLiteral("hardware"), StreamingPreferences::VDS_FORCE_HARDWARE },
    };
    m_CaptureSysKeysModeMap = {
        { QStringLiteral("never"), StreamingPreferences::CSK_OFF },
        { QStringLiteral("fullscreen"), StreamingPreferences::CSK_FULLSCREEN },
        { QStringLiteral("always"), StreamingPreferences::CSK_ALWAYS },
    };
}

namespace {

// One on/off preference and its option. parse() walks the table twice, first to declare the
// options and later to store the results, so another switch of this kind needs just a row.
struct Toggle
{
    const char* name;
    const char* description;
    bool StreamingPreferences::*field;
    // True when the option states the opposite of the field, as touchscreen-trackpad does for
    // absoluteTouchMode.
    bool inverted;
};

const Toggle k_Toggles[] = {
    { "multi-controller", "multiple controller support", &StreamingPreferences::multiController, false },
    { "quit-after", "quit app after session", &StreamingPreferences::quitAppAfter, false },
    { "absolute-mouse", "remote desktop optimized mouse control", &StreamingPreferences::absoluteMouseMode, false },
    { "mouse-buttons-swap", "left and right mouse buttons swap", &StreamingPreferences::swapMouseButtons, false },
    { "touchscreen-trackpad", "touchscreen in trackpad mode", &StreamingPreferences::absoluteTouchMode, true },
    { "game-optimization", "game optimizations", &StreamingPreferences::gameOptimizations, false },
    { "audio-on-host", "audio on host PC", &StreamingPreferences::playAudioOnHost, false },
    { "frame-pacing", "frame pacing", &StreamingPreferences::framePacing, false },
    { "mute-on-focus-loss", "mute audio when Corvantis Client window loses focus", &StreamingPreferences::muteOnFocusLoss, false },
    { "background-gamepad", "background gamepad input", &StreamingPreferences::backgroundGamepad, false },
    { "reverse-scroll-direction", "inverted scroll direction", &StreamingPreferences::reverseScrollDirection, false },
    { "swap-gamepad-buttons", "swap A/B and X/Y gamepad buttons (Nintendo-style)", &StreamingPreferences::swapFaceButtons, false },
    { "keep-awake", "prevent display sleep while streaming", &StreamingPreferences::keepAwake, false },
    { "performance-overlay", "show performance overlay", &StreamingPreferences::showPerformanceOverlay, false },
    { "usage-overlay", "show daily usage overlay", &StreamingPreferences::showUsageOverlay, false },
    { "hdr", "HDR streaming", &StreamingPreferences::enableHdr, false },
    { "yuv444", "YUV 4:4:4 sampling, if supported", &StreamingPreferences::enableYUV444, false },
};

// Finds the entry for a text that getChoiceOptionValue() has accepted, ignoring case as that check
// does, so hevc finds HEVC. A plain QMap lookup would compare exactly and miss it.
template <typename T>
T choiceValue(const QMap<QString, T>& map, const QString& given)
{
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (it.key().compare(given, Qt::CaseInsensitive) == 0) {
            return it.value();
        }
    }
    // Not reached for a checked value, since the allowed choices are the keys of the same map.
    return map.first();
}

}

// Writes options straight into preferences, whose present values serve as the defaults. An error
// ends the process part-way, with earlier options already stored in the object.
void StreamCommandLineParser::parse(const QStringList& args, StreamingPreferences* preferences)
{
    CommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("\nStarts directly streaming a given app."));
    parser.addPositionalArgument(QStringLiteral("stream"), QStringLiteral("Start stream"));
    parser.addPositionalArgument(QStringLiteral("host"), k_HostDescription, QStringLiteral("<host>"));
    parser.addPositionalArgument(QStringLiteral("app"), QStringLiteral("App to stream"), QStringLiteral("\"<app>\""));

    parser.addFlagOption(QStringLiteral("720"), QStringLiteral("1280x720 resolution"));
    parser.addFlagOption(QStringLiteral("1080"), QStringLiteral("1920x1080 resolution"));
    parser.addFlagOption(QStringLiteral("1440"), QStringLiteral("2560x1440 resolution"));
    parser.addFlagOption(QStringLiteral("4K"), QStringLiteral("3840x2160 resolution"));
    parser.addValueOption(QStringLiteral("resolution"), QStringLiteral("custom <width>x<height> resolution"));
    parser.addToggleOption(QStringLiteral("vsync"), QStringLiteral("V-Sync"));
    parser.addValueOption(QStringLiteral("fps"), QStringLiteral("FPS"));
    parser.addValueOption(QStringLiteral("bitrate"), QStringLiteral("bitrate in Kbps"));
    parser.addValueOption(QStringLiteral("packet-size"), QStringLiteral("video packet size"));
    parser.addChoiceOption(QStringLiteral("display-mode"), QStringLiteral("display mode"), m_WindowModeMap.keys());
    parser.addChoiceOption(QStringLiteral("audio-config"), QStringLiteral("audio config"), m_AudioConfigMap.keys());
    for (const Toggle& toggle : k_Toggles) {
        parser.addToggleOption(QLatin1String(toggle.name), QLatin1String(toggle.description));
    }
    parser.addChoiceOption(QStringLiteral("capture-system-keys"), QStringLiteral("capture system key combos"),
                           m_CaptureSysKeysModeMap.keys());
    parser.addChoiceOption(QStringLiteral("video-codec"), QStringLiteral("video codec"), m_VideoCodecMap.keys());
    parser.addChoiceOption(QStringLiteral("video-decoder"), QStringLiteral("video decoder"), m_VideoDecoderMap.keys());

    parser.parseOrFail(args);
    parser.handleUnknownOptions();

    // The last resolution option given decides.
    static const QStringList resolutionOptions { QStringLiteral("720"), QStringLiteral("1080"), QStringLiteral("1440"),
                                                 QStringLiteral("4K"), QStringLiteral("resolution") };
    QString resolution;
    // The order given is kept, so --1080 --4K ends with 4K. A --resolution followed by --720 is
    // never read, not even to check its form.
    for (const QString& name : parser.optionNames()) {
        if (resolutionOptions.contains(name)) {
            resolution = name;
        }
    }
    if (resolution == QLatin1String("720")) {
        preferences->width = 1280;
        preferences->height = 720;
    } else if (resolution == QLatin1String("1080")) {
        preferences->width = 1920;
        preferences->height = 1080;
    } else if (resolution == QLatin1String("1440")) {
        preferences->width = 2560;
        preferences->height = 1440;
    } else if (resolution == QLatin1String("4K")) {
        preferences->width = 3840;
        preferences->height = 2160;
    } else if (!resolution.isEmpty()) {
        int width = 0;
        int height = 0;
        parser.getResolutionOptionValue(resolution, width, height);
        // A size no stream can have (0 for a number beyond 32 bits) is refused rather than tried.
        if (width < StreamingPreferences::k_MinDimension || width > StreamingPreferences::k_MaxDimension ||
            height < StreamingPreferences::k_MinDimension || height > StreamingPreferences::k_MaxDimension) {
            parser.showError(QStringLiteral("Invalid %1 value: %2").arg(resolution, parser.value(resolution)));
        }
        preferences->width = width;
        preferences->height = height;
    }

    // A frame rate or bitrate the stream cannot run at is refused rather than tried.
    const bool fpsGiven = parser.isSet(QStringLiteral("fps"));
    if (fpsGiven) {
        const int fps = parser.getIntOption(QStringLiteral("fps"));
        if (fps < k_MinFps || fps > k_MaxFps) {
            parser.showError(QStringLiteral("Invalid %1 value: %2").arg(QStringLiteral("fps"), parser.value(QStringLiteral("fps"))));
        }
        preferences->fps = fps;
    }

    if (parser.isSet(QStringLiteral("bitrate"))) {
        const int bitrate = parser.getIntOption(QStringLiteral("bitrate"));
        if (bitrate < k_MinBitrateKbps || bitrate > k_MaxBitrateKbps) {
            parser.showError(QStringLiteral("Invalid %1 value: %2")
                                 .arg(QStringLiteral("bitrate"), parser.value(QStringLiteral("bitrate"))));
        }
        preferences->bitrateKbps = bitrate;
    } else if (!resolution.isEmpty() || fpsGiven) {
        // Without a given bitrate, a new size or frame rate brings a new default computed from the
        // values just set, so the blocks above have to run first. With neither given, the stored
        // bitrate stays.
        preferences->bitrateKbps = StreamingPreferences::getDefaultBitrate(
            preferences->width, preferences->height, preferences->fps, preferences->enableYUV444);
    }

    if (parser.isSet(QStringLiteral("packet-size"))) {
        preferences->packetSize = parser.getIntOption(QStringLiteral("packet-size"));
        if (preferences->packetSize < k_MinPacketSize) {
            parser.showError(QStringLiteral("Packet size must be greater than 1024 bytes"));
        }
    }

    if (parser.isSet(QStringLiteral("display-mode"))) {
        preferences->windowMode = choiceValue(m_WindowModeMap, parser.getChoiceOptionValue(QStringLiteral("display-mode")));
    }

    // Without either vsync option the present value is passed in and comes back unchanged.
    preferences->enableVsync = parser.getToggleOptionValue(QStringLiteral("vsync"), preferences->enableVsync);

    if (parser.isSet(QStringLiteral("audio-config"))) {
        preferences->audioConfig = choiceValue(m_AudioConfigMap, parser.getChoiceOptionValue(QStringLiteral("audio-config")));
    }

    for (const Toggle& toggle : k_Toggles) {
        bool& field = preferences->*(toggle.field);
        if (toggle.inverted) {
            // Negated on the way in and out. With the field true and no option, the default passed
            // is false and the result is negated back to true; --touchscreen-trackpad gives true
            // and stores false.
            field = !parser.getToggleOptionValue(QLatin1String(toggle.name), !field);
        } else {
            field = parser.getToggleOptionValue(QLatin1String(toggle.name), field);
        }
    }

    if (parser.isSet(QStringLiteral("capture-system-keys"))) {
        preferences->captureSysKeysMode =
            choiceValue(m_CaptureSysKeysModeMap, parser.getChoiceOptionValue(QStringLiteral("capture-system-keys")));
    }
    if (parser.isSet(QStringLiteral("video-codec"))) {
        preferences->videoCodecConfig = choiceValue(m_VideoCodecMap, parser.getChoiceOptionValue(QStringLiteral("video-codec")));
    }
    if (parser.isSet(QStringLiteral("video-decoder"))) {
        preferences->videoDecoderSelection =
            choiceValue(m_VideoDecoderMap, parser.getChoiceOptionValue(QStringLiteral("video-decoder")));
    }

    // Comes after the value checks, so stream --fps abc --help reports the bad value, but before
    // the positional words are checked, so help needs no host or app.
    parser.handleHelpAndVersionOptions();

    const QStringList positional = parser.positionalArguments();
    if (positional.size() < 2) {
        parser.showError(QStringLiteral("Host not provided"));
    }
    m_Host = positional.at(1);
    if (positional.size() < 3) {
        parser.showError(QStringLiteral("App not provided"));
    }
    m_AppName = positional.at(2);
}

// Overwrites the password part of a --pin value in argv itself, so that a process list reading
// these strings shows stars. The original characters are gone afterwards: whoever needs the
// password has to copy the arguments before this runs.
void maskPasswordArguments(int argc, char* argv[])
{
    for (int i = 1; i < argc; i++) {
        char* value = nullptr;
        if (strcmp(argv[i], "--pin") == 0 || strcmp(argv[i], "-pin") == 0) {
            if (i + 1 < argc) {
                // Stepping i over the value keeps it from being examined as an option itself. A
                // --pin at the very end has no value and is passed over.
                value = argv[++i];
            }
        } else if (strncmp(argv[i], "--pin=", 6) == 0) {
            value = argv[i] + 6;
        } else if (strncmp(argv[i], "-pin=", 5) == 0) {
            value = argv[i] + 5;
        }
        if (value == nullptr) {
            continue;
        }
        // The first colon separates name and password, so user:secret becomes user:****** and
        // user:a:b becomes user:***, with the length unchanged. A value without a colon, such as a
        // PIN, is left as it is.
        if (char* colon = strchr(value, ':')) {
            for (char* p = colon + 1; *p != '\0'; p++) {
                *p = '*';
            }
        }
    }
}
