// What every request of a task or polling thread takes from the live host record (address,
// ports, pinned certificate) against what every merge and pairing completion writes into
// it, on two threads without the network in between. Run under ThreadSanitizer (label tsan):
// every copy must be taken under the record's lock. Without the sanitizer, a copy that mixes
// two states of the record fails the test itself.
#include "backend/nvhttp.h"
#include "opensslcli.h"

#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>

namespace {

// Two states that a merge alternates between; a whole copy is one of them.
struct RecordState
{
    NvAddress address;
    quint16 httpsPort;
    QSslCertificate certificate;
};

}

class TestHostRecordRaces : public QObject
{
    Q_OBJECT

private slots:
    void requestCopiesAreWholeWhileMergesWrite()
    {
        QTemporaryDir pki;
        QVERIFY(makeSelfSignedIdentity(pki.path(), "first", "First"));
        QVERIFY(makeSelfSignedIdentity(pki.path(), "second", "Second"));
        const RecordState states[2] = {
            { NvAddress("127.0.0.1", 47989), 47984, QSslCertificate::fromPath(pki.filePath("first.pem")).value(0) },
            { NvAddress("127.0.0.2", 48989), 48984, QSslCertificate::fromPath(pki.filePath("second.pem")).value(0) },
        };
        QVERIFY(!states[0].certificate.isNull() && states[0].certificate != states[1].certificate);
        NvComputer live;
        live.activeAddress = states[0].address;
        live.activeHttpsPort = states[0].httpsPort;
        live.serverCert = states[0].certificate;

        std::atomic<bool> started { false };
        std::atomic<bool> done { false };
        std::atomic<int> merges { 0 };
        std::thread merger([&]() {
            started.store(true);
            for (int i = 1; !done.load(); i++) {
                const RecordState& state = states[i % 2];
                // A poll or add merge moves the address and port and takes a newly pinned
                // certificate, all under the record's write lock.
                NvComputer fresh;
                fresh.activeAddress = state.address;
                fresh.activeHttpsPort = state.httpsPort;
                fresh.serverCert = state.certificate;
                live.update(fresh);
                merges++;
            }
        });
        while (!started.load()) {
            std::this_thread::yield();
        }

        int torn = 0;
        int copies = 0;
        // Enough copies to overlap many merges, however the threads are scheduled.
        while (copies < 300 || merges.load() < 300) {
            NvHTTP http(&live);
            bool whole = false;
            for (const RecordState& state : states) {
                whole = whole || (http.address() == state.address && http.httpsPort() == state.httpsPort &&
                                  http.serverCert() == state.certificate);
            }
            torn += whole ? 0 : 1;
            copies++;
        }
        done.store(true);
        merger.join();
        QCOMPARE(torn, 0);
    }
};

QTEST_GUILESS_MAIN(TestHostRecordRaces)
#include "tst_hostrecordraces.moc"
