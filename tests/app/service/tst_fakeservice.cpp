// The fake service itself, spoken to with a plain network access manager (no client code): it
// decodes forms as a server does, and serves the usage plan and allowances to a valid token only.
#include "deadline.h"
#include "servicetestsupport.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QtTest>

using Service = FakeCorvantisService;

// Sends requests to a fake service started in the same process and checks what the service
// recorded and what it answered. initTestCase() starts it and adds one account with machine 42;
// signIn() posts a form through send() and returns the token that later requests carry in their
// headers. The tests share the service and its request log, so a test that reads the log clears it
// first. Tokens are expired only at the end of the last test, after the checks that need a valid
// one.
class TestFakeService : public QObject
{
    Q_OBJECT

    FakeCorvantisService m_Service;
    QNetworkAccessManager m_Nam;

    struct Answer
    {
        // Stays 0 when no reply arrives before the deadline, which matches none of the expected
        // codes, so a silent service fails the comparison.
        int status = 0;
        QByteArray body;
        // A body that is not a JSON object gives an empty object, so lookups in it yield empty
        // values.
        QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
    };

    // The post flag picks the method, not the body, so a form can be posted even when it is empty.
    // The call waits for the reply and returns a finished answer.
    Answer send(QNetworkRequest request, const QByteArray& postBody = QByteArray(), bool post = false)
    {
        QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
        // The service's certificate authority is added for this request alone; the default
        // configuration of the process stays as it is. Without it the TLS handshake would be
        // refused.
        conf.addCaCertificate(Service::caCertificate());
        request.setSslConfiguration(conf);
        QNetworkReply* reply = post ? m_Nam.post(request, postBody) : m_Nam.get(request);
        QSignalSpy finished(reply, &QNetworkReply::finished);
        Answer answer;
        if (finished.wait(TestDeadline::ms())) {
            answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            answer.body = reply->readAll();
        }
        reply->deleteLater();
        return answer;
    }

    QString signIn(const QByteArray& form)
    {
        QNetworkRequest request(m_Service.url("/rest_api/login"));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        // A missing step on the way to data.token gives an empty string, so a refused sign-in
        // shows as an empty token.
        return send(request, form, true).json().value("data").toObject().value("token").toString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_Service.start());
        m_Service.addAccount(ServiceTest::account({ ServiceTest::machine("42") }));
    }

    void formsAreDecodedAsAServerDoes_data()
    {
        QTest::addColumn<QByteArray>("encoded");
        QTest::addColumn<QString>("password");
        QTest::newRow("fully encoded") << QByteArray("a%26b%3Dc%2Bd%20%25") << "a&b=c+d %";
        QTest::newRow("plus is a blank") << QByteArray("a+b") << "a b";
        // An ampersand that is not encoded ends the field, so the password is just "a" and "b"
        // starts a field of its own.
        QTest::newRow("bare ampersand splits") << QByteArray("a&b") << "a";
    }

    void formsAreDecodedAsAServerDoes()
    {
        QFETCH(QByteArray, encoded);
        m_Service.clearRequests();
        // The row's bytes go into the form unchanged and in last place, so a split there cannot
        // touch the username. In the username, %2B stands for a plus and %40 for an at sign.
        signIn("username=player%2B1%40example.com&password=" + encoded);
        QTEST(m_Service.requests().value(0).formValue("password"), "password");
        QCOMPARE(m_Service.requests().value(0).formValue("username"), ServiceTest::user());
    }

    void usageRequestsNeedAValidToken()
    {
        const QString token = signIn("username=player%2B1%40example.com&password=a%26b%3Dc%2Bd%20%25");
        QVERIFY(token.startsWith(QLatin1String(Service::kTokenPrefix)));

        QNetworkRequest plan(m_Service.url("/rest_api/account/plan"));
        plan.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        plan.setRawHeader("X-Auth-Token", token.toUtf8());
        plan.setRawHeader("token", token.toUtf8());
        QCOMPARE(send(plan).json(), Service::defaultPlan());

        QNetworkRequest allowances(m_Service.url("/rest_api/vmid/get_VM_daily_hour_allowances?vid=42"));
        allowances.setRawHeader("token", token.toUtf8());
        QCOMPARE(send(allowances).json(), Service::defaultAllowances());

        QNetworkRequest otherVid(m_Service.url("/rest_api/vmid/get_VM_daily_hour_allowances?vid=43"));
        otherVid.setRawHeader("token", token.toUtf8());
        // The token is valid but the account has no machine 43, so the answer is "not found" and
        // not "unauthorized".
        QCOMPARE(send(otherVid).status, 404);

        // Three headers that disagree name no token.
        plan.setRawHeader("X-Auth-Token", "other");
        QCOMPARE(send(plan).status, 401);

        m_Service.expireTokens();
        for (auto [kind, status, message] : { std::tuple { Service::ET_HTTP_401, 401, "Invalid token" },
                                              std::tuple { Service::ET_HTTP_403, 403, "" },
                                              std::tuple { Service::ET_MESSAGE, 200, "Invalid Token" } }) {
            // The same request with the same token is repeated for each way of reporting expiry.
            // The last one answers with status 200, so only the msg field shows that the token was
            // refused.
            m_Service.setExpiredTokenReply(kind);
            const Answer answer = send(allowances);
            QCOMPARE(answer.status, status);
            QCOMPARE(answer.json().value("msg").toString(), QString::fromLatin1(message));
        }
    }
};

QTEST_MAIN(TestFakeService)
#include "tst_fakeservice.moc"
