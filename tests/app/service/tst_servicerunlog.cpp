// Runs the service tests again with every log category on, and checks that nothing they wrote
// holds the user's password (as typed or as sent) or a token the fake service issued.
#include "deadline.h"
#include "servicetestsupport.h"

#include <QProcess>
#include <QtTest>

class TestServiceRunLog : public QObject
{
    Q_OBJECT

private slots:
    void runLogHoldsNoSecret_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("service client") << QStringLiteral(TST_REMOTEPOWERAPI_PATH);
        QTest::newRow("forced shutdown") << QStringLiteral(TST_HARDSHUTDOWNMANAGER_PATH);
        QTest::newRow("forced shutdown dialog") << QStringLiteral(TST_HARDSHUTDOWNDIALOG_PATH);
        QTest::newRow("usage plan and allowances") << QStringLiteral(TST_USAGESERVICE_PATH);
    }

    void runLogHoldsNoSecret()
    {
        QFETCH(QString, program);
        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_LOGGING_RULES", "*.debug=true");
        run.setProcessEnvironment(env);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(program, { "-maxwarnings", "0" });
        QVERIFY2(run.waitForStarted(), qPrintable(run.errorString()));
        QVERIFY(run.waitForFinished(TestDeadline::ms()));
        const QByteArray log = run.readAll();
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, log.right(4000).constData());
        // The run did talk to the service: its tests passed and it printed a log.
        QVERIFY(log.contains("Totals:"));
        for (const QString& secret : ServiceTest::secrets()) {
            QVERIFY2(!log.contains(secret.toUtf8()), qPrintable("the run log holds " + secret));
        }
    }
};

QTEST_GUILESS_MAIN(TestServiceRunLog)
#include "tst_servicerunlog.moc"
