#pragma once

// QML warnings and errors from the client's own QML (the screens, the shared controls and the
// tests' QML) fail the tests that meet them: a Quick Test run ends non-zero, and a run of the
// real program fails the test that reads its output. Qt's own internal warnings do not count.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace QmlWarnings {

// True when a logged line is a warning or error that names a place in our QML or script files.
bool isOwn(const QString& line);

// The lines of a child's output that isOwn accepts (debug and info lines left out).
QStringList ownLines(const QByteArray& output);

// Records a test failure listing each such line of a child's output; false when there was one.
bool verifyNone(const QByteArray& output, const char* file, int line);

// The warning and error lines of a child's output that name a place in any QML or script file,
// Qt's own included (a stock control of the style fails on what our screens left it).
QStringList anyQmlLines(const QByteArray& output);

// Records a test failure listing each such line; false when there was one.
bool verifyNoQmlLines(const QByteArray& output, const char* file, int line);

// In a Qt Test's init() (and initTestCase() when it loads QML): the current test function
// fails on each warning from our QML that it logs.
void failOnOwnWarnings();

// Around a Quick Test run (quicktestmain.h): each warning from our QML is counted, whether Qt Test
// logs it or not. begin gives the arguments to run with; end prints what was met and gives the
// run's status, non-zero when there was a warning.
class QuickTestWatch
{
public:
    QuickTestWatch(int argc, char** argv);
    ~QuickTestWatch();
    QuickTestWatch(const QuickTestWatch&) = delete;
    QuickTestWatch& operator=(const QuickTestWatch&) = delete;

    bool isValid() const;
    int argc() const;
    char** argv();
    int finish(const char* name, int failures);

private:
    struct Private;
    Private* d;
};

} // namespace QmlWarnings

// In a test function: fails it (and returns) when the output holds a warning from our QML.
#define QVERIFY_NO_OWN_QML_WARNINGS(output)                                                                          \
    do {                                                                                                             \
        if (!QmlWarnings::verifyNone((output), __FILE__, __LINE__)) {                                                \
            return;                                                                                                  \
        }                                                                                                            \
    } while (false)
