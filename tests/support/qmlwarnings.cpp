#include "qmlwarnings.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <vector>

namespace {

// A place in one of our files: the screens and their scripts, the shared controls, or a QML
// file of the source tree (the tests' own QML), followed by a line number or, for a file that
// could not be read, by its error.
const QRegularExpression& ownPlace()
{
    static const QRegularExpression re(
        QStringLiteral("(qrc:/gui/|qrc:/qt-project\\.org/imports/Corvantis/|file://%1/(app|tests)/)[^\\s:()]*\\.(qml|js|mjs)(:\\d+|: )")
            .arg(QRegularExpression::escape(QStringLiteral(CORVANTIS_SOURCE_DIR))));
    return re;
}

QMutex s_Lock;
QStringList s_Seen;
QtMessageHandler s_Previous = nullptr;

void printMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (s_Previous != nullptr) {
        s_Previous(type, context, message);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }
}

void watchMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg && QmlWarnings::isOwn(message)) {
        QMutexLocker lock(&s_Lock);
        s_Seen.append(message.section(QLatin1Char('\n'), 0, 0));
    }
    printMessage(type, context, message);
}

// The warning and error lines of a child's output that the predicate takes.
QStringList logLines(const QByteArray& output, bool (*taken)(const QString&))
{
    QStringList lines;
    for (const QString& line : QString::fromLocal8Bit(output).split(QLatin1Char('\n'))) {
        if (!line.contains(QLatin1String("Qt Debug: ")) && !line.contains(QLatin1String("Qt Info: ")) && taken(line)) {
            lines.append(line.trimmed());
        }
    }
    return lines;
}

// Records a test failure listing the lines; false when there was one.
bool verifyNoLines(const QStringList& lines, const char* from, const char* file, int line)
{
    if (lines.isEmpty()) {
        return true;
    }
    const QString text = QStringLiteral("the program logged %1 warning(s) from %2:\n  %3")
                             .arg(lines.size())
                             .arg(QLatin1String(from), lines.join(QStringLiteral("\n  ")));
    QTest::qFail(qPrintable(text), file, line);
    return false;
}

bool hasOption(int argc, char** argv, const char* option)
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], option) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

namespace QmlWarnings {

bool isOwn(const QString& line)
{
    return ownPlace().match(line).hasMatch();
}

void failOnOwnWarnings()
{
    QTest::failOnWarning(ownPlace());
}

QStringList ownLines(const QByteArray& output)
{
    return logLines(output, isOwn);
}

QStringList anyQmlLines(const QByteArray& output)
{
    static const QRegularExpression place(QStringLiteral("(qrc:|file:)/[^\\s:()]*\\.(qml|js|mjs)(:\\d+|: )"));
    return logLines(output, [](const QString& line) { return place.match(line).hasMatch(); });
}

bool verifyNone(const QByteArray& output, const char* file, int line)
{
    return verifyNoLines(ownLines(output), "its QML", file, line);
}

bool verifyNoQmlLines(const QByteArray& output, const char* file, int line)
{
    return verifyNoLines(anyQmlLines(output), "QML", file, line);
}

struct QuickTestWatch::Private
{
    QTemporaryDir logDir;
    QByteArray logOption;
    std::vector<char*> args;
};

// Qt Test takes the message handler over while it logs and hands nothing on; what it logs in
// that time is read back from a copy of the log. Before and after, this handler sees it.
QuickTestWatch::QuickTestWatch(int argc, char** argv) : d(new Private)
{
    static char output[] = "-o";
    static char toStdout[] = "-,txt";
    d->logOption = QFile::encodeName(d->logDir.filePath(QStringLiteral("log.txt"))) + ",txt";
    d->args.assign(argv, argv + argc);
    if (!hasOption(argc, argv, "-o")) {
        d->args.push_back(output);
        d->args.push_back(toStdout);
    }
    d->args.push_back(output);
    d->args.push_back(d->logOption.data());
    d->args.push_back(nullptr);
    s_Previous = qInstallMessageHandler(watchMessage);
}

QuickTestWatch::~QuickTestWatch()
{
    qInstallMessageHandler(s_Previous);
    delete d;
}

bool QuickTestWatch::isValid() const
{
    return d->logDir.isValid();
}

int QuickTestWatch::argc() const
{
    return int(d->args.size()) - 1;
}

char** QuickTestWatch::argv()
{
    return d->args.data();
}

int QuickTestWatch::finish(const char* name, int failures)
{
    QStringList seen;
    {
        QMutexLocker lock(&s_Lock);
        seen = s_Seen;
    }
    QFile log(d->logDir.filePath(QStringLiteral("log.txt")));
    if (log.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : log.readAll().split('\n')) {
            if ((line.startsWith("QWARN") || line.startsWith("QCRITICAL") || line.startsWith("QFATAL")) &&
                isOwn(QString::fromLocal8Bit(line))) {
                seen.append(QString::fromLocal8Bit(line));
            }
        }
    }
    if (seen.isEmpty()) {
        return failures;
    }
    std::fprintf(stderr, "FAIL!  : %s: %d warning(s) from our QML:\n", name, int(seen.size()));
    for (const QString& line : seen) {
        std::fprintf(stderr, "   %s\n", qPrintable(line));
    }
    return failures + int(seen.size());
}

} // namespace QmlWarnings
