// A reply from a hostile or broken service: the first byte picks the request it answers (and
// the HTTP status of the allowance reply), the rest is the body. Tokens go into raw headers,
// machine ids into request bodies and numbers into the usage overlay: each must come out as
// the readers promise.
#include "../fuzz_check.h"
#include "service/autopairmanager.h"
#include "service/corvantisapihelpers.h"
#include "service/hardshutdownmanager.h"
#include "service/remotepowerapiparser.h"
#include "usage/usagetracker.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Sends one fuzzed reply body to one of four readers and checks what the service parsers make of
// it. LLVMFuzzerTestOneInput splits off the mode byte, then readSignIn, readPowerJob, readPlan or
// readAllowance parses the body and states its conditions through require. Calls whose result is
// dropped are there only to run that parser over the same data. Inputs are independent except for
// plans, which go into the one tracker that lives as long as the process.
bool headerSafe(const QString& text)
{
    for (QChar c : text) {
        // Tab, CR and LF all lie below 0x20 and fail here. Units from 0x80 up pass, so this is no
        // test for plain ASCII, and empty text passes too.
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
            return false;
        }
    }
    return true;
}

// An empty id is the accepted answer for a value that holds none. Otherwise "105" passes, while
// "0105", "+105" and "10a" do not.
void checkMachineId(const QJsonValue& value)
{
    const QString id = HardShutdownManager::machineId(value);
    // It goes into the shutdown request and the log.
    require(id.size() <= CorvantisApiHelpers::kMaxKeptTextChars, "a machine id over its limit");
    if (!id.isEmpty()) {
        require(id[0] >= QLatin1Char('1') && id[0] <= QLatin1Char('9'), "a machine id with a leading zero or sign");
        for (QChar c : id) {
            require(c >= QLatin1Char('0') && c <= QLatin1Char('9'), "a machine id that is not all digits");
        }
    }
}

void readSignIn(const QByteArray& body)
{
    const RemotePowerApiParser::LoginInfo info = RemotePowerApiParser::parseLoginResponse(body);
    require(headerSafe(info.token), "a token that cannot go into a header");
    require(info.token == info.token.trimmed(), "a token with blanks around it");
    const QJsonDocument document = QJsonDocument::fromJson(body);
    // A null document means the body did not parse as JSON, so a token found in it was taken from
    // plain text and has its own length limit.
    if (document.isNull()) {
        require(info.token.size() <= RemotePowerApiParser::kMaxPlainTokenLength, "a plain token over its limit");
    }
    // For a null document or a top-level array this is an empty object, so the lookups below run
    // on missing values instead of stopping.
    const QJsonObject root = document.object();
    QString ip;
    RemotePowerApiParser::extractVmidFromObject(root, &ip);
    RemotePowerApiParser::extractIpFromObject(root);
    const QJsonObject data = root.value(QStringLiteral("data")).toObject();
    RemotePowerApiParser::extractVmidFromObject(data, &ip);

    // The forced shutdown's own reading of the same reply.
    const QJsonObject account = data.isEmpty() ? root : data;
    // Fields come from the nested "data" object when it has members and from the root otherwise,
    // so {"vid":7} and {"data":{"vid":7}} check the same id.
    for (const char* key : { "vmid", "vid" }) {
        checkMachineId(account.value(QLatin1String(key)));
    }
    for (const char* key : { "vmids", "vids" }) {
        // Empty parts are kept: "101,,7" checks "101", "" and "7", and a missing list still checks
        // one empty string.
        for (const QString& part : account.value(QLatin1String(key)).toString().split(QLatin1Char(','))) {
            checkMachineId(QJsonValue(part));
        }
    }
    const QJsonArray nodes = account.value(QStringLiteral("nodes_arr")).toArray();
    for (const QJsonValue& node : nodes) {
        const QJsonObject entry = node.toObject();
        checkMachineId(entry.value(QStringLiteral("vmid")));
        const QString address = HardShutdownManager::addressOf(entry);
        // An address must equal itself, but two empty ones must not match, or nodes without an
        // address would pass for the same machine.
        require(HardShutdownManager::sameAddress(address, address) == !address.isEmpty(), "an address unlike itself");
        HardShutdownManager::sameAddress(address, QStringLiteral("192.0.2.7"));
    }
    CorvantisApiHelpers::isAuthFailureMessage(CorvantisApiHelpers::extractMessageFromObject(root));

    // The address pairing goes to: a literal or a plain host name, nothing around it.
    for (const QString& address : { info.ip, root.value(QStringLiteral("hostname")).toString() }) {
        // A refusal is always acceptable here; only an address that the check lets through is held
        // to the conditions.
        if (AutoPairManager::isUsableHostAddress(address)) {
            require(!address.isEmpty() && address == address.trimmed() && headerSafe(address) &&
                        !address.contains(QLatin1Char('/')),
                    "an address that is no host");
        }
    }
}

void readPowerJob(const QByteArray& body)
{
    const QJsonObject root = QJsonDocument::fromJson(body).object();
    const QJsonValue result = root.value(QStringLiteral("result"));
    const int code = RemotePowerApiParser::resultCode(result);
    // A missing, null, boolean, array or object result must give -1. The reverse is not demanded:
    // a string or number may give -1 as well.
    if (!result.isString() && !result.isDouble()) {
        require(code == -1, "a result code from neither a string nor a number");
    }
    RemotePowerApiParser::messageFromBody(body);
}

UsageTracker& tracker()
{
    // The callback always returns the same instant, so results do not depend on when the run
    // happens. On that date New York moves to daylight time, and 12:00 UTC is 08:00 there, after
    // the change.
    static UsageTracker s_Tracker(QByteArrayLiteral("America/New_York"),
                                  [] { return QDateTime(QDate(2026, 3, 8), QTime(12, 0), Qt::UTC); });
    return s_Tracker;
}

void readPlan(const QByteArray& body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    QString error;
    // A refusal ends the check, since the tracker's name and windows need not come from this body
    // then.
    if (!tracker().applyPlanDocument(document, &error)) {
        require(!error.isEmpty(), "a refused plan without a reason");
        return;
    }
    require(tracker().planName().size() <= CorvantisApiHelpers::kMaxShownMessageChars &&
                !tracker().planName().contains(QLatin1Char('\n')),
            "a plan name that cannot be shown");
    const QList<UsageTracker::PlanWindow> windows = tracker().planWindows();
    require(!windows.isEmpty(), "an accepted plan without windows");
    for (qsizetype i = 0; i < windows.size(); i++) {
        const UsageTracker::PlanWindow& window = windows[i];
        require(!window.label.isEmpty(), "a window without a label");
        // Shown in the usage overlay.
        require(window.label.size() <= CorvantisApiHelpers::kMaxShownMessageChars &&
                    !window.label.contains(QLatin1Char('\n')),
                "a window label that cannot be shown");
        // Both ends use the same half-open range, so a window may end at minute 0 but not at
        // kMinutesPerDay. Nothing here demands that the end follow the start.
        require(window.startMinute >= 0 && window.startMinute < UsageTracker::kMinutesPerDay &&
                    window.endMinute >= 0 && window.endMinute < UsageTracker::kMinutesPerDay,
                "a window outside the day");
        require(window.quotaSeconds > 0, "a window without a quota");
        // Equal starts are allowed. The test for i == 0 must come first, as it keeps windows[i -
        // 1] inside the list.
        require(i == 0 || windows[i - 1].startMinute <= window.startMinute, "windows out of order");
        UsageTracker::formatRange(window);
    }
    // The first minute of the day, 10:00 and 23:59. Either search may answer -1 for no window; any
    // other answer must be a valid index.
    for (int minute : { 0, 600, 1439 }) {
        const int active = UsageTracker::findActiveWindowIndex(windows, minute);
        require(active >= -1 && active < windows.size(), "an active window index outside the list");
        const int next = UsageTracker::findNextWindowIndex(windows, minute);
        require(next >= -1 && next < windows.size(), "a next window index outside the list");
    }
}

void readAllowance(const QByteArray& body, int status)
{
    const UsageTracker::AllowanceReading reading =
        UsageTracker::readAllowanceReply(body, status, QNetworkReply::NoError, QString());
    if (!reading.failure.isEmpty()) {
        return;
    }
    // A negative number is an unknown one; a known one is within a year's hours.
    const qint64 maxSeconds = qint64(UsageTracker::kMaxServiceHours * 3600);
    // Any negative value down to -maxSeconds counts as unknown, not just -1.
    for (qint64 seconds : { reading.offRemaining, reading.onRemaining }) {
        require(seconds >= -maxSeconds && seconds <= maxSeconds, "a remaining time outside its range");
    }
    require(reading.offRemaining >= 0 || reading.onRemaining >= 0, "an accepted allowance without a remaining time");
    // Infinity would pass the >= 0 comparisons below, so finiteness needs its own test.
    for (double value : { reading.offHours, reading.onHours, reading.rate, reading.credit }) {
        require(std::isfinite(value), "an allowance number that is not one");
    }
    // Only exactly -1 may stand for an unknown rate; -0.5 fails. The credit follows the same rule.
    require(reading.rate == -1 || reading.rate >= 0, "a negative hourly rate");
    require(reading.credit == -1 || reading.credit >= 0, "a negative credit");
    UsageTracker::formatDuration(reading.offRemaining);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzApplication("fuzz_service_replies");
    uint8_t mode = 0;
    QByteArray body;
    if (!takeModeByte(data, size, mode, body)) {
        return 0;
    }
    static const int statuses[] = { 200, 401, 403, 500 };
    switch (mode % 4) {
    case 0:
        readSignIn(body);
        break;
    case 1:
        readPowerJob(body);
        break;
    case 2:
        readPlan(body);
        break;
    default:
        // Bits 0 and 1 of the mode choose the reader and bits 2 and 3 the status. Mode 7 gives 7 %
        // 4 = 3, this branch, and 7 >> 2 = 1, status 401.
        readAllowance(body, statuses[(mode >> 2) % 4]);
        break;
    }
    return 0;
}
