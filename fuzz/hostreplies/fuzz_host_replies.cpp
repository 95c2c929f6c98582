// A reply from a hostile host, read by every reader of the request layer, the host record and
// pairing: none may crash, hang or read out of bounds, and what they report must agree.
#include "../fuzz_check.h"
#include "backend/nvcomputer.h"
#include "backend/nvhttp.h"
#include "backend/nvpairingmanager.h"
#include "backend/nvxmlreply.h"
#include "service/corvantisapihelpers.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

// A host text as it may be kept or shown.
bool bounded(const QString& text, qsizetype limit = NvComputer::kMaxNameChars)
{
    return text.size() <= limit;
}

// A message as it may go into a dialog: one line without tags, cut.
bool shownMessage(const QString& text)
{
    static const QRegularExpression s_Tag(QStringLiteral("<[!/?a-zA-Z]"));
    return bounded(text, CorvantisApiHelpers::kMaxShownMessageChars) && !text.contains(QLatin1Char('\n')) &&
           !text.contains(s_Tag);
}

quint64 area(const NvDisplayMode& mode)
{
    return static_cast<quint64>(static_cast<qint64>(mode.width)) *
           static_cast<quint64>(static_cast<qint64>(mode.height)) *
           static_cast<quint64>(static_cast<qint64>(mode.refreshRate));
}

// What a request layer object answers with: the address and ports the record is built from.
NvHTTP& requestLayer()
{
    static int argc = 1;
    static char name[] = "fuzz_host_replies";
    static char* argv[] = { name, nullptr };
    static QCoreApplication app(argc, argv);
    static NvHTTP http(NvAddress("192.168.1.20", 47989), 47984, QSslCertificate());
    return http;
}

void readServerInfo(const NvXmlReply& reply)
{
    NvComputer computer(requestLayer(), reply);
    require(!computer.name.isEmpty(), "a host without a name");
    // Both are copied into the host list and every transfer record of the host.
    require(computer.name.size() <= NvComputer::kMaxNameChars && computer.uuid.size() <= NvComputer::kMaxUuidChars,
            "a host name or id over its limit");
    // Versions, GPU and distribution reach the details dialog and the log of every poll.
    require(bounded(computer.appVersion) && bounded(computer.gfeVersion) && bounded(computer.gpuModel) &&
                bounded(computer.shutdownDistribution),
            "a serverinfo text over its limit");
    require(bounded(computer.localAddress.address()) && bounded(computer.remoteAddress.address()),
            "an address over its limit");
    require(computer.macAddress.isEmpty() || computer.macAddress.size() == 6, "a MAC that is not six bytes");
    require(computer.activeHttpsPort != 0 && computer.externalPort != 0, "a port of 0");
    for (qsizetype i = 1; i < computer.displayModes.size(); i++) {
        require(area(computer.displayModes[i - 1]) <= area(computer.displayModes[i]), "display modes out of order");
    }
    require(computer.currentGameId == NvHTTP::getCurrentGame(reply), "two readings of the running game");

    // A record merged with its own copy has nothing to take.
    NvComputer copy = computer;
    require(!copy.update(computer), "a merge with an equal record reports a change");
    require(copy.isEqualSerialized(computer), "a copy serialises differently");
}

void readAppList(const NvXmlReply& reply)
{
    QList<NvApp> apps;
    try {
        apps = NvHTTP::parseAppList(reply);
    }
    catch (const std::runtime_error&) {
        return;
    }
    require(reply.isWellFormed(), "broken XML passed as an app list");
    for (qsizetype i = 0; i + 1 < apps.size(); i++) {
        require(apps[i].id != 0 && !apps[i].name.isEmpty(), "an app without id or name that another follows");
    }
    // Kept with the host record and shown on the application page.
    for (const NvApp& app : apps) {
        require(bounded(app.name) && bounded(app.appType) && bounded(app.vmStatus) && bounded(app.vmUuid) &&
                    bounded(app.gpuMode),
                "an application text over its limit");
        require(shownMessage(app.vmStartError), "a start error that cannot be shown");
    }
}

void readPairingStages(const NvXmlReply& reply)
{
    NvPairingManager::isPaired(reply);

    QByteArray pem;
    QSslCertificate certificate;
    NvPairingManager::CertificateReply certificateReply =
        NvPairingManager::readServerCertificate(reply, pem, certificate);
    require(certificateReply != NvPairingManager::CR_OK || !certificate.isNull(), "a readable certificate that is null");
    require(certificateReply != NvPairingManager::CR_OK || pem.size() <= NvPairingManager::kMaxCertificatePemBytes,
            "a certificate over its limit taken");

    const QByteArray key = NvPairingManager::deriveAesKey("0123456789abcdef", "5931", NvPairingManager::HA_SHA256);
    for (NvPairingManager::HashAlgorithm algorithm : { NvPairingManager::HA_SHA1, NvPairingManager::HA_SHA256 }) {
        QByteArray response;
        QByteArray challenge;
        if (NvPairingManager::readChallengeResponse(reply, key, algorithm, response, challenge)) {
            require(response.size() == NvPairingManager::hashLength(algorithm) && challenge.size() == 16,
                    "a challenge response of the wrong length");
        }
    }

    QByteArray secret;
    try {
        NvPairingManager::readPairingSecret(reply, pem, secret);
    }
    catch (const std::bad_alloc&) {
        // A certificate whose public key the crypto library cannot take out.
    }
    require(secret.size() <= 16, "a host secret longer than 16 bytes");
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    quietQt();
    requestLayer();

    const QString xml = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const NvXmlReply reply(xml);

    bool accepted = true;
    try {
        NvHTTP::verifyResponseStatus(reply);
    }
    catch (const GfeHttpResponseException& e) {
        accepted = false;
        // It reaches the pairing, launch and add-PC dialogs and the command line.
        require(shownMessage(e.statusMessage()) && QString::fromLatin1(e.getStatusMessage()).size() == e.statusMessage().size(),
                "a status message that cannot be shown");
    }
    require(!accepted || (reply.hasRoot() && reply.statusCode() == 200 && reply.isWellFormed()),
            "a reply passed the status check that is not a whole success");
    require(NvHTTP::getXmlString(xml, "hostname") == reply.text("hostname"), "two readings of one element");

    // The readers run on every reply, accepted or not: a caller that skipped the check must
    // still be safe.
    readServerInfo(reply);
    readAppList(reply);
    readPairingStages(reply);
    return 0;
}
