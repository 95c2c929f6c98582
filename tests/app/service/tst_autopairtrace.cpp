// AutoPairTrace on real files: the start header and one line per event, where the file goes
// when a folder cannot be used, its owner-only mode, and whole lines from many threads.
#include "deadline.h"
#include "service/autopairtrace.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <sys/stat.h>

namespace {

// The pattern is anchored at both ends, so a stamp passes only with exactly three millisecond
// digits and a closing Z, and with nothing before or after it.
const QRegularExpression k_Stamp(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}Z$"));

// Splitting at line feeds leaves one more element after the last line feed: "a\n" gives "a" and an
// empty string. A file that cannot be opened gives an empty list, so the size checks in the tests
// fail before an index is used.
QStringList linesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

// A folder that cannot be made: its parent is a regular file (root ignores permission bits).
QString blockedFolder(const QTemporaryDir& dir, const QString& name)
{
    QFile blocker(dir.filePath(name));
    // Opening for writing creates the empty file, and the local QFile closes it on return. Only
    // this file stands in the way, so removing it later makes the folder possible again, which
    // offUntilAFolderWorks() relies on.
    blocker.open(QIODevice::WriteOnly);
    return dir.filePath(name + "/Documents");
}

}

// Builds traces over temporary folders, writes through log() or logEvent(), and reads the file
// back with linesOf() to compare it line by line. A fresh file with n entries splits into n + 3
// elements: a blank line, the header, the entries and the empty rest, and the expected counts
// follow from that. The payload rows check the static text conversion without a file. Only the
// standard-folder test changes the process environment; the other traces are given their folders
// explicitly.
class TestAutoPairTrace : public QObject
{
    Q_OBJECT

private slots:
    void headerAndOneLinePerEvent()
    {
        QTemporaryDir dir;
        // Neither home nor Documents exists yet, so the trace has to create the whole path itself.
        const QString docs = dir.filePath("home/Documents");
        AutoPairTrace trace({ docs, dir.filePath("data") });
        QCOMPARE(trace.logPath(), QDir(docs).absoluteFilePath("AutoPairTrace.log"));

        // Line breaks inside a text must come out as blanks, because one call has to stay one
        // line. If they were written as they are, this call would add extra lines and the count
        // below would not be five.
        trace.log("a\nb\rc");
        trace.log(QStringLiteral("statusChanged Preparing to wake Gaming PC..."));

        const QStringList lines = linesOf(trace.logPath());
        // Blank line, header, two entries, and the final line feed's empty rest.
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[0], QString());
        QVERIFY2(lines[1].startsWith("----- AutoPair trace started ") && lines[1].endsWith(" -----"), qPrintable(lines[1]));
        // The fixed text before the stamp is 29 characters long, counting its final blank, and the
        // blank with five dashes after it takes 6. What remains between them is the stamp alone.
        const QString headerStamp = lines[1].mid(29, lines[1].size() - 29 - 6);
        QVERIFY2(k_Stamp.match(headerStamp).hasMatch(), qPrintable(headerStamp));
        // section(' ', 1) drops the first field, which is the stamp, and keeps the rest of the
        // line with its own blanks.
        QCOMPARE(lines[2].section(' ', 1), QStringLiteral("a b c"));
        QCOMPARE(lines[3].section(' ', 1), QStringLiteral("statusChanged Preparing to wake Gaming PC..."));
        for (const QString& entry : { lines[2], lines[3] }) {
            const QString stamp = entry.section(' ', 0, 0);
            QVERIFY2(k_Stamp.match(stamp).hasMatch(), qPrintable(stamp));
            QCOMPARE(stamp.count('Z'), 1);
        }
        QCOMPARE(lines[4], QString());

        // A second run appends after a blank line.
        AutoPairTrace again({ docs });
        again.log("second run");
        const QStringList more = linesOf(again.logPath());
        // The first run left five elements, the last one empty. The second adds a line feed, its
        // header and one entry, so the old empty rest becomes the blank line at index 4, and 5 + 3
        // gives 8.
        QCOMPARE(more.size(), 8);
        QCOMPARE(more[4], QString());
        QVERIFY(more[5].startsWith("----- AutoPair trace started "));
        QCOMPARE(more[6].section(' ', 1), QStringLiteral("second run"));
    }

    void standardFoldersAreDocumentsThenData()
    {
        QTemporaryDir home;
        // The variables must be set before a trace is built without arguments, because Qt works
        // out the standard folders from them. With the configuration folder moved as well, a
        // Documents folder redirected in the user's own settings has no effect here.
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(".config")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(".local/share")));
        {
            AutoPairTrace trace;
            QCOMPARE(trace.logPath(), home.filePath("Documents/AutoPairTrace.log"));
        }
        // The folder has to go before a regular file can take its name. That file then makes
        // creating the folder fail, which pushes the next trace on to the data folder.
        QVERIFY(QDir(home.filePath("Documents")).removeRecursively());
        QFile blocker(home.filePath("Documents"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // The expectation is set before the constructor runs, since the warning comes from there.
        // It covers one message, and the test also fails if that message never arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[AutoPairTrace\\] Failed to create directory"));
        AutoPairTrace trace;
        // Only the start and the end of the path are checked; the folders between them are left
        // open.
        QVERIFY2(trace.logPath().startsWith(home.filePath(".local/share/")), qPrintable(trace.logPath()));
        QVERIFY(trace.logPath().endsWith("/AutoPairTrace.log"));
    }

    // Each row gives a payload and the exact text payloads() expects for it. Text is written bare,
    // without quotes, while maps and lists become compact JSON with their keys in sorted order.
    void payloads_data()
    {
        QTest::addColumn<QVariant>("payload");
        QTest::addColumn<QString>("text");
        QTest::newRow("null") << QVariant::fromValue(nullptr) << "null";
        QTest::newRow("text") << QVariant("/home/u/Documents/AutoPairTrace.log") << "/home/u/Documents/AutoPairTrace.log";
        QTest::newRow("number") << QVariant(42) << "42";
        QTest::newRow("object") << QVariant(QVariantMap { { "address", "127.0.0.5" }, { "row", 3 } })
                                << R"({"address":"127.0.0.5","row":3})";
        // A secret's key gets the prefix has_ and its value becomes a flag for "not empty", so the
        // empty sunshinePassword gives false. The username is no secret and keeps its value. The
        // new names decide the order, which puts has_token before username.
        QTest::newRow("secrets become presence flags")
            << QVariant(QVariantMap { { "username", "sunshine" }, { "password", "a&b=c+d %" }, { "sunshinePassword", "" },
                                      { "creds", "sunshine:a&b=c+d %" }, { "token", "tok-1" } })
            << R"({"has_creds":true,"has_password":true,"has_sunshinePassword":false,"has_token":true,"username":"sunshine"})";
        // The secret lies two maps deep inside a list, so the replacement has to descend through
        // both kinds of container.
        QTest::newRow("nested and in lists")
            << QVariant(QVariantList { QVariantMap { { "inner", QVariantMap { { "apiPassword", "x" } } } } })
            << R"([{"inner":{"has_apiPassword":true}}])";
        // An object pointer has no JSON form, so a fixed marker must appear instead of an empty
        // text.
        QTest::newRow("unserializable") << QVariant::fromValue(static_cast<QObject*>(this)) << "[unserializable]";
    }

    void payloads()
    {
        QFETCH(QVariant, payload);
        QFETCH(QString, text);
        QCOMPARE(AutoPairTrace::payloadText(payload), text);
    }

    void eventLinesHoldNoSecret()
    {
        QTemporaryDir dir;
        AutoPairTrace trace({ dir.path() });
        // The password holds a blank and characters with a meaning in forms and URLs, so a copy
        // that was split or joined on the way can be told apart from the whole.
        const QString password = QStringLiteral("a&b=c+d %");
        trace.logEvent("trace_path_ready", trace.logPath());
        trace.logEvent("retry_sunshine_credentials", QVariantMap { { "username", "sunshine" }, { "password", password } });
        trace.logEvent("pair_with_credentials_request",
                       QVariantMap { { "address", "127.0.0.5" }, { "creds", "sunshine:" + password }, { "persist", true } });
        trace.logEvent("clear_pending_state");
        const QStringList lines = linesOf(trace.logPath());
        QCOMPARE(lines.size(), 7);
        QCOMPARE(lines[2].section(' ', 1), "trace_path_ready " + trace.logPath());
        QCOMPARE(lines[3].section(' ', 1), QStringLiteral(R"(retry_sunshine_credentials {"has_password":true,"username":"sunshine"})"));
        QCOMPARE(lines[4].section(' ', 1), QStringLiteral(R"(pair_with_credentials_request {"address":"127.0.0.5","has_creds":true,"persist":true})"));
        QCOMPARE(lines[5].section(' ', 1), QStringLiteral("clear_pending_state"));
        QFile file(trace.logPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        QVERIFY(!content.contains(password.toUtf8()));
        // A fragment is searched for too: a password cut at the equals sign would no longer match
        // as a whole, but would still leave "c+d" in the file.
        QVERIFY(!content.contains("c+d"));
    }

    void fileIsTheOwnersAlone()
    {
        QTemporaryDir dir;
        // With an empty mask nothing but the trace itself can take away the rights of group and
        // others. The mask belongs to the whole process, so it is put back right after the
        // constructor, which has already created the file by then.
        const mode_t old = ::umask(0);
        AutoPairTrace trace({ dir.path() });
        ::umask(old);
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(trace.logPath()).constData(), &st), 0);
        // The mask 0777 removes the file type bits and leaves the permissions to compare.
        QCOMPARE(st.st_mode & 0777, mode_t(0600));

        // A file an older version left readable to others is narrowed on the next line.
        QVERIFY(::chmod(QFile::encodeName(trace.logPath()).constData(), 0644) == 0);
        trace.log("event");
        QCOMPARE(::stat(QFile::encodeName(trace.logPath()).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, mode_t(0600));
    }

    void fallsBackToTheDataFolder()
    {
        QTemporaryDir dir;
        const QString data = dir.filePath("data");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[AutoPairTrace\\] Failed to create directory"));
        AutoPairTrace trace({ blockedFolder(dir, "home"), data });
        QCOMPARE(trace.logPath(), QDir(data).absoluteFilePath("AutoPairTrace.log"));
        trace.log("x");
        // Index 2 is the first entry, after the blank line and the header. value() gives an empty
        // string when the line is missing, so the comparison fails without an index out of range.
        QCOMPARE(linesOf(trace.logPath()).value(2).section(' ', 1), QStringLiteral("x"));

        // A folder that exists but holds a folder where the file should be: cannot open.
        QTemporaryDir other;
        // Here the folder itself is usable and the failure comes only when the file is opened, so
        // the trace must move on to the next folder at that step too.
        QVERIFY(QDir(other.path()).mkpath("docs/AutoPairTrace.log"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[AutoPairTrace\\] Unable to open"));
        AutoPairTrace second({ other.filePath("docs"), data });
        QCOMPARE(second.logPath(), QDir(data).absoluteFilePath("AutoPairTrace.log"));
    }

    void offUntilAFolderWorks()
    {
        QTemporaryDir dir;
        const QString docs = blockedFolder(dir, "home");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[AutoPairTrace\\] Failed to create directory"));
        AutoPairTrace trace({ docs });
        QCOMPARE(trace.logPath(), QString());
        // The second expectation is needed because log() tries the folder again when no file is
        // open, and each failed attempt warns once.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[AutoPairTrace\\] Failed to create directory"));
        trace.log("lost");
        QCOMPARE(trace.logPath(), QString());

        // The folder becomes possible: the next line writes the header, then itself.
        QVERIFY(QFile::remove(dir.filePath("home")));
        trace.log("kept");
        QCOMPARE(trace.logPath(), QDir(docs).absoluteFilePath("AutoPairTrace.log"));
        const QStringList lines = linesOf(trace.logPath());
        // Four elements are the blank line, the header, "kept" and the empty rest. The line logged
        // while no folder worked is dropped, not held back and written later.
        QCOMPARE(lines.size(), 4);
        QVERIFY(lines[1].startsWith("----- AutoPair trace started "));
        QCOMPARE(lines[2].section(' ', 1), QStringLiteral("kept"));
    }

    void wholeLinesFromManyThreads()
    {
        QTemporaryDir dir;
        AutoPairTrace trace({ dir.path() });
        const int threads = 4;
        const int perThread = 200;
        QList<QThread*> workers;
        for (int t = 0; t < threads; t++) {
            // All threads share the one trace by reference, which is what the test is about. The
            // thread number is copied, because the loop variable goes on changing while the
            // workers run.
            workers.append(QThread::create([&trace, t] {
                for (int i = 0; i < perThread; i++) {
                    trace.log(QStringLiteral("thread%1 line%2 %3").arg(t).arg(i).arg(QString(40, QLatin1Char('x'))));
                }
            }));
            workers.last()->start();
        }
        for (QThread* worker : workers) {
            // A QThread must not be deleted while it runs, so the wait has to succeed before the
            // delete on the next line.
            QVERIFY(worker->wait(TestDeadline::ms()));
            delete worker;
        }
        const QStringList lines = linesOf(trace.logPath());
        QCOMPARE(lines.size(), 3 + threads * perThread);
        static const QRegularExpression s_Entry(QStringLiteral("^\\S+Z thread(\\d) line(\\d+) x{40}$"));
        QList<int> next(threads, 0);
        // The loop skips the blank line and the header at the start and the empty rest at the end,
        // leaving the 4 * 200 = 800 entries.
        for (int i = 2; i < lines.size() - 1; i++) {
            const QRegularExpressionMatch m = s_Entry.match(lines[i]);
            QVERIFY2(m.hasMatch(), qPrintable(lines[i]));
            // In order per thread.
            const int t = m.captured(1).toInt();
            // next[t] is the line number due from thread t. Lines of different threads may mix
            // freely, but a lost, doubled or swapped line within one thread breaks the count at
            // once.
            QCOMPARE(m.captured(2).toInt(), next[t]);
            next[t]++;
        }
    }
};

QTEST_GUILESS_MAIN(TestAutoPairTrace)
#include "tst_autopairtrace.moc"
