// The replies that decide a VM start, a VM stop or a shutdown, from a hostile host or provider:
// the first byte picks the reply (low three bits), the VM asked about (bits 3-5) and whether the
// user already agreed to a restart (bit 6); the rest is the body. A reply may only accept for
// the VM and host it was asked about, and every text from it must be one that can be shown.
#include "../fuzz_check.h"
#include "backend/nvhttp.h"
#include "service/corvantisapihelpers.h"
#include "service/hardshutdownmanager.h"
#include "service/vmtransitionreplies.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

using namespace vm_transition;

namespace {

const QString kVmUuid = QStringLiteral("6f1c2e3a-9b8d-4c5e-a7f6-0123456789ab");
const QString kHostUuid = QStringLiteral("0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d");

// A host text as the flow shows it: one line, cut, no markup.
bool shownLine(const QString& text)
{
    if (text.size() > CorvantisApiHelpers::kMaxShownMessageChars) {
        return false;
    }
    for (const char32_t c : text.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Other_Control || category == QChar::Other_Format || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator) {
            return false;
        }
    }
    return true;
}

// A reason, optionally followed by a blank line and the host's next action.
bool shownReason(const QString& text)
{
    const QStringList parts = text.split(QStringLiteral("\n\n"));
    if (parts.size() > 2) {
        return false;
    }
    for (const QString& part : parts) {
        if (!shownLine(part)) {
            return false;
        }
    }
    return true;
}

QJsonObject objectOf(const QByteArray& body, bool* isObject)
{
    return jsonObjectOf(body, isObject);
}

void readPreflight(const QByteArray& body, int vmId, bool approved)
{
    const QString fallback = QStringLiteral("blocked");
    const PreflightReading reading = readGpuPreflight(body, vmId, kVmUuid, kHostUuid, approved, fallback);
    bool isObject = false;
    const QJsonObject object = objectOf(body, &isObject);
    require((reading.verdict == PreflightVerdict::Invalid) == !isObject, "an object read as invalid, or the reverse");
    switch (reading.verdict) {
    case PreflightVerdict::Blocked:
        require(!reading.text.isEmpty() && shownReason(reading.text), "a block reason that cannot be shown");
        break;
    case PreflightVerdict::AlreadyAssigned:
    case PreflightVerdict::NeedsRestart:
    case PreflightVerdict::Proceed:
        // Going on needs the host to name this VM on this host.
        require(object.value(QStringLiteral("status")) == QJsonValue(true) &&
                    object.value(QStringLiteral("vm_id")).toInt(-1) == vmId &&
                    object.value(QStringLiteral("vm_uuid")).toString().compare(kVmUuid, Qt::CaseInsensitive) == 0 &&
                    object.value(QStringLiteral("host_uuid")).toString().compare(kHostUuid, Qt::CaseInsensitive) == 0,
                "a preflight that goes on for another VM or host");
        require(reading.verdict != PreflightVerdict::NeedsRestart || !approved, "a restart asked for twice");
        break;
    default:
        break;
    }
    // The user's earlier consent only ever lets the flow go further.
    if (!approved && reading.verdict == PreflightVerdict::Proceed) {
        require(readGpuPreflight(body, vmId, kVmUuid, kHostUuid, true, fallback).verdict == PreflightVerdict::Proceed,
                "consent that stops a preflight");
    }
}

void readStart(const QByteArray& body)
{
    const RequestReading reading = readStartReply(body);
    require(reading.verdict != RequestVerdict::IdentityMismatch, "a start reply about identity");
    if (reading.verdict == RequestVerdict::Failed) {
        require(!reading.text.isEmpty() && shownReason(reading.text), "a start failure that cannot be shown");
    }
}

void readStop(const QByteArray& body, int vmId)
{
    const RequestReading reading = readStopReply(body, vmId, kVmUuid);
    if (reading.verdict == RequestVerdict::Accepted) {
        bool isObject = false;
        const QJsonObject object = objectOf(body, &isObject);
        require(object.value(QStringLiteral("vm_id")).toInt(-1) == vmId &&
                    object.value(QStringLiteral("vm_uuid")).toString().compare(kVmUuid, Qt::CaseInsensitive) == 0,
                "a stop accepted for another VM");
        // The same reply about another VM is not one for this one.
        require(readStopReply(body, vmId + 1, kVmUuid).verdict != RequestVerdict::Accepted,
                "a stop accepted for two VMs");
    }
    if (reading.verdict == RequestVerdict::Failed) {
        require(shownLine(reading.text), "a stop failure that cannot be shown");
    }
}

void readShutdowns(const QByteArray& body, int kind)
{
    if (kind == 3) {
        require(shownLine(shutdownRefusal(body)), "a shutdown refusal that cannot be shown");
        return;
    }
    if (kind == 4) {
        QString message;
        const bool accepted = NvHTTP::readShutdownReply(body, message);
        require(!message.isEmpty() && shownLine(message), "a web shutdown answer that cannot be shown");
        if (accepted) {
            bool isObject = false;
            require(objectOf(body, &isObject).value(QStringLiteral("status")).toBool(false),
                    "a web shutdown accepted without its status");
        }
        return;
    }
    if (HardShutdownManager::shutdownConfirmed(body)) {
        const QJsonDocument document = QJsonDocument::fromJson(body);
        require(document.isObject() && document.object().value(QStringLiteral("status")) == QJsonValue(true) &&
                    !document.object().contains(QStringLiteral("error")),
                "a hard shutdown confirmed without the provider saying so");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzApplication("fuzz_vm_transition_replies");
    uint8_t mode = 0;
    QByteArray body;
    if (!takeModeByte(data, size, mode, body)) {
        return 0;
    }
    const int kind = mode & 7;
    const int vmId = int((mode >> 3) & 7) - 1;
    const bool approved = (mode & 0x40) != 0;
    switch (kind) {
    case 0:
        readPreflight(body, vmId, approved);
        break;
    case 1:
        readStart(body);
        break;
    case 2:
        readStop(body, vmId);
        break;
    default:
        readShutdowns(body, kind);
        break;
    }
    return 0;
}
