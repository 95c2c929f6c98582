/*
 * Starts a child program in one of several modes and checks what it writes to standard error: line
 * formats, level filtering, redaction, queue order and the last lines before an exit or abort.
 * Each of these tests goes through runChild, which gathers the exit state and the split lines;
 * several then strip the time field with withoutTime to compare the text alone. The child is a
 * process of its own because some modes end in exit() or an abort, which would take the test
 * program along. Only elapsedTimeFormat calls LogRouting in this process.
 */
#include "deadline.h"
#include "logrouting.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

// Two or more hour digits, since hours grow past 99 instead of wrapping: "100:01:01 - " matches,
// "1:00:00 - " does not.
const QRegularExpression k_TimePrefix(QStringLiteral("^\\d{2,}:\\d{2}:\\d{2} - "));

struct ChildResult
{
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::NormalExit;
    QStringList lines; // standard error, split at line ends
};

// A child that cannot start ends the whole test program through qFatal. One that overruns the
// deadline is killed, and what it wrote until then is still returned, so the caller's checks run
// instead of hanging.
ChildResult runChild(const QStringList &args, const QByteArray &input = QByteArray())
{
    QProcess child;
    child.start(QStringLiteral(APPCHILD_PATH), args);
    if (!child.waitForStarted(TestDeadline::ms())) {
        qFatal("cannot start the log child");
    }
    child.write(input);
    // Gives the child an end of file on its standard input once the input is written, so a child
    // that reads to the end can finish.
    child.closeWriteChannel();
    if (!child.waitForFinished(TestDeadline::ms())) {
        child.kill();
        child.waitForFinished();
    }
    ChildResult result;
    result.exitCode = child.exitCode();
    result.exitStatus = child.exitStatus();
    QString text = QString::fromUtf8(child.readAllStandardError());
    // Without this the final line end would add an empty entry: "a\nb\n" would split into three
    // lines. Only one is cut, so an extra blank line at the end still shows up.
    if (text.endsWith(QLatin1Char('\n'))) {
        text.chop(1);
    }
    // No output at all gives one empty line here, not an empty list.
    result.lines = text.split(QLatin1Char('\n'));
    return result;
}

// The lines without their time field; fails the test on a line that has none.
QStringList withoutTime(const QStringList &lines)
{
    QStringList out;
    for (const QString &line : lines) {
        const QRegularExpressionMatch m = k_TimePrefix.match(line);
        if (!m.hasMatch()) {
            qWarning() << "line without a time field:" << line;
            // The callers expect at least one line, so the empty list makes their comparison fail;
            // the warning tells which line was at fault.
            return {};
        }
        // The pattern is anchored at the line start, so the match length is also where the message
        // begins: 11 for "00:00:00 - ".
        out << line.mid(m.capturedLength());
    }
    return out;
}

} // namespace

// Each run of the child starts with fresh hooks and a fresh clock, so no logging state carries
// over from one row to the next.
class TestLogRouting : public QObject
{
    Q_OBJECT

private slots:
    void lineFormatsAndLevelNames_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("expected");

        // An SDL level out of range is expected under the name "Unknown", and an empty message
        // still gives a line with its prefix and the trailing space.
        QTest::newRow("all levels") << QString() << QStringList {
            "Qt Debug: qt debug 1",
            "Qt Info: qt info 2",
            "Qt Warning: qt warning 3",
            "Qt Critical: qt critical 4",
            "SDL Verbose (0): sdl verbose",
            "SDL Debug (1): sdl debug",
            "SDL Info (3): sdl info",
            "SDL Warn (4): sdl warn",
            "SDL Error (5): sdl error text",
            "SDL Critical (7): sdl critical",
            "SDL Unknown (9): sdl out of range",
            "SDL Error (1): ",
            "FFmpeg: ffmpeg error 5",
            "FFmpeg: ffmpeg split second half",
            "FFmpeg: ffmpeg info",
        };
        // List mode: only errors and worse survive, from every source.
        QTest::newRow("suppressed") << QStringLiteral("suppressed") << QStringList {
            "Qt Critical: qt critical 4",
            "SDL Error (5): sdl error text",
            "SDL Critical (7): sdl critical",
            "SDL Unknown (9): sdl out of range",
            "SDL Error (1): ",
            "FFmpeg: ffmpeg error 5",
            "FFmpeg: ffmpeg split second half",
        };
    }

    // Compares the whole list, so a missing, extra or reordered line fails as much as a wrong
    // level name.
    void lineFormatsAndLevelNames()
    {
        QFETCH(QString, mode);
        QFETCH(QStringList, expected);

        QStringList args { QStringLiteral("formats") };
        if (!mode.isEmpty()) {
            args << mode;
        }
        const ChildResult result = runChild(args);
        QCOMPARE(result.exitCode, 0);
        // The clock starts with the hooks, so a quick child stays in its first second.
        for (const QString &line : result.lines) {
            QVERIFY2(line.startsWith(QLatin1String("00:00:00 - ")), qPrintable(line));
        }
        QCOMPARE(withoutTime(result.lines), expected);
    }

    // The length counts only the filler; "long " and " end" add 9 characters, so 1000 makes a text
    // of 1009 and 1024 one of 1033.
    void longFfmpegLineKeepsItsEnd_data()
    {
        QTest::addColumn<int>("length");
        QTest::newRow("short") << 10;
        QTest::newRow("just below the buffer") << 1000;
        QTest::newRow("at the buffer") << 1024;
        QTest::newRow("far beyond the buffer") << 5000;
    }

    void longFfmpegLineKeepsItsEnd()
    {
        QFETCH(int, length);
        const ChildResult result = runChild({ QStringLiteral("ffmpeg-long"), QString::number(length) });
        QCOMPARE(result.exitCode, 0);
        // The " end" proves that the tail was not cut off, and the separate second line that the
        // long one kept its line end.
        QCOMPARE(withoutTime(result.lines),
                 (QStringList { "FFmpeg: long " + QString(length, QLatin1Char('x')) + " end", "FFmpeg: next line" }));
    }

    // Compares the raw line, time field included, because the stamp is what is tested here.
    void timeFieldCountsFromInstall()
    {
        const ChildResult result = runChild({ QStringLiteral("clock") });
        QCOMPARE(result.lines, QStringList { QStringLiteral("00:00:01 - Qt Info: after a second") });
    }

    // Part seconds are dropped, not rounded: 999 ms is still 00:00:00 and 86399999 ms, one short
    // of a day, is 23:59:59. Hours run on past a day, so 360061000 ms is 100:01:01.
    void elapsedTimeFormat_data()
    {
        QTest::addColumn<qint64>("msecs");
        QTest::addColumn<QString>("expected");
        QTest::newRow("start") << qint64(0) << "00:00:00";
        QTest::newRow("below a second") << qint64(999) << "00:00:00";
        QTest::newRow("65 s") << qint64(65000) << "00:01:05";
        QTest::newRow("last second of day") << qint64(86399999) << "23:59:59";
        QTest::newRow("one day") << qint64(86400000) << "24:00:00";
        QTest::newRow("100 h 1 min 1 s") << qint64(100LL * 3600000 + 61000) << "100:01:01";
    }

    void elapsedTimeFormat()
    {
        QFETCH(qint64, msecs);
        QFETCH(QString, expected);
        QCOMPARE(LogRouting::formatElapsedTime(msecs), expected);
    }

    // The rows move the two keys around so that a value ends at an ampersand, at a space or at the
    // end of the line. Only the value is replaced; the key, its neighbours and their order must
    // stay.
    void redaction_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");

        QTest::newRow("rikey first, rikeyid middle")
            << "GET /launch?rikey=0123456789abcdefABCDEF&rikeyid=-1234567&appid=7&mode=1920x1080x60"
            << "GET /launch?rikey=REDACTED&rikeyid=REDACTED&appid=7&mode=1920x1080x60";
        QTest::newRow("rikeyid first, rikey last")
            << "/resume?rikeyid=42-17-9&uniqueid=0123&rikey=deadbeef"
            << "/resume?rikeyid=REDACTED&uniqueid=0123&rikey=REDACTED";
        QTest::newRow("both in the middle")
            << "/launch?uniqueid=abc&rikey=ffee&rikeyid=987&localAudioPlayMode=0"
            << "/launch?uniqueid=abc&rikey=REDACTED&rikeyid=REDACTED&localAudioPlayMode=0";
        QTest::newRow("both last, then text")
            << "url /launch?appid=1&rikeyid=-5&rikey=a1 failed"
            << "url /launch?appid=1&rikeyid=REDACTED&rikey=REDACTED failed";
        QTest::newRow("two requests in one line")
            << "a?rikey=11&rikeyid=-1 b?rikey=22&rikeyid=2"
            << "a?rikey=REDACTED&rikeyid=REDACTED b?rikey=REDACTED&rikeyid=REDACTED";
        // A key counts only as a whole name: a longer name that merely contains rikey or rikeyid
        // keeps its value.
        QTest::newRow("lookalike keys stay")
            << "/x?myrikey=1&rikeys=2&xrikeyid=3"
            << "/x?myrikey=1&rikeys=2&xrikeyid=3";
        QTest::newRow("no query") << "rikey is a word here" << "rikey is a word here";
    }

    // The text goes in through standard input and must come back as a single Qt Info line.
    void redaction()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);

        const ChildResult result = runChild({ QStringLiteral("redact") }, input.toUtf8() + '\n');
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(withoutTime(result.lines), QStringList { QStringLiteral("Qt Info: ") + expected });
    }

    // The sequence number in each line must equal the line's index, so the 8 * 500 = 4000 lines
    // have to run from 0 to 3999 without a gap, a repeat or a swap, whichever of the three sources
    // wrote them.
    void linesFromManyThreadsKeepQueueOrder()
    {
        const int threads = 8;
        const int perThread = 500;
        const ChildResult result =
            runChild({ QStringLiteral("threads"), QString::number(threads), QString::number(perThread) });
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.lines.size(), threads * perThread);

        const QRegularExpression lineRe(QStringLiteral(
            "^\\d{2}:\\d{2}:\\d{2} - (Qt Info|SDL Info \\(0\\)|FFmpeg): seq=(\\d+) thread=\\d+ n=\\d+$"));
        // The size check above keeps this loop from passing on output that was cut short.
        for (int i = 0; i < result.lines.size(); i++) {
            const QRegularExpressionMatch m = lineRe.match(result.lines[i]);
            QVERIFY2(m.hasMatch(), qPrintable(result.lines[i]));
            QCOMPARE(m.captured(2).toInt(), i);
        }
    }

    void lastLineBeforeExitIsWritten_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("orderly shutdown") << QString();
        QTest::newRow("exit() without shutdown") << QStringLiteral("exit");
    }

    // The burst is there to leave lines waiting when the child ends. All 5000 and the closing one
    // must arrive, 5001 in total, also when the child leaves through exit() without shutting the
    // log down.
    void lastLineBeforeExitIsWritten()
    {
        QFETCH(QString, ending);
        const int burst = 5000;
        QStringList args { QStringLiteral("burst"), QString::number(burst) };
        if (!ending.isEmpty()) {
            args << ending;
        }
        const ChildResult result = runChild(args);
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.lines.size(), burst + 1);
        QVERIFY(result.lines.first().endsWith(QLatin1String("Qt Info: burst 0")));
        QVERIFY(result.lines.last().endsWith(QLatin1String("Qt Info: last line before exit")));
    }

    // The abort leaves no later chance to write, so the 200 lines before the fatal one must be out
    // by then, in order, with the fatal line as number 201. That line must be redacted like the
    // others.
    void fatalLineReachesStderrBeforeAbort()
    {
        const ChildResult result = runChild({ QStringLiteral("fatal") });
        QCOMPARE(result.exitStatus, QProcess::CrashExit);

        const QStringList lines = withoutTime(result.lines);
        QCOMPARE(lines.size(), 201);
        for (int i = 0; i < 200; i++) {
            QCOMPARE(lines[i], QStringLiteral("Qt Info: before fatal %1").arg(i));
        }
        QCOMPARE(lines.last(), QStringLiteral("Qt Fatal: fatal failure at /launch?rikey=REDACTED&rikeyid=REDACTED"));
    }
};

QTEST_GUILESS_MAIN(TestLogRouting)
#include "tst_logrouting.moc"
