// The add, quit and delete tasks against simulated hosts: adding by address (with and without
// a custom name, again for a known host, after a 503, unreachable with the blocked-port test),
// the quit texts, and deleting a host while its poll is in flight.
#include "deadline.h"
#include "hostlisttestsupport.h"

#include "backend/boxartmanager.h"
#include "backend/networkservices.h"
#include "backend/nvhttp.h"
#include "backend/pcmonitorthread.h"
#include "hosttestsupport.h"
#include "path.h"

#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QUdpSocket>
#include <QtEndian>

#include <memory>

namespace {

// The one identity used by the simulated host in all tests here, both when it is stored and when
// it is looked up.
const QString k_Uuid = "33333333-cccc-4000-8000-000000000003";
// The fixed value that STUN puts in its message header. The reply below also uses it as the mask
// for the mapped port and address.
constexpr quint32 k_StunCookie = 0x2112A442;

// Answers STUN binding requests with a fixed mapped IPv4 address, on the main thread.
class StunResponder : public QObject
{
public:
    // Returns false if the port is taken, which callers check. Answers are sent from the event
    // loop, so a test has to keep that loop running, as the QTRY macros do, while a client waits
    // for its reply.
    bool listen(const QHostAddress& address, quint16 port, const QHostAddress& mapped)
    {
        m_Mapped = mapped.toIPv4Address();
        connect(&m_Socket, &QUdpSocket::readyRead, this, [this] { answer(); });
        return m_Socket.bind(address, port);
    }

    // Counts only well-formed binding requests; other datagrams are skipped before the counter.
    int requests() const { return m_Requests; }

private:
    void answer()
    {
        // Takes all waiting datagrams in one go, because readyRead is not emitted once for each of
        // them.
        while (m_Socket.hasPendingDatagrams()) {
            QNetworkDatagram request = m_Socket.receiveDatagram();
            QByteArray data = request.data();
            // A STUN header is 20 bytes long and starts with the message type, where 1 is a
            // binding request. The length is tested first, so the type is never read from a
            // shorter datagram.
            if (data.size() < 20 || qFromBigEndian<quint16>(data.constData()) != 0x0001) {
                continue;
            }
            m_Requests++;
            // 32 bytes are the 20 byte header plus one attribute of 12 bytes: 4 for its type and
            // length, 8 for its value. Zero filling takes care of the reserved byte before the
            // address family.
            QByteArray reply(32, '\0');
            uchar* r = reinterpret_cast<uchar*>(reply.data());
            qToBigEndian<quint16>(0x0101, r);
            // The length field leaves out the header: 32 - 20 = 12.
            qToBigEndian<quint16>(12, r + 2);
            qToBigEndian<quint32>(k_StunCookie, r + 4);
            // The transaction ID is copied from the request; the client uses it to match the reply
            // to its question.
            memcpy(r + 8, data.constData() + 8, 12);
            // The attribute is the masked form of the mapped address. Its value of 8 bytes holds
            // the reserved byte, the family (1 for IPv4), the port and the address.
            qToBigEndian<quint16>(0x0020, r + 20);
            qToBigEndian<quint16>(8, r + 22);
            r[25] = 1;
            // The port is masked with the upper 16 bits of the cookie: 47989 is 0xBB75, and 0xBB75
            // ^ 0x2112 gives 0x9A67.
            qToBigEndian<quint16>(static_cast<quint16>(47989 ^ (k_StunCookie >> 16)), r + 26);
            // The address is masked with the whole cookie: 0x7F00004D becomes 0x5E12A40F. The
            // client applies the same mask to get the original back.
            qToBigEndian<quint32>(m_Mapped ^ k_StunCookie, r + 28);
            m_Socket.writeDatagram(reply, request.senderAddress(), static_cast<quint16>(request.senderPort()));
        }
    }

    QUdpSocket m_Socket;
    quint32 m_Mapped = 0;
    int m_Requests = 0;
};

}

// Each test gets a fresh host list environment and takes its manager from it, while m_Host plays
// the remote PC. The tests call the manager, then watch its signals through spies and count the
// requests that reached the host.
class TestTasks : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<HostListEnvironment> m_Env;
    TestHostProcess m_Host;

    // Reads one argument of a recorded signal as a bool. For computerAddCompleted, argument 0
    // tells whether the add succeeded and argument 1 whether the connection test found blocked
    // ports. The extra value<QVariant>() unwraps an argument that is itself declared as a
    // QVariant.
    static bool addResult(const QSignalSpy& spy, int index, int arg)
    {
        return spy.at(index).at(arg).value<QVariant>().toBool();
    }

    // The address with its port, in the form a user would type it. The port is known only once the
    // host has started.
    QString hostAddressText() const
    {
        return m_Host.address() + ":" + QString::number(m_Host.httpPort());
    }

    // The host stored as paired and polled until the manager sees it online.
    NvComputer* pairedOnlineHost(ComputerManager*& manager, const QJsonObject& config = {})
    {
        if (!startTestHost(m_Host, "127.0.0.1", k_Uuid, "Station", config)) {
            return nullptr;
        }
        // The host is already running, as the record is made from it, and the record is written
        // before create() so that the new manager finds it in the stored list.
        writeHostArray("hosts", { storedRecord(m_Host, k_Uuid, "Station", true) });
        manager = m_Env->create();
        NvComputer* computer = findComputer(manager, k_Uuid);
        manager->startPolling();
        // Waits in short steps that keep the event loop running. The state is read once more at
        // the end, so a timeout gives nullptr, which callers check before going on. Polling is
        // still active on return; tests that need quiet must stop it themselves.
        QDeadlineTimer deadline(TestDeadline::ms());
        while (stateOf(computer) != NvComputer::CS_ONLINE && !deadline.hasExpired()) {
            QTest::qWait(20);
        }
        return stateOf(computer) == NvComputer::CS_ONLINE ? computer : nullptr;
    }

private slots:
    void initTestCase()
    {
        // The setting is static and so applies to the whole process; it is made once, before the
        // first manager can start a polling thread.
        PcMonitorThread::setPauseSteps(2);
    }

    // Runs before each test and each data row, so hosts and settings stored by one do not reach
    // the next.
    void init()
    {
        m_Env = std::make_unique<HostListEnvironment>();
        QVERIFY(m_Env->isValid());
    }

    // The environment goes first, while the host still answers, so that requests still under way
    // can end normally.
    void cleanup()
    {
        m_Env.reset();
        m_Host.stop();
    }

    void addByAddress_data()
    {
        QTest::addColumn<QString>("customName");
        QTest::addColumn<QString>("expectedName");
        QTest::addColumn<bool>("custom");
        QTest::newRow("host's own name") << "" << "Station" << false;
        // Leading and trailing blanks, tabs included, are removed, and the result counts as a
        // custom name. In the row above, an empty text means that the host's own name is used.
        QTest::newRow("custom name trimmed") << "  Den PC \t" << "Den PC" << true;
    }

    void addByAddress()
    {
        QFETCH(QString, customName);
        QFETCH(QString, expectedName);
        QFETCH(bool, custom);
        QVERIFY2(startTestHost(m_Host, "127.0.0.2", k_Uuid, "Station"), qPrintable(m_Host.lastError()));
        ComputerManager* manager = m_Env->create();
        // Polling is started before the add, because the test expects the new host to get its
        // polling thread without another call.
        manager->startPolling();
        QSignalSpy completed(manager, &ComputerManager::computerAddCompleted);
        QSignalSpy changed(manager, &ComputerManager::computerStateChanged);

        manager->addNewHostManually(hostAddressText(), customName);
        QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 1, TestDeadline::ms());
        QVERIFY(addResult(completed, 0, 0));
        QVERIFY(!addResult(completed, 0, 1));
        // The state change may arrive after the completion signal, so it is waited for on its own.
        QTRY_VERIFY_WITH_TIMEOUT(changed.size() >= 1, TestDeadline::ms());

        NvComputer* computer = findComputer(manager, k_Uuid);
        QVERIFY(computer);
        {
            // Polling threads may write to the record at this time, so the fields are read under
            // its lock.
            QReadLocker locker(&computer->lock);
            QCOMPARE(computer->name, expectedName);
            QCOMPARE(computer->hasCustomName, custom);
            QCOMPARE(computer->manualAddress, NvAddress("127.0.0.2", m_Host.httpPort()));
        }
        // Polling is active, so the new host is polled at once.
        QTRY_COMPARE_WITH_TIMEOUT(manager->runningPollingThreadCount(), 1, TestDeadline::ms());

        // Re-adding the known host: success, no second record, the custom name stays as is.
        manager->addNewHostManually(hostAddressText(), "Other Name");
        QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 2, TestDeadline::ms());
        QVERIFY(addResult(completed, 1, 0));
        QVERIFY(!addResult(completed, 1, 1));
        // The host is recognised as the one already stored, so the list keeps a single record. The
        // name must stay in both rows, whether it was custom or the host's own.
        QCOMPARE(manager->getComputers().size(), 1);
        QCOMPARE(fieldOf(computer, &NvComputer::name), expectedName);
        manager->stopPollingAsync();

        // Restart restores the list.
        QTRY_VERIFY_WITH_TIMEOUT(manager->hostListWriteCount() >= 1, TestDeadline::ms());
        // This ends the life of the records too, so the old computer pointer must not be used from
        // here on; the test looks the host up again. The new manager is not polling, so its fields
        // are read without the lock.
        m_Env->destroyManager();
        manager = m_Env->create();
        NvComputer* reloaded = findComputer(manager, k_Uuid);
        QVERIFY(reloaded);
        QCOMPARE(reloaded->name, expectedName);
        QCOMPARE(reloaded->manualAddress, NvAddress("127.0.0.2", m_Host.httpPort()));
    }

    void addWhilePollingIsStoppedStartsNoThread()
    {
        QVERIFY2(startTestHost(m_Host, "127.0.0.1", k_Uuid, "Station"), qPrintable(m_Host.lastError()));
        ComputerManager* manager = m_Env->create();
        QSignalSpy completed(manager, &ComputerManager::computerAddCompleted);
        manager->addNewHostManually(hostAddressText());
        QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 1, TestDeadline::ms());
        QVERIFY(addResult(completed, 0, 0));
        // Leaves time for a polling thread to show up by mistake; checking at once could pass too
        // early.
        QTest::qWait(200);
        QCOMPARE(manager->runningPollingThreadCount(), 0);
        manager->startPolling();
        // Starting to poll picks up the host added before, and its thread is counted as soon as
        // the call returns.
        QCOMPARE(manager->runningPollingThreadCount(), 1);
        manager->stopPollingAsync();
    }

    void addWithoutPortUsesTheDefaultPort()
    {
        LogCapture log;
        ComputerManager* manager = m_Env->create();
        QSignalSpy completed(manager, &ComputerManager::computerAddCompleted);
        // Nothing answers on 127.0.0.9; only the address it tried matters.
        manager->addNewHostManually("127.0.0.9");
        QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 1, TestDeadline::ms());
        QVERIFY(!addResult(completed, 0, 0));
        // The address was given without a port, so the 47989 in the log line must have been filled
        // in by the manager.
        QVERIFY(!log.linesContaining("Processing new PC at \"127.0.0.9:47989\"").isEmpty());
    }

    void unreachableAddressWithBlockedPortTest_data()
    {
        QTest::addColumn<bool>("detect");
        QTest::addColumn<bool>("blocked");
        QTest::newRow("test off") << false << false;
        QTest::newRow("test on, ports closed") << true << true;
    }

    // Both rows run the same failing add against the same listening server. Only the detection
    // setting differs, so a "blocked" result can come from nothing else.
    void unreachableAddressWithBlockedPortTest()
    {
        QFETCH(bool, detect);
        QFETCH(bool, blocked);
        // The connection-test server: answers on its reference port, nothing on 47984/47989.
        // The port is fixed, so the address is one that no other program on the machine uses.
        QTcpServer testServer;
        QString address;
        // Tries up to 20 random loopback addresses until the fixed port can be bound, so that
        // another test run on the machine does not get in the way.
        for (int attempt = 0; attempt < 20 && !testServer.isListening(); attempt++) {
            // The upper bound of bounded() is not included: the second part lies between 100 and
            // 199, the others between 1 and 254.
            address = QString("127.%1.%2.%3").arg(QRandomGenerator::global()->bounded(100, 200))
                          .arg(QRandomGenerator::global()->bounded(1, 255))
                          .arg(QRandomGenerator::global()->bounded(1, 255));
            testServer.listen(QHostAddress(address), NetworkServices::kConnectionTestReferencePort);
        }
        QVERIFY2(testServer.isListening(), qPrintable(testServer.errorString()));
        // Points the connection test at the local server. This is stored before the manager is
        // created and the add begins.
        QSettings().setValue(NetworkServices::kConnectionTestServerKey, address);

        m_Env->setDetectNetworkBlocking(detect);
        ComputerManager* manager = m_Env->create();
        QSignalSpy completed(manager, &ComputerManager::computerAddCompleted);
        // No host is listening on port 1 of this address, so the add itself fails and the
        // connection test decides the second result.
        manager->addNewHostManually(address + ":1");
        QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 1, TestDeadline::ms());
        QVERIFY(!addResult(completed, 0, 0));
        QCOMPARE(addResult(completed, 0, 1), blocked);
        QVERIFY(manager->getComputers().isEmpty());
    }

    void serviceUnavailableThenSuccess()
    {
        LogCapture log;
        QVERIFY2(startTestHost(m_Host, "127.0.0.1", k_Uuid, "Station"), qPrintable(m_Host.lastError()));
        // Makes the host answer its server information request over HTTP with status 503, which
        // leads the add to pause and try again.
        QVERIFY(m_Host.setFault("http:serverinfo", { { "httpStatus", 503 } }));
        ComputerManager* manager = m_Env->create();
        QSignalSpy completed(manager, &ComputerManager::computerAddCompleted);

        QElapsedTimer timer;
        timer.start();
        manager->addNewHostManually(hostAddressText());
        // The fault is lifted only after the first request has arrived. Lifted earlier, the first
        // try could succeed and there would be no retry to test.
        QTRY_COMPARE_WITH_TIMEOUT(requestCount(m_Host, "serverinfo"), 1, TestDeadline::ms());
        QVERIFY(m_Host.setFault("http:serverinfo", {}));

        QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 1, TestDeadline::ms());
        QVERIFY(addResult(completed, 0, 0));
        // Proves that the pause really took place and that the success did not come from an
        // immediate second request.
        QVERIFY(timer.elapsed() >= PendingAddTaskWait());
        QVERIFY(!log.linesContaining("Retrying request in 5 seconds after ServiceUnavailableError").isEmpty());
        QVERIFY(!log.linesContaining("Retry successful").isEmpty());
        QVERIFY(findComputer(manager, k_Uuid));
    }

    void discoveryAddLearnsTheExternalAddressByStun()
    {
        StunResponder stun;
        // The responder lives on the main thread and can answer only while the QTRY wait below
        // runs the event loop.
        QVERIFY(stun.listen(QHostAddress("127.0.0.4"), NetworkServices::kStunPort, QHostAddress("127.0.0.77")));
        QSettings().setValue(NetworkServices::kStunServerKey, "127.0.0.4");
        QVERIFY2(startTestHost(m_Host, "127.0.0.1", k_Uuid, "Station"), qPrintable(m_Host.lastError()));
        ComputerManager* manager = m_Env->create();
        QSignalSpy completed(manager, &ComputerManager::computerAddCompleted);
        QSignalSpy changed(manager, &ComputerManager::computerStateChanged);

        manager->addNewHost(NvAddress(m_Host.address(), m_Host.httpPort()), true, NvAddress(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, TestDeadline::ms());
        NvComputer* computer = findComputer(manager, k_Uuid);
        QVERIFY(computer);
        // One add asks the STUN server exactly once.
        QCOMPARE(stun.requests(), 1);
        {
            QReadLocker locker(&computer->lock);
            // A discovered host has its address stored as the local one, the STUN answer as the
            // remote one, and nothing as the manual one, which is kept for addresses typed by the
            // user.
            QCOMPARE(computer->localAddress, NvAddress("127.0.0.1", m_Host.httpPort()));
            QCOMPARE(computer->remoteAddress.address(), QString("127.0.0.77"));
            QVERIFY(computer->manualAddress.isNull());
            QCOMPARE(computer->name, QString("Station"));
        }
        // Discovery adds are silent.
        QTest::qWait(200);
        // The wait before this gives a late completion signal time to arrive, so a count of zero
        // means something.
        QCOMPARE(completed.size(), 0);
    }

    void addOfAKnownHostWithAnotherCertificateTakesNothing()
    {
        LogCapture log;
        ComputerManager* manager = nullptr;
        NvComputer* computer = pairedOnlineHost(manager);
        QVERIFY(computer);
        manager->stopPollingAsync();
        // Stopping is asynchronous, so the thread count is waited for. A poll still running could
        // meet the new certificate itself and blur what the add has done.
        QTRY_COMPARE_WITH_TIMEOUT(manager->runningPollingThreadCount(), 0, TestDeadline::ms());
        // State changes the stopped polling queued are delivered before the spy starts.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();

        // Another certificate at the address, with a name and pair status of its own.
        QVERIFY(m_Host.rotateCertificate());
        // Both values differ from the stored record, so anything taken over from this answer would
        // show in the checks on name and pair state.
        QVERIFY(m_Host.configure({ { "hostname", "Imposter" }, { "pairStatus", 0 } }));
        QSignalSpy completed(manager, &ComputerManager::computerAddCompleted);
        QSignalSpy changed(manager, &ComputerManager::computerStateChanged);
        manager->addNewHostManually(hostAddressText());
        QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 1, TestDeadline::ms());
        QVERIFY(!addResult(completed, 0, 0));
        QCOMPARE(fieldOf(computer, &NvComputer::name), QString("Station"));
        QCOMPARE(fieldOf(computer, &NvComputer::pairState), NvComputer::PS_PAIRED);
        // No change may be announced either, since nothing in the known record was altered.
        QCOMPARE(changed.size(), 0);
        QVERIFY(!log.linesContaining(HostCertificateException::identityChangedMessage()).isEmpty());
    }

    void managerDestroyedDuringTheRetryPause()
    {
        QVERIFY2(startTestHost(m_Host, "127.0.0.1", k_Uuid, "Station"), qPrintable(m_Host.lastError()));
        QVERIFY(m_Host.setFault("http:serverinfo", { { "httpStatus", 503 } }));
        ComputerManager* manager = m_Env->create();
        QSignalSpy completed(manager, &ComputerManager::computerAddCompleted);
        manager->addNewHostManually(hostAddressText());
        // Once the first request has been counted, the add is on its way into its pause;
        // destroying the manager earlier would test something else.
        QTRY_COMPARE_WITH_TIMEOUT(requestCount(m_Host, "serverinfo"), 1, TestDeadline::ms());

        // The manager waits for its add tasks; this one ends its pause instead of sleeping it
        // out and sends no retry to a host nobody will hear from.
        m_Env->destroyManager();
        // Still one request: the retry was not sent. The spy likewise saw no completion.
        QCOMPARE(requestCount(m_Host, "serverinfo"), 1);
        QCOMPARE(completed.size(), 0);
    }

    void managerDestroyedWhileAnAddWaits()
    {
        QVERIFY2(startTestHost(m_Host, "127.0.0.1", k_Uuid, "Station"), qPrintable(m_Host.lastError()));
        // Holds the answer back for a second, so the manager is destroyed while the add task still
        // waits for it.
        QVERIFY(m_Host.setFault("serverinfo", { { "delayMs", 1000 } }));
        ComputerManager* manager = m_Env->create();
        manager->addNewHostManually(hostAddressText());
        QTRY_COMPARE_WITH_TIMEOUT(requestCount(m_Host, "serverinfo"), 1, TestDeadline::ms());
        // The task finishes its request and touches nothing of the manager afterwards.
        m_Env->destroyManager();
        // Keeps the event loop running for a while, so that a late call meant for the destroyed
        // manager would come to light here.
        QTest::qWait(300);
    }

    // Each row gives the fault set on the host's "cancel" request and the text expected from the
    // manager. An empty fault lets the quit succeed, for which the expected text is empty.
    void quitTexts_data()
    {
        QTest::addColumn<QJsonObject>("fault");
        QTest::addColumn<QString>("expected");
        QTest::newRow("success") << QJsonObject() << QString();
        QTest::newRow("not started here")
            << QJsonObject { { "statusCode", 599 }, { "statusMessage", "Invalid" } }
            << "The running game wasn't started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.";
        // The expectation is built with the exception class itself, so the row asks for that
        // class's text without repeating its format here.
        QTest::newRow("other host error")
            << QJsonObject { { "statusCode", 500 }, { "statusMessage", "Busy doing things" } }
            << GfeHttpResponseException(500, "Busy doing things").toQString();
    }

    void quitTexts()
    {
        QFETCH(QJsonObject, fault);
        QFETCH(QString, expected);
        ComputerManager* manager = nullptr;
        NvComputer* computer = pairedOnlineHost(manager, { { "currentGame", 5 } });
        QVERIFY(computer);
        // The host can be online before the running game has been stored, so the game ID gets a
        // wait of its own.
        QTRY_COMPARE_WITH_TIMEOUT(fieldOf(computer, &NvComputer::currentGameId), 5, TestDeadline::ms());
        QVERIFY(m_Host.setFault("cancel", fault));
        QSignalSpy quit(manager, &ComputerManager::quitAppCompleted);

        manager->quitRunningApp(computer, 5);
        QTRY_COMPARE_WITH_TIMEOUT(quit.size(), 1, TestDeadline::ms());
        QCOMPARE(requestCount(m_Host, "cancel"), 1);
        QVariant result = quit[0][0].value<QVariant>();
        // Success is reported as a null value, not as an empty text, and the record then shows no
        // running game. A failure carries the text to display.
        if (expected.isEmpty()) {
            QVERIFY(result.isNull());
            QCOMPARE(fieldOf(computer, &NvComputer::currentGameId), 0);
        }
        else {
            QCOMPARE(result.toString(), expected);
        }
        // The flag must be cleared after success and after an error alike.
        QVERIFY(!fieldOf(computer, &NvComputer::pendingQuit));
        manager->stopPollingAsync();
    }

    void quitNetworkErrorClearsPendingQuit()
    {
        ComputerManager* manager = nullptr;
        NvComputer* computer = pairedOnlineHost(manager, { { "currentGame", 5 } });
        QVERIFY(computer);
        QTRY_COMPARE_WITH_TIMEOUT(fieldOf(computer, &NvComputer::currentGameId), 5, TestDeadline::ms());
        // With polling ended, no poll can complete the quit; the outcome has to come from the
        // failed request.
        manager->stopPollingAsync();
        QTRY_COMPARE_WITH_TIMEOUT(manager->runningPollingThreadCount(), 0, TestDeadline::ms());
        QVERIFY(m_Host.setFault("cancel", { { "close", true } }));
        QSignalSpy quit(manager, &ComputerManager::quitAppCompleted);

        manager->quitRunningApp(computer, 0);
        QTRY_COMPARE_WITH_TIMEOUT(quit.size(), 1, TestDeadline::ms());
        QString text = quit[0][0].value<QVariant>().toString();
        // The wording depends on the network error, so only its presence is required.
        QVERIFY(!text.isEmpty());
        QVERIFY(!fieldOf(computer, &NvComputer::pendingQuit));
    }

    void quitWithNothingRunningCompletesAtTheNextChange()
    {
        ComputerManager* manager = nullptr;
        NvComputer* computer = pairedOnlineHost(manager);
        QVERIFY(computer);
        // No poll may report a change in between.
        manager->stopPollingAsync();
        QTRY_COMPARE_WITH_TIMEOUT(manager->runningPollingThreadCount(), 0, TestDeadline::ms());
        // Lets state changes that are already queued get through, since any of them would complete
        // the quit before the test looks.
        QTest::qWait(100);
        QSignalSpy quit(manager, &ComputerManager::quitAppCompleted);

        manager->quitRunningApp(computer, 0);
        QTest::qWait(500);
        // With no game running there is nothing to cancel, so no request is sent. The quit stays
        // pending even after half a second.
        QCOMPARE(requestCount(m_Host, "cancel"), 0);
        QVERIFY(fieldOf(computer, &NvComputer::pendingQuit));

        // Renaming reports a change of the host, and that completes the waiting quit. The signal
        // count is checked without waiting, so this has to happen within the call. The null value
        // again means success.
        manager->renameHost(computer, "Renamed");
        QCOMPARE(quit.size(), 1);
        QVERIFY(quit[0][0].value<QVariant>().isNull());
        QVERIFY(!fieldOf(computer, &NvComputer::pendingQuit));
    }

    // Deletes a host while its polling thread waits for a slow answer. The call must return at
    // once and the host must leave the list, while the rest of the clean-up has to wait until the
    // poll has ended.
    void deleteWhilePollInFlight()
    {
        QVERIFY2(startTestHost(m_Host, "127.0.0.1", k_Uuid, "Station"), qPrintable(m_Host.lastError()));
        // Every poll hangs for a while at the host.
        QVERIFY(m_Host.setFault("serverinfo", { { "delayMs", 1500 } }));
        writeHostArray("hosts", { storedRecord(m_Host, k_Uuid, "Station", false) });
        ComputerManager* manager = m_Env->create();
        NvComputer* computer = findComputer(manager, k_Uuid);

        // Cached artwork of the host goes with it.
        BoxArtManager boxArt;
        // The path lies in a folder belonging to this host. The file is created by hand so that
        // there is something to delete, and it is the folder's disappearance that is tested later.
        QString artPath = boxArt.getFilePathForBoxArt(computer, 1);
        QVERIFY(!artPath.isEmpty());
        QFile art(artPath);
        QVERIFY(art.open(QIODevice::WriteOnly));
        art.write("png");
        art.close();

        QSignalSpy changed(manager, &ComputerManager::computerStateChanged);
        manager->startPolling();
        // The host has received the request but holds its answer for 1500 ms, so the deletion
        // below falls into that time.
        QTRY_COMPARE_WITH_TIMEOUT(requestCount(m_Host, "serverinfo"), 1, TestDeadline::ms());

        QElapsedTimer timer;
        timer.start();
        manager->deleteHost(computer);
        // Far below the 1500 ms delay: deleteHost() must not wait for the polling thread.
        QVERIFY(timer.elapsed() < 500);
        QVERIFY(manager->getComputers().isEmpty());

        // The poll in flight ends, finds the host online and reports it; that report is
        // dropped, the record is released afterwards and the art folder is gone.
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(QFileInfo(artPath).absolutePath()), TestDeadline::ms());
        QTest::qWait(500);
        QCOMPARE(changed.size(), 0);
        // Its polling thread ended with the request in flight: no further poll reached the host.
        QCOMPARE(requestCount(m_Host, "serverinfo"), 1);
        QTRY_VERIFY_WITH_TIMEOUT(manager->hostListWriteCount() >= 1, TestDeadline::ms());
        QSettings settings;
        // Brings this object up to date with what was written through other QSettings objects
        // before the array is read.
        settings.sync();
        // beginReadArray() returns the stored number of entries, so 0 means that the deleted host
        // is gone from the saved list as well.
        QCOMPARE(settings.beginReadArray("hosts"), 0);
        settings.endArray();
        manager->stopPollingAsync();
    }

private:
    // Lower limit in milliseconds for the 5 second retry pause, with 100 ms allowed for timers
    // that fire slightly early.
    static qint64 PendingAddTaskWait() { return 4900; }
};

// Runs the tests with a QCoreApplication: the sockets and signals need an event loop, but no
// display.
QTEST_GUILESS_MAIN(TestTasks)
#include "tst_tasks.moc"
