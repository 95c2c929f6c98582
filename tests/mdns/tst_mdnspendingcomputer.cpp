// The resolution windows of one announced host, in a private network namespace where nobody
// answers: an empty window is retried until the retries run out, and the server is held only
// while a resolver runs.
#include "mdnstestsupport.h"

#include "backend/mdns/mdnsserver.h"
#include "backend/mdnspendingcomputer.h"
#include "deadline.h"
#include "hosttestsupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSharedPointer>
#include <QSignalSpy>
#include <QtTest>

class TestMdnsPendingComputer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { mdnstest::setUpPrivateLink(); }

    void givesUpAfterTheLastRetry()
    {
        LogCapture log;
        auto server = QSharedPointer<MdnsServer>::create();
        QWeakPointer<MdnsServer> weak = server;
        MdnsPendingComputer pending(server, "nobody.local.", 47989);
        QSignalSpy resolved(&pending, &MdnsPendingComputer::resolvedHost);
        QSignalSpy gaveUp(&pending, &MdnsPendingComputer::gaveUp);
        QElapsedTimer timer;
        timer.start();
        QVERIFY(pending.isResolving());

        const int windows = MdnsPendingComputer::k_Retries + 1;
        QTRY_VERIFY_WITH_TIMEOUT(!log.linesContaining("Giving up on resolving \"nobody.local.\" after repeated failures").isEmpty(),
                                 windows * MdnsPendingComputer::k_ResolutionWindowMs + TestDeadline::ms());
        QVERIFY2(timer.elapsed() >= (windows * MdnsPendingComputer::k_ResolutionWindowMs) - 500,
                 qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(log.linesContaining("Resolving \"nobody.local.\" timed out. Retrying...").size(), MdnsPendingComputer::k_Retries);
        QCOMPARE(resolved.size(), 0);
        QVERIFY(!pending.isResolving());
        // The owner learns of it once, so that it can let the object go.
        QCOMPARE(gaveUp.size(), 1);
        QCOMPARE(gaveUp.first().first().value<MdnsPendingComputer*>(), &pending);

        // Given up, it holds no reference: the server ends with its last owner.
        server.reset();
        QVERIFY(weak.isNull());
        QTest::qWait(2500);
        QCOMPARE(log.linesContaining("timed out. Retrying...").size(), MdnsPendingComputer::k_Retries);
    }

    void endsWhenTheServerIsGone()
    {
        LogCapture log;
        auto server = QSharedPointer<MdnsServer>::create();
        QWeakPointer<MdnsServer> weak = server;
        MdnsPendingComputer pending(server, "gone.local.", 47989);
        QSignalSpy gaveUp(&pending, &MdnsPendingComputer::gaveUp);
        // Discovery stopped: the running resolver keeps the server until its window ends.
        server.reset();
        QVERIFY(!weak.isNull());

        QTRY_VERIFY_WITH_TIMEOUT(!log.linesContaining("Resolving \"gone.local.\" timed out. Retrying...").isEmpty(),
                                 MdnsPendingComputer::k_ResolutionWindowMs + TestDeadline::ms());
        QVERIFY(weak.isNull());
        QVERIFY(!pending.isResolving());
        QTest::qWait(MdnsPendingComputer::k_ResolutionWindowMs + 500);
        QCOMPARE(log.linesContaining("timed out. Retrying...").size(), 1);
        QVERIFY(log.linesContaining("Giving up").isEmpty());
        QCOMPARE(gaveUp.size(), 0);
    }
};

int main(int argc, char** argv)
{
    if (!mdnstest::enterPrivateNetwork()) {
        return 1;
    }
    QCoreApplication app(argc, argv);
    TestMdnsPendingComputer test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mdnspendingcomputer.moc"
