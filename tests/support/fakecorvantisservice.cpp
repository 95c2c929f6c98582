/*
 * Answers a client's sign-in, its machine start and force shutdown, and its two usage queries from
 * accounts a test supplies. Each HTTPS request is parsed, checked against the faults a test has
 * planted, then routed by path to one of four endpoints. Login issues tokens, and the other
 * endpoints resolve a token back to its account, so they serve a client only after it has signed
 * in. Accounts, tokens, faults and counters share one mutex: handle holds it for a whole request,
 * and the endpoint and lookup helpers rely on their caller holding it and take no lock themselves.
 */
#include "fakecorvantisservice.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QRandomGenerator>

namespace {

// These are compared whole with the percent-decoded path without its query, so a trailing slash is
// enough to end in the 404.
const char k_Login[] = "/rest_api/login";
const char k_Job[] = "/rest_api/job/action";
const char k_Plan[] = "/rest_api/account/plan";
const char k_Allowances[] = "/rest_api/vmid/get_VM_daily_hour_allowances";

TestHttpsServer::Response json(int status, const QJsonObject& object)
{
    TestHttpsServer::Response r = TestHttpsServer::status(status, QJsonDocument(object).toJson(QJsonDocument::Compact));
    r.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
    return r;
}

// The text's key depends on the case: "message" for the lockout, "detail" for the 403 to a dead
// token, "msg" for the rest.
QJsonObject refusal(const char* key, const QString& text)
{
    return { { "status", false }, { QLatin1String(key), text } };
}

} // namespace

const char FakeCorvantisService::kTokenPrefix[] = "fcs-token-";

FakeCorvantisService::Fault FakeCorvantisService::status(int code, const QByteArray& jsonBody)
{
    return raw(code, jsonBody);
}

FakeCorvantisService::Fault FakeCorvantisService::raw(int code, const QByteArray& body, const QByteArray& contentType)
{
    // The fault's remaining count stays at its type's default here, while stall, close and
    // oversized set it to -1.
    Fault f;
    f.response = TestHttpsServer::status(code, body);
    f.response.headers.append(qMakePair(QByteArray("Content-Type"), contentType));
    return f;
}

FakeCorvantisService::Fault FakeCorvantisService::stall()
{
    // handle counts down only a positive number, so -1 keeps the fault in force until it is
    // cleared.
    return Fault { TestHttpsServer::stall(), -1 };
}

FakeCorvantisService::Fault FakeCorvantisService::close()
{
    return Fault { TestHttpsServer::closeWithoutReply(), -1 };
}

FakeCorvantisService::Fault FakeCorvantisService::oversized(qint64 bytes)
{
    return Fault { TestHttpsServer::oversized(bytes), -1 };
}

// The first of several fields with the same key wins. A missing field and one sent without a value
// both come back empty, so a test that must tell them apart has to look at form itself.
QString FakeCorvantisService::Request::formValue(const QString& key) const
{
    for (const auto& field : form) {
        if (field.first == key) {
            return field.second;
        }
    }
    return QString();
}

QString FakeCorvantisService::Request::queryValue(const QString& key) const
{
    for (const auto& item : query) {
        if (item.first == key) {
            return item.second;
        }
    }
    return QString();
}

// Served when an account has no plan of its own. The two windows cover the day and grant two hours
// each, in different units: 7200 seconds in one, 120 minutes in the other.
QJsonObject FakeCorvantisService::defaultPlan()
{
    return QJsonObject {
        { "plan", QJsonObject {
              { "name", "Standard" },
              { "windows", QJsonArray {
                    QJsonObject { { "label", "Off Peak" }, { "start", "00:00" }, { "end", "17:00" }, { "quota_seconds", 7200 } },
                    QJsonObject { { "label", "On Peak" }, { "start", "17:00" }, { "end", "00:00" }, { "minutes", 120 } },
                } },
          } },
    };
}

// Served for a machine without allowances of its own. The remaining time is a number of hours in
// one field and "01:00" text in the other, and the window times carry seconds, unlike those of the
// default plan. The two-hour allowances match that plan's quotas.
QJsonObject FakeCorvantisService::defaultAllowances()
{
    return QJsonObject {
        { "status", true },
        { "data", QJsonObject {
              { "peak_info", QJsonObject {
                    { "off_peak_rem", 1.5 }, { "on_peak_rem", "01:00" }, { "hourly_rate", 0.5 }, { "remaning_credit", 12.0 },
                } },
              { "linux", QJsonArray {
                    QJsonObject { { "label", "Off Peak" }, { "start", "00:00:00" }, { "end", "17:00:00" }, { "allowance_hours", 2 } },
                    QJsonObject { { "label", "On Peak" }, { "start", "17:00:00" }, { "end", "00:00:00" }, { "allowance_hours", 2 } },
                } },
          } },
    };
}

FakeCorvantisService::FakeCorvantisService()
{
    // The handler holds a pointer to this object, so the object must stay where it is for as long
    // as the server may call it. Setting it here puts it in place before start can let a request
    // in.
    m_Server.setHandler([this](const TestHttpsServer::Request& request) { return handle(request); });
}

bool FakeCorvantisService::start()
{
    return m_Server.start();
}

// The service works on its own copy, so later changes to the caller's account do not reach it. A
// token finds its account by user name, so each account needs a different one.
void FakeCorvantisService::addAccount(const Account& account)
{
    QMutexLocker locker(&m_Lock);
    m_Accounts.append(account);
}

// Faults, the lockout limit and the chosen reply to a dead token stay as they are. The count of
// issued tokens also runs on, so a token from before the reset cannot come back afterwards.
void FakeCorvantisService::clearAccounts()
{
    QMutexLocker locker(&m_Lock);
    m_Accounts.clear();
    m_Tokens.clear();
    m_FailedSignIns.clear();
    m_Jobs = 0;
}

// Zero or less turns the lockout off. Failures are counted per user name.
void FakeCorvantisService::setLockoutAfter(int failures)
{
    QMutexLocker locker(&m_Lock);
    m_LockoutAfter = failures;
}

void FakeCorvantisService::setExpiredTokenReply(ExpiredTokenReply reply)
{
    QMutexLocker locker(&m_Lock);
    m_ExpiredTokenReply = reply;
}

// The accounts stay, so a client can sign in again for a new token. An expired token is simply
// forgotten and from then on is treated like one that was never issued.
void FakeCorvantisService::expireTokens()
{
    QMutexLocker locker(&m_Lock);
    m_Tokens.clear();
}

QStringList FakeCorvantisService::issuedTokens() const
{
    QMutexLocker locker(&m_Lock);
    return m_Tokens.keys();
}

// The key is the decoded path without its query. Faults are looked up before routing, so one can
// also be planted on a path that no endpoint serves.
void FakeCorvantisService::setFault(const QString& path, const Fault& fault)
{
    QMutexLocker locker(&m_Lock);
    m_Faults.insert(path, fault);
}

void FakeCorvantisService::clearFaults()
{
    QMutexLocker locker(&m_Lock);
    m_Faults.clear();
}

FakeCorvantisService::PowerState FakeCorvantisService::machinePower(const QString& id) const
{
    QMutexLocker locker(&m_Lock);
    for (const Account& account : m_Accounts) {
        for (const Machine& machine : account.machines) {
            if (machine.id == id) {
                return machine.power;
            }
        }
    }
    // An unknown id reads as a machine that is off, so a mistyped id in a test does not show up
    // here.
    return MP_OFF;
}

// Changes the machine in every account that lists the id, and does nothing when none does.
void FakeCorvantisService::setMachinePower(const QString& id, PowerState power)
{
    QMutexLocker locker(&m_Lock);
    for (Account& account : m_Accounts) {
        if (Machine* machine = machineOf(account, id)) {
            machine->power = power;
        }
    }
}

QList<QPair<QString, QString>> FakeCorvantisService::decodeFields(const QByteArray& encoded)
{
    QList<QPair<QString, QString>> fields;
    // Splitting an empty array would give one empty piece, and with it a field without a name.
    if (encoded.isEmpty()) {
        return fields;
    }
    auto decode = [](QByteArray part) {
        // The plus signs must go before percent-decoding, or an encoded plus would turn into a
        // space too: "a%2Bb+c" becomes "a%2Bb c" and then "a+b c".
        part.replace('+', ' ');
        return QString::fromUtf8(QByteArray::fromPercentEncoding(part));
    };
    // Splitting comes before decoding, so an encoded "&" or "=" stays part of its key or value.
    // Only the first "=" separates: "k=a=b" gives "k" and "a=b".
    for (const QByteArray& pair : encoded.split('&')) {
        const int eq = pair.indexOf('=');
        fields.append(eq < 0 ? qMakePair(decode(pair), QString()) : qMakePair(decode(pair.left(eq)), decode(pair.mid(eq + 1))));
    }
    return fields;
}

FakeCorvantisService::Request FakeCorvantisService::parse(const TestHttpsServer::Request& raw)
{
    Request r;
    r.method = raw.method;
    const int q = raw.path.indexOf('?');
    // The query is cut off before decoding, so an encoded question mark stays in the path.
    r.path = QString::fromUtf8(QByteArray::fromPercentEncoding(q < 0 ? raw.path : raw.path.left(q)));
    if (q >= 0) {
        r.query = decodeFields(raw.path.mid(q + 1));
    }
    r.headers = raw.headers;
    r.body = raw.body;
    // Matching only the start lets a charset parameter follow the type. With another type the form
    // stays empty and the content is found in body alone.
    if (raw.headers.value("content-type").startsWith("application/x-www-form-urlencoded")) {
        r.form = decodeFields(raw.body);
    }
    return r;
}

// Parses the server's record afresh on each call. It touches none of the fields that m_Lock
// guards, so it takes no lock.
QList<FakeCorvantisService::Request> FakeCorvantisService::requests() const
{
    QList<Request> out;
    for (const TestHttpsServer::Request& raw : m_Server.requests()) {
        out.append(parse(raw));
    }
    return out;
}

QList<FakeCorvantisService::Request> FakeCorvantisService::requestsFor(const QString& path) const
{
    QList<Request> out;
    for (const Request& r : requests()) {
        if (r.path == path) {
            out.append(r);
        }
    }
    return out;
}

TestHttpsServer::Response FakeCorvantisService::handle(const TestHttpsServer::Request& raw)
{
    const Request request = parse(raw);
    QMutexLocker locker(&m_Lock);
    auto fault = m_Faults.find(request.path);
    // A count of 0 leaves the fault inert. With 2, two requests get the fault and the third
    // reaches the endpoint.
    if (fault != m_Faults.end() && fault->remaining != 0) {
        // Copied because erasing the entry below would take the response with it.
        const TestHttpsServer::Response response = fault->response;
        if (fault->remaining > 0 && --fault->remaining == 0) {
            m_Faults.erase(fault);
        }
        return response;
    }
    if (request.path == QLatin1String(k_Login)) {
        return login(request);
    }
    if (request.path == QLatin1String(k_Job)) {
        return jobAction(request);
    }
    if (request.path == QLatin1String(k_Plan)) {
        return plan(request);
    }
    if (request.path == QLatin1String(k_Allowances)) {
        return allowances(request);
    }
    return json(404, refusal("msg", "Not found"));
}

TestHttpsServer::Response FakeCorvantisService::login(const Request& request)
{
    if (request.method != "POST") {
        return json(405, refusal("msg", "Method not allowed"));
    }
    if (!request.headers.value("content-type").startsWith("application/x-www-form-urlencoded")) {
        return json(415, refusal("msg", "Expected a form"));
    }
    const QString username = request.formValue("username");
    const QString password = request.formValue("password");
    Account* account = nullptr;
    for (Account& candidate : m_Accounts) {
        if (candidate.username == username) {
            account = &candidate;
        }
    }
    // Checked before the password, so a locked name is refused even with the right one. With a
    // limit of 3, three wrong attempts get 401 and the fourth gets 429. Refusals made here do not
    // raise the count.
    if (m_LockoutAfter > 0 && m_FailedSignIns.value(username) >= m_LockoutAfter) {
        return json(429, refusal("message", "Too many failed attempts. Try again tomorrow."));
    }
    if (account == nullptr || account->password != password) {
        // Unknown user names are counted too, so they lock out just like known ones.
        m_FailedSignIns[username]++;
        return json(401, refusal("msg", "Invalid username or password"));
    }
    // Only failures since the last successful sign-in count towards the lockout.
    m_FailedSignIns.remove(username);

    // The running number makes each token distinct, and the random part is padded to 16 hex
    // digits. Earlier tokens of the same account stay valid.
    const QString token = QString::fromLatin1(kTokenPrefix) + QStringLiteral("%1-%2").arg(++m_Issued).arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
    m_Tokens.insert(token, account->username);
    if (account->loginShape == LS_PLAIN_TEXT) {
        // The body is the bare token and a newline, so the client has to trim it and learns
        // nothing about machines.
        return TestHttpsServer::ok(token.toUtf8() + "\n", "text/plain");
    }
    return json(200, loginReply(*account, token));
}

QJsonObject FakeCorvantisService::loginReply(const Account& account, const QString& token) const
{
    auto id = [&account](const Machine& m) -> QJsonValue {
        return account.idsAsNumbers ? QJsonValue(m.id.toDouble()) : QJsonValue(m.id);
    };
    // For an account without machines this is a default-constructed one, so the single-machine
    // shapes keep all their keys.
    const Machine first = account.machines.value(0);
    QJsonObject single { { "token", token }, { "vmid", id(first) }, { "package_server_type", first.type }, { "mode", first.mode } };

    switch (account.loginShape) {
    case LS_ROOT:
        single["ip"] = first.address;
        single["status"] = true;
        return single;
    case LS_DATA:
        single["ip_address"] = first.address;
        return { { "status", true }, { "data", single } };
    case LS_NODES_ARR: {
        QJsonArray nodes;
        for (const Machine& m : account.machines) {
            nodes.append(QJsonObject { { "vmid", id(m) }, { "ip", m.address }, { "package_server_type", m.type }, { "mode", m.mode } });
        }
        return { { "status", true }, { "data", QJsonObject { { "token", token }, { "nodes_arr", nodes } } } };
    }
    case LS_NODES: {
        QJsonArray nodes;
        for (const Machine& m : account.machines) {
            // This shape names the id "vid" and the address "hostname", and has the token at the
            // top level, not under "data".
            nodes.append(QJsonObject { { "vid", id(m) }, { "hostname", m.address } });
        }
        return { { "status", true }, { "token", token }, { "package_server_type", first.type }, { "nodes", nodes } };
    }
    case LS_ID_LIST: {
        QStringList ids;
        for (const Machine& m : account.machines) {
            // The ids are joined into one comma-separated text, so idsAsNumbers has no effect in
            // this shape.
            ids.append(m.id);
        }
        return { { "status", true },
                 { "data", QJsonObject { { "token", token }, { "vmids", ids.join(',') }, { "address", first.address },
                                         { "package_server_type", first.type } } } };
    }
    // login has already answered this shape without calling here.
    case LS_PLAIN_TEXT:
        break;
    }
    return {};
}

// The pointer leads into m_Accounts, so it may be used only while the lock is held and the list is
// unchanged.
FakeCorvantisService::Account* FakeCorvantisService::accountForToken(const QByteArray& token)
{
    const QString user = m_Tokens.value(QString::fromUtf8(token));
    // An unknown token looks up as an empty user name, which must not match an account whose name
    // is empty.
    if (token.isEmpty() || user.isEmpty()) {
        return nullptr;
    }
    for (Account& account : m_Accounts) {
        if (account.username == user) {
            return &account;
        }
    }
    return nullptr;
}

FakeCorvantisService::Machine* FakeCorvantisService::machineOf(Account& account, const QString& id)
{
    for (Machine& machine : account.machines) {
        if (machine.id == id) {
            return &machine;
        }
    }
    return nullptr;
}

// Also the answer to a missing or unknown token. With ET_MESSAGE the HTTP status is 200, so the
// client can tell the refusal only from the body.
TestHttpsServer::Response FakeCorvantisService::expiredToken() const
{
    switch (m_ExpiredTokenReply) {
    case ET_HTTP_403: return json(403, refusal("detail", "Forbidden"));
    case ET_MESSAGE: return json(200, refusal("msg", "Invalid Token"));
    case ET_HTTP_401: break;
    }
    return json(401, refusal("msg", "Invalid token"));
}

TestHttpsServer::Response FakeCorvantisService::jobAction(const Request& request)
{
    Account* account = accountForToken(request.headers.value("token"));
    if (account == nullptr) {
        return expiredToken();
    }
    // Only the signed-in account's machines are searched, so another account's id gets the same
    // 404 as an unknown one.
    Machine* machine = machineOf(*account, request.queryValue("vid"));
    if (machine == nullptr) {
        return json(404, refusal("msg", "Invalid VM ID"));
    }
    const QString function = request.queryValue("function");
    if (function == QLatin1String("start")) {
        // The first condition that holds decides the result, so a machine that needs a reset
        // reports 5 even when it is also on. Each of these outcomes is sent with HTTP 200 and a
        // true status, so the client must read result to know whether the machine started.
        int result = 1;
        if (machine->needsReset) {
            result = 5;
        }
        else if (machine->noCapacity) {
            result = 4;
        }
        else if (machine->power == MP_ON) {
            result = 3;
        }
        else if (machine->recentlyShutDownStarts > 0) {
            // Used up only by starts that get this far. With 2, two starts return 6 and the third
            // returns 1 and turns the machine on.
            machine->recentlyShutDownStarts--;
            result = 6;
        }
        QJsonObject reply { { "status", true },
                            { "result", account->resultAsText ? QJsonValue(QString::number(result)) : QJsonValue(result) } };
        if (result == 1) {
            machine->power = MP_ON;
            reply["requestId"] = QStringLiteral("job-%1").arg(++m_Jobs);
        }
        return json(200, reply);
    }
    if (function == QLatin1String("forceshutdown")) {
        // Both must hold: the machine's own type and the flag in the request.
        if (machine->type != QLatin1String("bare_metal") || request.queryValue("baremetal") != QLatin1String("1")) {
            return json(200, refusal("msg", "Force shutdown is only available for Bare Metal PCs"));
        }
        machine->power = MP_OFF;
        // A reply set by the test replaces only the body; the machine is off by now either way.
        if (!account->forceShutdownReply.isEmpty()) {
            return TestHttpsServer::ok(account->forceShutdownReply, "application/json");
        }
        // Here "msg" is an object, while in the refusals it is plain text.
        return json(200, { { "status", true },
                           { "msg", QJsonObject { { "status", true }, { "message", "Force shutdown requested" } } } });
    }
    return json(400, refusal("msg", "Unknown function"));
}

// The usage requests carry the token three times; they must agree.
QByteArray FakeCorvantisService::usageToken(const Request& request)
{
    QList<QByteArray> given;
    const QByteArray bearer = request.headers.value("authorization");
    if (!bearer.isEmpty()) {
        // Another scheme counts as an empty token, which then disagrees with a token in either of
        // the other headers.
        given.append(bearer.startsWith("Bearer ") ? bearer.mid(7) : QByteArray());
    }
    for (const char* name : { "x-auth-token", "token" }) {
        // A header that was not sent is no disagreement, so one of the three is enough.
        if (request.headers.contains(name)) {
            given.append(request.headers.value(name));
        }
    }
    for (const QByteArray& token : given) {
        if (token != given.first()) {
            return QByteArray();
        }
    }
    // Empty when no header was sent, which accountForToken turns down.
    return given.value(0);
}

TestHttpsServer::Response FakeCorvantisService::plan(const Request& request)
{
    Account* account = accountForToken(usageToken(request));
    if (account == nullptr) {
        return expiredToken();
    }
    return json(200, account->plan.isEmpty() ? defaultPlan() : account->plan);
}

TestHttpsServer::Response FakeCorvantisService::allowances(const Request& request)
{
    Account* account = accountForToken(usageToken(request));
    if (account == nullptr) {
        return expiredToken();
    }
    const QString vid = request.queryValue("vid");
    if (machineOf(*account, vid) == nullptr) {
        return json(404, refusal("msg", "Invalid VM ID"));
    }
    // Allowances are kept per machine id, while the plan belongs to the whole account.
    return json(200, account->allowances.value(vid, defaultAllowances()));
}
