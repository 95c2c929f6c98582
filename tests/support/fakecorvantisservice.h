// FakeCorvantisService: the cloud service's REST API as a loopback HTTPS peer for client tests.
//
// Written from the service's side: it includes nothing of the client. It runs on a
// TestHttpsServer (a test authority made at test time; the client trusts it through its own
// CA seam, never by ignoring TLS errors) and serves
//   POST /rest_api/login                        form fields username, password, save_credentials
//   GET  /rest_api/job/action                   header "token"; function=start | forceshutdown
//   GET  /rest_api/account/plan                 "Authorization: Bearer", "X-Auth-Token" or "token"
//   GET  /rest_api/vmid/get_VM_daily_hour_allowances?vid=
// with accounts, their machines and power states. Forms and queries are decoded as a real
// server decodes them ("+" is a blank, %XX a byte), so a client that does not encode a
// password's "+", "&" or "=" is caught. Every request is recorded.
//
//   FakeCorvantisService service;
//   QVERIFY(service.start());
//   DownloadSources::setExtraCaCertificates({ FakeCorvantisService::caCertificate() });
//   FakeCorvantisService::Account account;
//   account.username = "user"; account.password = "a&b=c+d %";
//   account.machines = { { "42", "203.0.113.7" } };
//   service.addAccount(account);
//   ... client.setBaseUrl(service.baseUrl()) ...
//   service.requestsFor("/rest_api/login").first().form   // decoded fields in order
//   service.setFault("/rest_api/login", FakeCorvantisService::stall());
#pragma once

#include "testhttpsserver.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPair>
#include <QSslCertificate>
#include <QString>
#include <QStringList>
#include <QUrl>

class FakeCorvantisService
{
public:
    enum PowerState { MP_OFF, MP_ON };

    // How the sign-in reply names the token and the machines (the shapes the client accepts).
    enum LoginShape {
        LS_ROOT,        // token, vmid, package_server_type, mode, ip at the root
        LS_DATA,        // the same under "data", address as "ip_address"
        LS_NODES_ARR,   // "data": token and "nodes_arr" [{vmid, ip, package_server_type, mode}]
        LS_NODES,       // token and the account's type at the root, "nodes" [{vid, hostname}]
        LS_ID_LIST,     // "data": token, "vmids" "a,b", the first machine's "address" and type
        LS_PLAIN_TEXT,  // the bare token as text/plain
    };

    // What a request with an unknown or expired token gets.
    enum ExpiredTokenReply {
        ET_HTTP_401,    // 401 {"status":false,"msg":"Invalid token"}
        ET_HTTP_403,    // 403 {"status":false,"detail":"Forbidden"}
        ET_MESSAGE,     // 200 {"status":false,"msg":"Invalid Token"}
    };

    struct Machine
    {
        QString id;                         // the service's machine id ("vid")
        QString address;                    // public address the reply names
        QString type = QStringLiteral("bare_metal"); // package_server_type
        QString mode = QStringLiteral("gaming");
        PowerState power = MP_OFF;
        int recentlyShutDownStarts = 0;     // this many starts answer result 6 first
        bool noCapacity = false;            // starts answer result 4
        bool needsReset = false;            // starts answer result 5
    };

    struct Account
    {
        QString username;
        QString password;
        QList<Machine> machines;
        LoginShape loginShape = LS_DATA;
        bool idsAsNumbers = false;          // machine ids as JSON numbers in the sign-in reply
        bool resultAsText = false;          // the start job's "result" as a string
        QJsonObject plan;                   // the plan reply; empty: defaultPlan()
        QMap<QString, QJsonObject> allowances; // machine id -> allowance reply; missing: defaultAllowances()
        QByteArray forceShutdownReply;      // raw body instead of the acknowledgement
    };

    // A request's answer replaced, for `remaining` requests of that path (-1: all).
    struct Fault
    {
        TestHttpsServer::Response response;
        int remaining = -1;
    };
    static Fault status(int code, const QByteArray& jsonBody = QByteArray());
    static Fault raw(int code, const QByteArray& body, const QByteArray& contentType = "application/json");
    static Fault stall();
    static Fault close();
    static Fault oversized(qint64 bytes);

    struct Request
    {
        QByteArray method;
        QString path;                           // without the query
        QList<QPair<QString, QString>> query;   // decoded, in order
        QMap<QByteArray, QByteArray> headers;   // names in lower case
        QByteArray body;
        QList<QPair<QString, QString>> form;    // the decoded form body, in order
        QString formValue(const QString& key) const;
        QString queryValue(const QString& key) const;
    };

    // Every token the service issues starts with this, so a test can look for leaks.
    static const char kTokenPrefix[];

    static QJsonObject defaultPlan();
    static QJsonObject defaultAllowances();

    FakeCorvantisService();
    bool start();
    void stop() { m_Server.stop(); }
    QUrl baseUrl() const { return m_Server.baseUrl(); }
    QUrl url(const QString& path) const { return m_Server.url(path); }
    quint16 port() const { return m_Server.port(); }
    static QSslCertificate caCertificate() { return TestHttpsServer::caCertificate(); }

    void addAccount(const Account& account);
    void clearAccounts();
    // Failed sign-ins of one user from which on the service answers 429 "too many failed attempts".
    void setLockoutAfter(int failures);
    void setExpiredTokenReply(ExpiredTokenReply reply);
    // Every token issued so far stops working.
    void expireTokens();
    QStringList issuedTokens() const;

    void setFault(const QString& path, const Fault& fault);
    void clearFaults();

    PowerState machinePower(const QString& id) const;
    void setMachinePower(const QString& id, PowerState power);

    QList<Request> requests() const;
    QList<Request> requestsFor(const QString& path) const;
    void clearRequests() { m_Server.clearRequests(); }

    // "a+b%26c" -> "a b&c", as a form or query decoder reads it.
    static QList<QPair<QString, QString>> decodeFields(const QByteArray& encoded);

private:
    TestHttpsServer::Response handle(const TestHttpsServer::Request& request);
    TestHttpsServer::Response login(const Request& request);
    TestHttpsServer::Response jobAction(const Request& request);
    TestHttpsServer::Response plan(const Request& request);
    TestHttpsServer::Response allowances(const Request& request);
    TestHttpsServer::Response expiredToken() const;
    QJsonObject loginReply(const Account& account, const QString& token) const;
    Account* accountForToken(const QByteArray& token);
    Machine* machineOf(Account& account, const QString& id);
    static Request parse(const TestHttpsServer::Request& request);
    static QByteArray usageToken(const Request& request);

    TestHttpsServer m_Server;
    mutable QMutex m_Lock;
    QList<Account> m_Accounts;
    QMap<QString, QString> m_Tokens;       // token -> user name
    QMap<QString, int> m_FailedSignIns;
    QMap<QString, Fault> m_Faults;
    int m_LockoutAfter = 0;
    ExpiredTokenReply m_ExpiredTokenReply = ET_HTTP_401;
    int m_Issued = 0;
    int m_Jobs = 0;
};
