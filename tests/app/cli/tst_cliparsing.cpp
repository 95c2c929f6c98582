// Command-line parsing: the accepted command lines in-process (mode, host, PIN, switches and the
// stream options written into preferences), and every refusal, help and version text through the
// real program, whose parsers end the process themselves.
#include "clitestsupport.h"

#include "cli/commandlineparser.h"
#include "cli/listapps.h"
#include "cli/streamtexts.h"
#include "deadline.h"
#include "settings/streamingpreferences.h"
#include "portablesettingsfixture.h"

#include <QTest>

#include <memory>

using namespace CliTest;

namespace {

// Checks the command-line parsers in two ways. Lines that are accepted are split by argv() and
// parsed in-process, and the parser's getters or the preferences are compared. Refusals, help and
// version end the process, so those lines go to the real program through runCorvantis, and its
// exit status and two output streams are examined. Text helpers for lists and advice are tested as
// well, some by passing their result through a real shell. Most tests take their rows from the
// function of the same name ending in _data, and the program runs share one folder and its
// environment.
QStringList argv(const QString& line)
{
    // The parsers expect the program name as the first element. splitCommand honours double
    // quotes, so quit "Living Room" becomes two words after it, not three.
    return QStringList { "/usr/bin/corvantis" } + QProcess::splitCommand(line);
}

// The message of a refusal: what comes before the blank line that precedes the help text.
QByteArray errorMessage(const QByteArray& err)
{
    // The position of the blank line serves as the end of the message. With no usage text at all,
    // or with nothing before it, the result is empty and the comparison in refusals() fails.
    const qsizetype end = err.indexOf("\n\nUsage: ");
    if (end <= 0) {
        return QByteArray();
    }
    // Only the last line before the help counts, so log lines printed earlier are dropped. In
    // "warn\nInvalid action\n\nUsage: " the end is 19 and the newline before the message is at 4,
    // so 14 characters are taken from 5. Without an earlier newline lastIndexOf gives -1 and the
    // start becomes 0.
    const qsizetype start = err.lastIndexOf('\n', end - 1) + 1;
    return err.mid(start, end - start);
}

}

class TestCliParsing : public QObject
{
    Q_OBJECT

    std::unique_ptr<PortableSettingsFixture> m_Settings;
    // Working folder and environment for the programs these tests start. It lives as long as the
    // test object, so files left by one run are there for the next.
    std::unique_ptr<ProgramFolder> m_Folder;

private slots:
    void initTestCase()
    {
        m_Settings = std::make_unique<PortableSettingsFixture>();
        QVERIFY(m_Settings->isValid());
        m_Folder = std::make_unique<ProgramFolder>();
        QVERIFY(m_Folder->isValid());
    }

    void globalMode_data()
    {
        QTest::addColumn<QString>("line");
        // The enum travels as an int, so the column needs no registered meta type.
        QTest::addColumn<int>("mode");
        QTest::newRow("nothing") << "" << int(GlobalCommandLineParser::NormalStartRequested);
        QTest::newRow("list") << "list host" << int(GlobalCommandLineParser::ListRequested);
        QTest::newRow("any case") << "STREAM host app" << int(GlobalCommandLineParser::StreamRequested);
        QTest::newRow("quit") << "Quit host" << int(GlobalCommandLineParser::QuitRequested);
        QTest::newRow("pair") << "pair host" << int(GlobalCommandLineParser::PairRequested);
        // Words before the first known action are skipped, and "myhost" after it plays no part in
        // the choice.
        QTest::newRow("first action word wins") << "foo list myhost" << int(GlobalCommandLineParser::ListRequested);
        QTest::newRow("options before the action") << "--fps 60 stream host app"
                                                    << int(GlobalCommandLineParser::StreamRequested);
        // This parser only picks the action and lets the unknown option pass. The action's own
        // parser refuses it, as the rows of refusals_data show.
        QTest::newRow("unknown option with an action") << "pair host --pin 1234 --bogus"
                                                       << int(GlobalCommandLineParser::PairRequested);
    }

    void globalMode()
    {
        QFETCH(QString, line);
        QFETCH(int, mode);
        QCOMPARE(int(GlobalCommandLineParser().parse(argv(line))), mode);
    }

    // Which command lines start with the web engine, SDL and a GUI application.
    void opensWindow_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("window");
        QTest::newRow("interface") << "" << true;
        QTest::newRow("stream") << "stream host app --fps 60" << true;
        QTest::newRow("quit") << "QUIT host" << true;
        QTest::newRow("pair without pin") << "pair host" << true;
        // An empty value counts as no PIN, so the screen that shows a generated one is needed.
        QTest::newRow("pair, empty pin") << "pair host --pin=" << true;
        QTest::newRow("pair with pin") << "pair host --pin 1234" << false;
        QTest::newRow("pair with credentials") << "pair host -pin user:secret" << false;
        QTest::newRow("list") << "list host --csv" << false;
        // The same rule as in globalMode: "list" is found first, so the later "quit", which would
        // open a window, is ignored.
        QTest::newRow("first action word wins") << "foo list quit" << false;
        QTest::newRow("help") << "--help" << false;
        QTest::newRow("single dash version") << "-version" << false;
        // A help request wins over an action that would otherwise open a window.
        QTest::newRow("stream help") << "stream --fps 60 -h" << false;
        // Taken as the value, refused by the stream parser: nothing opens either way.
        QTest::newRow("help as a value") << "stream host app --resolution --help" << false;
        // After a bare -- everything is positional, so this --help is an ordinary word and the
        // stream starts as usual.
        QTest::newRow("help after the end of options") << "stream host app -- --help" << true;
        QTest::newRow("help-all shows the GUI options") << "--help-all" << true;
    }

    void opensWindow()
    {
        QFETCH(QString, line);
        QFETCH(bool, window);
        // A static call that needs only the words, so the question can be answered before any
        // application object exists.
        QCOMPARE(GlobalCommandLineParser::opensWindow(argv(line)), window);
    }

    void actionHosts()
    {
        ListCommandLineParser list;
        list.parse(argv("foo list myhost"));
        // The action parsers go by position: the first word fills the action's place and the
        // second is the host. Here "foo" takes the first place, so the host is "list", although
        // the global parser picks the list action for the same line.
        QCOMPARE(list.getHost(), QStringLiteral("list"));
        QVERIFY(!list.isPrintCSV());
        QVERIFY(!list.isVerbose());

        ListCommandLineParser csv;
        // A single dash followed by several letters is read as one long option, not as the bundled
        // short options c, s and v.
        csv.parse(argv("list myhost -csv --verbose"));
        QCOMPARE(csv.getHost(), QStringLiteral("myhost"));
        QVERIFY(csv.isPrintCSV());
        QVERIFY(csv.isVerbose());

        QuitCommandLineParser quit;
        quit.parse(argv("quit \"Living Room\""));
        QCOMPARE(quit.getHost(), QStringLiteral("Living Room"));
    }

    void pairPins_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("pin");
        // What displayPin makes of the value, for places where it is shown to the user.
        QTest::addColumn<QString>("shown");
        QTest::newRow("no PIN") << "pair host" << "" << "";
        // The PIN stays text throughout; as a number it would lose its leading zeros.
        QTest::newRow("four digits") << "pair host --pin 0042" << "0042" << "0042";
        QTest::newRow("single dash") << "pair host -pin 1234" << "1234" << "1234";
        // A colon turns the value into user name and password, so the four-digit rule does not
        // apply. Only the first colon separates, as later ones may belong to the password. The
        // shown form is four stars for these eleven characters, so it gives away neither the name
        // nor the length.
        QTest::newRow("credentials of any length") << "pair host --pin admin:pa:ss" << "admin:pa:ss" << "****";
    }

    void pairPins()
    {
        QFETCH(QString, line);
        QFETCH(QString, pin);
        QFETCH(QString, shown);
        PairCommandLineParser parser;
        parser.parse(argv(line));
        QCOMPARE(parser.getHost(), QStringLiteral("host"));
        QCOMPARE(parser.getPredefinedPin(), pin);
        QCOMPARE(PairCommandLineParser::displayPin(parser.getPredefinedPin()), shown);
    }

    void streamOptions_data()
    {
        QTest::addColumn<QString>("options");
        // field=value pairs the parse must leave; every other field keeps its stored value.
        QTest::addColumn<QStringList>("expected");

        // Calculated with the program's own function, so the rows follow any change to its
        // formula. The last argument is false because streamOptions() stores enableYUV444 as
        // false.
        const int bitrate720at60 = StreamingPreferences::getDefaultBitrate(1280, 720, 60, false);
        const int bitrate1080at30 = StreamingPreferences::getDefaultBitrate(1920, 1080, 30, false);
        // Without options nothing may be recalculated, so even the hand-set bitrate stays.
        QTest::newRow("nothing") << "" << QStringList { "width=1920", "height=1080", "fps=60", "bitrateKbps=12345" };
        QTest::newRow("720 then 1080") << "--720 --1080" << QStringList { "width=1920", "height=1080", "bitrateKbps=default" };
        // Of several resolution options the last on the line wins, as the next row shows the other
        // way round. The capital X is accepted as a separator too.
        QTest::newRow("resolution then 720") << "--resolution 800X600 --720"
                                             << QStringList { "width=1280", "height=720",
                                                              QStringLiteral("bitrateKbps=%1").arg(bitrate720at60) };
        QTest::newRow("720 then resolution") << "--720 --resolution 800x600" << QStringList { "width=800", "height=600", "bitrateKbps=default" };
        QTest::newRow("4K") << "-4K" << QStringList { "width=3840", "height=2160", "bitrateKbps=default" };
        // Both limits are themselves allowed. Their neighbours 255 and 8193 are refused in
        // refusals_data.
        QTest::newRow("smallest and largest dimension") << "--resolution 256x8192"
                                                        << QStringList { "width=256", "height=8192", "bitrateKbps=default" };
        // A new frame rate alone is enough to replace the stored bitrate, here with the default
        // for the stored 1920x1080 at 30.
        QTest::newRow("fps recomputes bitrate") << "--fps 30"
                                                << QStringList { "fps=30", QStringLiteral("bitrateKbps=%1").arg(bitrate1080at30) };
        // A bitrate on the command line turns the recalculation off, whatever else changes.
        QTest::newRow("bitrate given wins") << "-fps 30 --bitrate 20000" << QStringList { "fps=30", "bitrateKbps=20000" };
        QTest::newRow("range edges") << "--fps 480 --bitrate 500" << QStringList { "fps=480", "bitrateKbps=500" };
        // The option switches 4:4:4 on, yet the expected bitrate is the one calculated without it,
        // because the stored value is what goes into the calculation.
        QTest::newRow("yuv444 after the bitrate") << "--fps 30 --yuv444"
                                                  << QStringList { "fps=30", "enableYUV444=true",
                                                                   QStringLiteral("bitrateKbps=%1").arg(bitrate1080at30) };
        QTest::newRow("packet size") << "--packet-size 1400" << QStringList { "packetSize=1400" };
        // Choices are matched without regard to case. The expected number is the enum's integer
        // value, since snapshot() turns enums into numbers; reordering such an enum breaks these
        // rows.
        QTest::newRow("codec any case") << "--video-codec hevc" << QStringList { "videoCodecConfig=2" };
        QTest::newRow("codecs") << "--video-codec AV1 --video-decoder Software --capture-system-keys always"
                                << QStringList { "videoCodecConfig=4", "videoDecoderSelection=2", "captureSysKeysMode=2" };
        QTest::newRow("display and audio") << "--display-mode borderless --audio-config 7.1-surround"
                                           << QStringList { "windowMode=1", "audioConfig=2" };
        // For an on and off pair the later one decides, which this row and the next check in both
        // directions.
        QTest::newRow("vsync then no-vsync") << "--vsync --no-vsync" << QStringList { "enableVsync=false" };
        QTest::newRow("no-vsync then vsync") << "--no-vsync --vsync" << QStringList { "enableVsync=true" };
        // The option and the field have opposite senses: trackpad mode on means absolute touch
        // off. The test starts with absoluteTouchMode true, so this row sees a real change.
        QTest::newRow("trackpad is inverted") << "--touchscreen-trackpad" << QStringList { "absoluteTouchMode=false" };
        QTest::newRow("no trackpad") << "--no-touchscreen-trackpad" << QStringList { "absoluteTouchMode=true" };
        // Ties each option to its own field. An option wired to the wrong field shows up as a
        // difference in the snapshot.
        QTest::newRow("toggles")
            << "--multi-controller --quit-after --absolute-mouse --mouse-buttons-swap --game-optimization "
               "--audio-on-host --frame-pacing --mute-on-focus-loss --background-gamepad --reverse-scroll-direction "
               "--swap-gamepad-buttons --keep-awake --performance-overlay --usage-overlay --hdr"
            << QStringList { "multiController=true", "quitAppAfter=true", "absoluteMouseMode=true",
                             "swapMouseButtons=true", "gameOptimizations=true", "playAudioOnHost=true",
                             "framePacing=true", "muteOnFocusLoss=true", "backgroundGamepad=true",
                             "reverseScrollDirection=true", "swapFaceButtons=true", "keepAwake=true",
                             "showPerformanceOverlay=true", "showUsageOverlay=true", "enableHdr=true" };
        // streamOptions() sets these three fields to true beforehand, so each option has something
        // to turn off.
        QTest::newRow("no- toggles") << "--no-multi-controller --no-hdr --no-keep-awake"
                                     << QStringList { "multiController=false", "enableHdr=false", "keepAwake=false" };
    }

    void streamOptions()
    {
        QFETCH(QString, options);
        QFETCH(QStringList, expected);

        StreamingPreferences prefs;
        // Known starting values for the fields that the rows depend on. The bitrate is set by
        // hand, so that rows which do not touch it can check that it survives the parse.
        prefs.width = 1920;
        prefs.height = 1080;
        prefs.fps = 60;
        prefs.bitrateKbps = 12345;
        prefs.enableYUV444 = false;
        prefs.enableVsync = true;
        prefs.absoluteTouchMode = true;
        prefs.multiController = true;
        prefs.enableHdr = true;
        prefs.keepAwake = true;
        // The fields compared before and after. An option that changes one of them unexpectedly
        // fails the row even if the row does not name it.
        const QStringList fields { "width", "height", "fps", "bitrateKbps", "packetSize", "windowMode", "audioConfig",
                                   "captureSysKeysMode", "videoCodecConfig", "videoDecoderSelection", "enableVsync",
                                   "multiController", "quitAppAfter", "absoluteMouseMode", "swapMouseButtons",
                                   "absoluteTouchMode", "gameOptimizations", "playAudioOnHost", "framePacing",
                                   "muteOnFocusLoss", "backgroundGamepad", "reverseScrollDirection", "swapFaceButtons",
                                   "keepAwake", "showPerformanceOverlay", "showUsageOverlay", "enableHdr", "enableYUV444" };
        // Captures prefs by reference, so the same lambda gives the state before the parse and,
        // called again, the state after it.
        auto snapshot = [&] {
            QMap<QString, QString> values;
            for (const QString& field : fields) {
                // packetSize is read from the member, the others by name through Qt's property
                // system. A field added to the list has to be a Qt property or get its own branch
                // here.
                const QVariant v = field == "packetSize" ? QVariant(prefs.packetSize) : prefs.property(field.toLatin1());
                // Everything becomes text, so that it can be compared with the field=value pairs:
                // booleans as words, numbers and enums as digits.
                values[field] = v.typeId() == QMetaType::Bool ? (v.toBool() ? "true" : "false") : QString::number(v.toInt());
            }
            return values;
        };

        // Starts from the state before the parse and overlays the row's pairs, which is how a row
        // can leave out all that should stay the same.
        QMap<QString, QString> want = snapshot();
        for (const QString& pair : expected) {
            // Splits at the first equals sign only: "width=1280" gives the key width and the value
            // 1280.
            want[pair.section('=', 0, 0)] = pair.section('=', 1);
        }
        // "default": the bitrate for the new mode, with 4:4:4 as stored before the parse.
        if (want["bitrateKbps"] == "default") {
            // Runs after the overlay, so it sees the row's new mode. For "--720 --1080" that is
            // 1920x1080 at the untouched 60 frames.
            want["bitrateKbps"] = QString::number(StreamingPreferences::getDefaultBitrate(
                want["width"].toInt(), want["height"].toInt(), want["fps"].toInt(), false));
        }

        StreamCommandLineParser parser;
        // The options follow the host and the quoted app name, so the row's text can be appended
        // as it is and an empty row adds no word.
        parser.parse(argv("stream myhost \"My Game\" " + options), &prefs);
        QCOMPARE(parser.getHost(), QStringLiteral("myhost"));
        QCOMPARE(parser.getAppName(), QStringLiteral("My Game"));
        QCOMPARE(snapshot(), want);
    }

    void csvFields_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        // Fields are quoted even when nothing in them requires it, so a reader can treat all rows
        // alike.
        QTest::newRow("plain") << "Desktop" << "\"Desktop\"";
        QTest::newRow("comma") << "Steam, Big Picture" << "\"Steam, Big Picture\"";
        // A quote inside the field is doubled, and the outer pair comes on top. That is why the
        // text's final quote turns into three.
        QTest::newRow("quotes") << "The \"Game\"" << "\"The \"\"Game\"\"\"";
        // The line break stays as it is, since the surrounding quotes already keep it within the
        // field.
        QTest::newRow("line break") << "two\nlines" << "\"two\nlines\"";
        QTest::newRow("empty") << "" << "\"\"";
    }

    void csvFields()
    {
        QFETCH(QString, text);
        QFETCH(QString, field);
        QCOMPARE(CliListApps::Launcher::csvField(text), field);
    }

    void plainNames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << "Desktop" << "Desktop";
        // Left alone, this name would print as two lines, and the second would look like another
        // app in the list.
        QTest::newRow("line feed forging a line") << "Game\nRemote Desktop" << "Game\\nRemote Desktop";
        QTest::newRow("carriage return and tab") << "a\rb\tc" << "a\\rb\\tc";
        // Control characters without a short form are written as two hex digits. Once the escape
        // byte is replaced, the rest of the sequence is plain text and no longer colours the
        // terminal.
        QTest::newRow("terminal escape") << "red\x1b[31m" << "red\\x1b[31m";
        // Built from QChar values because a string literal would end at the NUL.
        QTest::newRow("NUL and DEL") << QString(QChar(0)) + QChar(0x7f) << "\\x00\\x7f";
        QTest::newRow("C1 control") << QString("next") + QChar(0x85) << "next\\x85";
        // This character is invisible and reverses the display order of what follows, so the name
        // could read as something else. Characters beyond two hex digits get the four-digit form.
        QTest::newRow("bidi override turning the line round")
            << QString("Game") + QChar(0x202e) + "exe.txt" << "Game\\u202eexe.txt";
        QTest::newRow("zero-width space and byte order mark")
            << QString("Desk") + QChar(0x200b) + "top" + QChar(0xfeff) << "Desk\\u200btop\\ufeff";
        // QString stores this character as two surrogates. They have to be joined before escaping,
        // so that one eight-digit escape comes out instead of two four-digit ones.
        QTest::newRow("a tag character outside the first plane")
            << QString("a") + QString::fromUcs4(U"\U000E0041") + "b" << "a\\U000e0041b";
        // Backslashes are not doubled, so paths stay readable. The price is that the shown text
        // cannot be turned back into the name: a real backslash followed by n looks like an
        // escaped line feed.
        QTest::newRow("backslash and letters kept") << "C:\\Games\\Über ünd" << "C:\\Games\\Über ünd";
        QTest::newRow("empty") << "" << "";
    }

    void plainNames()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(CliListApps::Launcher::plainName(text), shown);
    }

    // A host name in advice, as one word that a POSIX shell gives back unchanged.
    void shellWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("word");
        // Words made only of harmless characters stay bare, so common addresses read naturally in
        // the advice.
        QTest::newRow("an address and port") << "127.0.0.1:47989" << "127.0.0.1:47989";
        QTest::newRow("a host name") << "gaming-pc.local" << "gaming-pc.local";
        QTest::newRow("a space") << "Living room" << "'Living room'";
        // Nothing can be escaped inside single quotes, so the word is closed, an escaped quote is
        // added and a new quoted part begins. The shell joins the pieces into one word.
        QTest::newRow("a single quote") << "Bob's PC" << "'Bob'\\''s PC'";
        QTest::newRow("what a shell expands") << "$HOME;`id`*~" << "'$HOME;`id`*~'";
        QTest::newRow("a letter outside ASCII") << "Büro" << "'Büro'";
        // Without the pair of quotes the word would vanish from the command and the next one would
        // take its place.
        QTest::newRow("empty") << "" << "''";
    }

    void shellWords()
    {
        QFETCH(QString, text);
        QFETCH(QString, word);
        const QString quoted = CliStreamTexts::shellWord(text);
        QCOMPARE(quoted, word);
        QProcess shell;
        // The expected text alone could be wrong in the same way as the code, so a real shell has
        // the last word. The format %s prints the argument without interpreting it, and the output
        // must equal the original text.
        shell.start(QStringLiteral("/bin/sh"), { "-c", "printf %s " + quoted });
        QVERIFY(shell.waitForFinished(TestDeadline::ms()));
        QCOMPARE(shell.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(shell.readAllStandardOutput()), text);
    }

    // The pairing that the advice for a changed identity names, pasted into a shell with a PIN,
    // reaches the program with the host as the user typed it.
    void pairingAdviceNamesTheHost_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("an address") << "127.0.0.1:47989";
        QTest::newRow("a space") << "Living room";
        // Holds both kinds of quotes. The double ones matter to the extraction below as well,
        // because the advice itself puts the command in double quotes.
        QTest::newRow("quotes") << "Bob's \"PC\"";
        QTest::newRow("what a shell runs") << "$(touch pwned) `touch pwned`";
        // The host has to arrive as a positional word even though it looks like an option; quoting
        // for the shell does not achieve that, as the shell removes the quotes.
        QTest::newRow("a leading dash") << "-x";
        QTest::newRow("an option's name") << "--help";
    }

    void pairingAdviceNamesTheHost()
    {
        QFETCH(QString, typed);
        const QString advice = CliStreamTexts::identityChanged("Rig", typed);
        // Adding 1 steps over the opening quote and also turns "not found" from -1 into 0, which
        // the check below rejects.
        const qsizetype from = advice.indexOf("\"corvantis ") + 1;
        // Searched from the end, since a typed host may contain double quotes of its own.
        const qsizetype to = advice.lastIndexOf("\" and enter that PIN");
        QVERIFY2(from > 0 && to > from, qPrintable(advice));
        QString command = advice.mid(from, to - from);
        QVERIFY2(command.contains("<4-digit PIN>"), qPrintable(command));
        // Replaced before the shell sees it, because it would take the angle brackets for
        // redirections.
        command.replace("<4-digit PIN>", "1234");

        const QString pwned = m_Folder->path() + "/pwned";
        // The folder is shared by all rows, so a file left from an earlier run must not count
        // against this one.
        QFile::remove(pwned);
        QProcess shell;
        // The row's touch command names a relative path, so the shell has to run in the folder
        // where the file is looked for.
        shell.setWorkingDirectory(m_Folder->path());
        // The command is not run here. The set builtin stores its words as positional parameters,
        // and printf repeats its format for each of them, ending each with a NUL. That keeps
        // spaces and quotes within a word apart from the borders between words.
        shell.start(QStringLiteral("/bin/sh"), { "-c", "set -- " + command + "; printf '%s\\0' \"$@\"" });
        QVERIFY(shell.waitForFinished(TestDeadline::ms()));
        QCOMPARE(shell.exitCode(), 0);
        QStringList words = QString::fromUtf8(shell.readAllStandardOutput()).split(QChar(0));
        // Each word ends with a NUL, so the split leaves an empty piece at the end: two words give
        // three pieces.
        words.removeLast();
        QVERIFY2(!QFile::exists(pwned), qPrintable(command));
        QCOMPARE(words.value(0), QString("corvantis"));

        // The program says what it read before it seeks the host.
        QProcess program;
        program.setWorkingDirectory(m_Folder->path());
        program.setProcessEnvironment(m_Folder->environment());
        // The advice names the program as a user would type it. The test drops that word and
        // starts the built program with the remaining ones, without a shell in between.
        program.start(CORVANTIS_PROGRAM_PATH, words.mid(1));
        const QByteArray expected = "[PAIR-DEBUG] Headless pairing: host=" + typed.toUtf8() + " pin=1234\n";
        QByteArray err;
        // waitForReadyRead watches the current read channel, which is standard output unless
        // changed, while the awaited line comes on standard error.
        program.setReadChannel(QProcess::StandardError);
        // Output arrives in pieces, so it is gathered until the whole line is there or the program
        // has ended by itself.
        while (!err.contains(expected) && program.state() != QProcess::NotRunning) {
            program.waitForReadyRead(TestDeadline::ms());
            err += program.readAllStandardError();
        }
        // Once the line is out, the program would go on to look for a host that does not exist, so
        // it is stopped. The last read picks up what arrived between the loop and the end, which
        // also helps the failure message.
        program.kill();
        program.waitForFinished();
        err += program.readAllStandardError();
        QVERIFY2(err.contains(expected), (command.toUtf8() + "\n" + err).constData());
    }

    void passwordMaskedInArguments()
    {
        // Owns the bytes that args points into. It must not be changed once the pointers are
        // taken, as that could move them.
        QByteArrayList storage { "corvantis", "pair", "host", "--pin", "user:secret", "-pin=me:pw", "--pin", "1234" };
        std::vector<char*> args;
        // Iterates by non-const reference, because data() has to return the writable buffer of the
        // stored array and not that of a copy.
        for (QByteArray& a : storage) {
            args.push_back(a.data());
        }
        maskPasswordArguments(int(args.size()), args.data());
        // The password is overwritten in place, so the number of stars equals its length: six for
        // "secret". The user name and the colon remain.
        QCOMPARE(QByteArray(args[4]), QByteArray("user:******"));
        // The form with an equals sign holds option and value in one argument, and only the part
        // after the colon may change.
        QCOMPARE(QByteArray(args[5]), QByteArray("-pin=me:**"));
        // A plain PIN has no colon and is left as it was.
        QCOMPARE(QByteArray(args[7]), QByteArray("1234"));
    }

    // Through the real program: exit status, the message before the help text, and where the
    // help goes.
    void refusals_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QByteArray>("usage"); // the action's usage line in the help after the message

        // The usage line shows which parser refused the line: the global one lists <action>, the
        // others name their own action.
        const QByteArray global = "[options] <action>";
        const QByteArray stream = "[options] stream <host> \"<app>\"";
        const QByteArray pair = "[options] pair <host>";
        const QByteArray list = "[options] list <host>";
        const QByteArray quit = "[options] quit <host>";
        QTest::newRow("unknown option alone") << "--bogus" << QByteArray("Unknown options: bogus") << global;
        // Unknown options are reported together, without their dashes and in the order given.
        QTest::newRow("two unknown options") << "--bogus -other" << QByteArray("Unknown options: bogus, other") << global;
        QTest::newRow("no action") << "foo" << QByteArray("Invalid action") << global;
        QTest::newRow("stream without host") << "stream" << QByteArray("Host not provided") << stream;
        QTest::newRow("stream without app") << "stream myhost" << QByteArray("App not provided") << stream;
        QTest::newRow("fps not a number") << "stream h a --fps abc" << QByteArray("Invalid fps value: abc") << stream;
        QTest::newRow("fps too high") << "stream h a --fps 500" << QByteArray("Invalid fps value: 500") << stream;
        QTest::newRow("fps too low") << "stream h a --fps 9" << QByteArray("Invalid fps value: 9") << stream;
        QTest::newRow("fps zero") << "stream h a --fps 0" << QByteArray("Invalid fps value: 0") << stream;
        QTest::newRow("fps negative") << "stream h a --fps=-60" << QByteArray("Invalid fps value: -60") << stream;
        // Here the value stands before the action, and the stream parser still checks it and shows
        // its own help.
        QTest::newRow("fps before the action") << "--fps 600 stream h a" << QByteArray("Invalid fps value: 600") << stream;
        QTest::newRow("bitrate too low") << "stream h a --bitrate 499" << QByteArray("Invalid bitrate value: 499") << stream;
        QTest::newRow("bitrate too high") << "stream h a --bitrate 500001"
                                          << QByteArray("Invalid bitrate value: 500001") << stream;
        QTest::newRow("bitrate negative") << "stream h a --bitrate=-1" << QByteArray("Invalid bitrate value: -1") << stream;
        // Larger than 2147483647, the highest 32-bit signed value. It must be refused and quoted
        // as typed, not wrapped into some number that might fall within the range.
        QTest::newRow("bitrate beyond 32 bits") << "stream h a --bitrate 99999999999"
                                                << QByteArray("Invalid bitrate value: 99999999999") << stream;
        // There are two messages: text that is not two numbers joined by an x has a wrong format,
        // while a well-formed pair out of range has a wrong value, as in the next row.
        QTest::newRow("resolution format") << "stream h a --resolution 800*600"
                                           << QByteArray("Invalid resolution format: 800*600") << stream;
        QTest::newRow("dimension beyond 32 bits") << "stream h a --resolution 99999999999x600"
                                                  << QByteArray("Invalid resolution value: 99999999999x600") << stream;
        QTest::newRow("zero width") << "stream h a --resolution 0x600" << QByteArray("Invalid resolution value: 0x600")
                                    << stream;
        // One below the smallest accepted dimension of 256; the width is valid, so the height
        // alone causes the refusal.
        QTest::newRow("height too small") << "stream h a --resolution 800x255"
                                          << QByteArray("Invalid resolution value: 800x255") << stream;
        QTest::newRow("width too large") << "stream h a --resolution 8193x600"
                                         << QByteArray("Invalid resolution value: 8193x600") << stream;
        QTest::newRow("codec choice") << "stream h a --video-codec vp9" << QByteArray("Invalid video-codec choice: vp9")
                                      << stream;
        QTest::newRow("display choice") << "stream h a --display-mode tiny"
                                        << QByteArray("Invalid display-mode choice: tiny") << stream;
        QTest::newRow("packet size") << "stream h a --packet-size 512"
                                     << QByteArray("Packet size must be greater than 1024 bytes") << stream;
        // Values are checked first, so a bad one hides the help. The next row shows that unknown
        // options come before help too.
        QTest::newRow("value checked before help") << "stream --fps abc --help" << QByteArray("Invalid fps value: abc")
                                                   << stream;
        QTest::newRow("unknown before help") << "stream h a --bogus --help" << QByteArray("Unknown options: bogus")
                                             << stream;
        QTest::newRow("missing value") << "stream h a --fps" << QByteArray("Missing value after '--fps'.") << stream;
        QTest::newRow("pair without host") << "pair" << QByteArray("Host not provided") << pair;
        QTest::newRow("pin of three digits") << "pair h --pin 123" << QByteArray("PIN must be 4 digits") << pair;
        QTest::newRow("pin of five digits") << "pair h --pin 12345" << QByteArray("PIN must be 4 digits") << pair;
        // Unicode counts these as digits, so a general digit test would let them through. Only 0
        // to 9 are accepted, and the same goes for the full-width and the mixed rows.
        QTest::newRow("pin of Arabic-Indic digits") << "pair h --pin \u0661\u0662\u0663\u0664"
                                                    << QByteArray("PIN must be 4 digits") << pair;
        QTest::newRow("pin of full-width digits") << "pair h --pin \uff11\uff12\uff13\uff14"
                                                  << QByteArray("PIN must be 4 digits") << pair;
        QTest::newRow("pin of mixed digits") << "pair h --pin 12\u0663\u0664" << QByteArray("PIN must be 4 digits")
                                             << pair;
        // Text that is neither digits nor a pair with a colon is taken for a user name, so the
        // complaint is about the password instead of the PIN.
        QTest::newRow("user name without a password") << "pair h --pin gamer" << QByteArray("Password not provided")
                                                      << pair;
        QTest::newRow("pair unknown before help") << "pair h --pin 1234 --csv --help"
                                                  << QByteArray("Unknown options: csv") << pair;
        QTest::newRow("list without host") << "list" << QByteArray("Host not provided") << list;
        // Each action knows only its own options: --pin is valid for pair and unknown to list.
        QTest::newRow("list unknown option") << "list h --pin 1234" << QByteArray("Unknown options: pin") << list;
        QTest::newRow("quit without host") << "QUIT" << QByteArray("Host not provided") << quit;
        QTest::newRow("quit unknown option") << "quit h --fps 60" << QByteArray("Unknown options: fps") << quit;
    }

    void refusals()
    {
        QFETCH(QString, line);
        QFETCH(QByteArray, message);
        QFETCH(QByteArray, usage);
        const ProgramRun run = runCorvantis(*m_Folder, QProcess::splitCommand(line), m_Folder->environment());
        QCOMPARE(run.exitCode, 1);
        // On a refusal the message and the help both go to standard error, so a script reading
        // standard output gets nothing.
        QVERIFY2(run.out.isEmpty(), run.out.constData());
        QCOMPARE(errorMessage(run.err), message);
        // Adding 2 skips the two newlines and leaves the text starting at "Usage: ".
        const QByteArray help = run.err.mid(run.err.indexOf("\n\nUsage: ") + 2);
        // The newline at the end makes this a comparison of the complete usage line, so extra
        // arguments in it would fail.
        QVERIFY2(help.startsWith("Usage: " CORVANTIS_PROGRAM_PATH " " + usage + "\n"), help.constData());
        QVERIFY(help.contains("-h, --help"));
    }

    void helpTexts_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("lines"); // each must appear, white space folded

        QTest::newRow("global") << "--help"
                                << QStringList { "Usage: " CORVANTIS_PROGRAM_PATH " [options] <action>",
                                                 "Starts Corvantis Client normally if no arguments are given.",
                                                 "Available actions: list List the available apps on a host quit Quit "
                                                 "the currently running app stream Start streaming an app pair Pair a "
                                                 "new host",
                                                 "See 'corvantis <action> --help' for help of specific action.",
                                                 "-v, --version", "action Action to execute" };
        // The global parser answers help before it complains about unknown options, the reverse of
        // what the stream and pair parsers do in refusals_data.
        QTest::newRow("help before unknown options") << "-h --bogus" << QStringList { "[options] <action>" };
        // Help is given although host and app are missing, so it has to be handled before those
        // are required.
        QTest::newRow("stream without host") << "stream --help"
                                             << QStringList { "Starts directly streaming a given app.",
                                                              "--720 Use 1280x720 resolution.",
                                                              "--4K Use 3840x2160 resolution.",
                                                              "--resolution <resolution> Specify custom <width>x<height> resolution to use.",
                                                              "--vsync Use V-Sync.", "--no-vsync Do not use V-Sync.",
                                                              "--fps <fps> Specify FPS to use.",
                                                              "--bitrate <bitrate> Specify bitrate in Kbps to use.",
                                                              "--packet-size <packet-size> Specify video packet size to use.",
                                                              "Select display mode: borderless/fullscreen/windowed.",
                                                              "Select audio config: 5.1-surround/7.1-surround/stereo.",
                                                              "--no-touchscreen-trackpad Do not use touchscreen in trackpad mode.",
                                                              "--swap-gamepad-buttons Use swap A/B and X/Y gamepad buttons (Nintendo-style).",
                                                              "--no-yuv444 Do not use YUV 4:4:4 sampling, if supported.",
                                                              "Select capture system key combos: always/fullscreen/never.",
                                                              "Select video codec: AV1/H.264/HEVC/auto.",
                                                              "Select video decoder: auto/hardware/software.",
                                                              "stream Start stream", "app App to stream" };
        QTest::newRow("pair") << "pair -help"
                              << QStringList { "Pair with the specified host.",
                                               "--pin <pin> Specify 4 digit pairing PIN to use.", "pair pair host",
                                               "host Host computer name, UUID, or IP address" };
        QTest::newRow("list") << "list --csv --help"
                              << QStringList { "List the available apps on the given host.",
                                               "--csv Use Print as CSV with additional information.",
                                               "--verbose Use Displays additional information.",
                                               "list list available apps" };
        QTest::newRow("quit") << "quit --help"
                              << QStringList { "Quit the currently running app on the given host.",
                                               "quit quit running app" };
    }

    void helpTexts()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, lines);
        const ProgramRun run = runCorvantis(*m_Folder, QProcess::splitCommand(line), m_Folder->environment());
        QCOMPARE(run.exitCode, 0);
        // Requested help belongs on standard output with status 0, the opposite of a refusal.
        QVERIFY2(!run.err.contains("Usage:"), run.err.constData());
        // Folds alignment and wrapped lines into single spaces, so the expected texts do not
        // depend on column widths. It also lets one string, such as the list of actions, span
        // several lines of the help.
        const QString help = QString::fromLocal8Bit(run.out).simplified();
        for (const QString& want : lines) {
            QVERIFY2(help.contains(want), qPrintable(want + "\n--- in ---\n" + run.out));
        }
    }

    // Help, version and the other command lines that open no window make no GUI application
    // (hence no web engine, which is set up only right before one): with Qt held to an X
    // display that does not exist, a GUI application would end the program at once.
    void noWindowNeedsNoDisplay_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QByteArray>("outStart");
        QTest::newRow("help") << "--help" << QByteArray("Usage: " CORVANTIS_PROGRAM_PATH " [options] <action>\n");
        QTest::newRow("version") << "-v" << QByteArray("Corvantis 1.0.280\n");
        // Only the beginning is compared, up to the action's name, which is enough to tell which
        // parser answered.
        QTest::newRow("stream help") << "stream host app --fps 60 --help" << QByteArray("Usage: " CORVANTIS_PROGRAM_PATH " [options] stream");
        QTest::newRow("list help") << "list --csv --help" << QByteArray("Usage: " CORVANTIS_PROGRAM_PATH " [options] list");
        QTest::newRow("pair help") << "pair h --pin 1234 --help" << QByteArray("Usage: " CORVANTIS_PROGRAM_PATH " [options] pair");
    }

    void noWindowNeedsNoDisplay()
    {
        QFETCH(QString, line);
        QFETCH(QByteArray, outStart);
        QProcessEnvironment env = m_Folder->environment(QStringLiteral("xcb"));
        // The xcb platform alone is not enough: with a working display a GUI application would
        // start unnoticed. This display number makes its creation fail.
        env.insert("DISPLAY", ":65432");
        const ProgramRun run = runCorvantis(*m_Folder, QProcess::splitCommand(line), env);
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QVERIFY2(run.out.startsWith(outStart), run.out.constData());
        // Checked apart from the exit status, so that a connection attempt is noticed even if the
        // program carries on after it.
        QVERIFY2(!run.err.contains("could not connect to display"), run.err.constData());
    }

    void versions_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("global") << "--version";
        QTest::newRow("single dash") << "-version";
        QTest::newRow("short") << "-v";
        // Like help, the version is answered before a missing host or app is reported.
        QTest::newRow("stream") << "stream --version";
        QTest::newRow("pair") << "pair h --version";
        QTest::newRow("list") << "list -v";
        QTest::newRow("quit") << "quit --version";
    }

    void versions()
    {
        QFETCH(QString, line);
        const ProgramRun run = runCorvantis(*m_Folder, QProcess::splitCommand(line), m_Folder->environment());
        QCOMPARE(run.exitCode, 0);
        // The whole output is compared, so any additional line fails. The number also appears in
        // noWindowNeedsNoDisplay_data, and both have to follow the program's version.
        QCOMPARE(run.out, QByteArray("Corvantis 1.0.280\n"));
    }
};

int main(int argc, char** argv)
{
    // A core application is enough, since nothing in this process opens a window. It is created
    // before the tests because they start and wait for child processes.
    QCoreApplication app(argc, argv);
    TestCliParsing test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cliparsing.moc"
