// The pair and list actions when no host answers at the address: the pair action gives up after
// 10 s with status 1, the list action after 30 s with status 255. Both run at once so the test
// waits once.
#include "clitestsupport.h"
#include "deadline.h"

#include <QElapsedTimer>
#include <QTest>

using namespace CliTest;

class TestCliTimeouts : public QObject
{
    Q_OBJECT

private slots:
    void noHostAnswers()
    {
        // Nothing listens on 127.0.0.2 in this private network.
        ProgramFolder pairFolder;
        ProgramFolder listFolder;
        QVERIFY(pairFolder.isValid());
        QVERIFY(listFolder.isValid());

        QProcess pair;
        pair.setWorkingDirectory(pairFolder.path());
        pair.setProcessEnvironment(pairFolder.environment());
        QProcess list;
        list.setWorkingDirectory(listFolder.path());
        list.setProcessEnvironment(listFolder.environment());

        QElapsedTimer clock;
        clock.start();
        pair.start(QStringLiteral("setsid"), { "-w", CORVANTIS_PROGRAM_PATH, "pair", "127.0.0.2", "--pin", "1234" });
        list.start(QStringLiteral("setsid"), { "-w", CORVANTIS_PROGRAM_PATH, "list", "127.0.0.2", "--csv" });

        QVERIFY(pair.waitForFinished(TestDeadline::ms()));
        const qint64 pairTime = clock.elapsed();
        QCOMPARE(pair.exitStatus(), QProcess::NormalExit);
        QCOMPARE(pair.exitCode(), 1);
        const QByteArray pairErr = pair.readAllStandardError();
        QVERIFY2(pairErr.contains("[PAIR-DEBUG] Seek timed out for '127.0.0.2'\n"
                                  "[PAIR-DEBUG] failed signal: Failed to connect to 127.0.0.2\n"),
                 pairErr.constData());
        // The seek's own deadline ended it, not a stall.
        QVERIFY2(pairTime >= 9500, qPrintable(QString::number(pairTime)));

        QVERIFY(list.waitForFinished(TestDeadline::ms()));
        QCOMPARE(list.exitStatus(), QProcess::NormalExit);
        QCOMPARE(list.exitCode(), 255);
        QCOMPARE(list.readAllStandardError(), QByteArray("Failed to connect to 127.0.0.2\n"));
        QCOMPARE(list.readAllStandardOutput(), QByteArray());
        QVERIFY(clock.elapsed() >= 29500);
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TestCliTimeouts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_clitimeouts.moc"
