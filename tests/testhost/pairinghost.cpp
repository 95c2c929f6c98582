/*
 * Plays the host in PIN pairing, a dialogue of five requests that handlePair() routes by their
 * query to stage1() up to stage5(). m_Session holds the one pairing in progress, and its stage
 * number lets the later steps through only in order; a step out of turn drops it. Stage 1 derives
 * an AES key from salt and PIN, at once or when submitPin() answers the held reply. Stages 2 and 3
 * exchange challenges and hashes under that key, stage 4 checks the client and records its
 * certificate in m_Paired, and stage 5 confirms over TLS. The "pairing" object of the
 * configuration makes chosen steps fail on purpose.
 */
#include "pairinghost.h"
#include "gamestreamcontrol.h"

#include <QCryptographicHash>
#include <QSslCertificate>
#include <QUrlQuery>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>

#include <stdexcept>

static constexpr int k_BlockBytes = 16;

// Only a cast: no reference is taken, and ownership stays with the member that holds the key.
static EVP_PKEY* asKey(void* key)
{
    return static_cast<EVP_PKEY*>(key);
}

static QByteArray randomBytes(int count)
{
    QByteArray bytes(count, 0);
    RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), count);
    return bytes;
}

// Gives 32 bytes with SHA-256 and 20 with SHA-1; callers rely on these lengths when they pad and
// cut.
static QByteArray digest(const QByteArray& data, bool sha256)
{
    const EVP_MD* md = sha256 ? EVP_sha256() : EVP_sha1();
    QByteArray out(EVP_MD_get_size(md), 0);
    unsigned int len = 0;
    EVP_Digest(data.constData(), static_cast<size_t>(data.size()),
               reinterpret_cast<unsigned char*>(out.data()), &len, md, nullptr);
    out.truncate(static_cast<qsizetype>(len));
    return out;
}

// AES-128-ECB over whole blocks, no padding, as the protocol wants.
static QByteArray aes(const QByteArray& input, const QByteArray& key, bool encrypt)
{
    QByteArray out(input.size(), 0);
    // OpenSSL would read 16 key bytes regardless of the array's length, so any other length
    // returns zeros of the input's size.
    if (key.size() != 16) {
        return out;
    }
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int len = 0;
    EVP_CipherInit_ex(ctx, EVP_aes_128_ecb(), nullptr,
                      reinterpret_cast<const unsigned char*>(key.constData()), nullptr, encrypt);
    // With padding on, decryption would hold back the last block until a final call, and none is
    // made here.
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    // Rounds down to whole blocks: of 50 input bytes 48 are processed, and the last 2 of the
    // output stay zero.
    EVP_CipherUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &len,
                     reinterpret_cast<const unsigned char*>(input.constData()),
                     static_cast<int>(input.size() / k_BlockBytes) * k_BlockBytes);
    EVP_CIPHER_CTX_free(ctx);
    return out;
}

// Returns null for unreadable PEM; otherwise the caller owns the certificate and must free it.
static X509* parseCert(const QByteArray& pem)
{
    BIO* bio = BIO_new_mem_buf(pem.constData(), static_cast<int>(pem.size()));
    X509* cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    return cert;
}

// Returns the raw signature bytes inside the certificate, which stages 2 and 4 mix into their
// hashes, or nothing for unreadable PEM.
static QByteArray certSignature(const QByteArray& pem)
{
    X509* cert = parseCert(pem);
    if (cert == nullptr) {
        return QByteArray();
    }
    const ASN1_BIT_STRING* sig = nullptr;
    X509_get0_signature(&sig, nullptr, cert);
    // sig points into the certificate, so the bytes are copied before it is freed.
    QByteArray bytes(reinterpret_cast<const char*>(ASN1_STRING_get0_data(sig)), ASN1_STRING_length(sig));
    X509_free(cert);
    return bytes;
}

static QByteArray signSha256(EVP_PKEY* key, const QByteArray& data)
{
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    size_t len = 0;
    EVP_DigestSignInit(ctx, nullptr, EVP_sha256(), nullptr, key);
    // Called with no output buffer, this only asks for the largest signature size; the second call
    // signs and sets the real length.
    EVP_DigestSign(ctx, nullptr, &len, reinterpret_cast<const unsigned char*>(data.constData()),
                   static_cast<size_t>(data.size()));
    QByteArray sig(static_cast<qsizetype>(len), 0);
    EVP_DigestSign(ctx, reinterpret_cast<unsigned char*>(sig.data()), &len,
                   reinterpret_cast<const unsigned char*>(data.constData()), static_cast<size_t>(data.size()));
    EVP_MD_CTX_free(ctx);
    sig.truncate(static_cast<qsizetype>(len));
    return sig;
}

static bool verifySha256(const QByteArray& certPem, const QByteArray& data, const QByteArray& sig)
{
    X509* cert = parseCert(certPem);
    if (cert == nullptr) {
        return false;
    }
    // This is a reference of its own, so the certificate can be freed before the key is used.
    EVP_PKEY* key = X509_get_pubkey(cert);
    X509_free(cert);
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    // OpenSSL may report errors as negative numbers, which would count as true without the
    // comparison with 1.
    bool ok = EVP_DigestVerifyInit(ctx, nullptr, EVP_sha256(), nullptr, key) == 1 &&
              EVP_DigestVerify(ctx, reinterpret_cast<const unsigned char*>(sig.constData()),
                               static_cast<size_t>(sig.size()),
                               reinterpret_cast<const unsigned char*>(data.constData()),
                               static_cast<size_t>(data.size())) == 1;
    EVP_MD_CTX_free(ctx);
    EVP_PKEY_free(key);
    return ok;
}

// The status code is 200 even for a refusal; the client learns the result from "paired". Field
// values go out as hex.
static QByteArray pairReply(bool paired, const QList<QPair<QString, QByteArray>>& hexFields = {})
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root status_code=\"200\">";
    xml += xmlElement("paired", paired ? "1" : "0");
    for (const auto& field : hexFields) {
        xml += xmlElement(field.first, QString::fromLatin1(field.second.toHex()));
    }
    xml += "</root>\n";
    return xml;
}

static HttpResponse xmlResponse(const QByteArray& body)
{
    HttpResponse response;
    response.body = body;
    return response;
}

static QString queryValue(const QUrlQuery& query, const char* key)
{
    // Full decoding matters for the Base64 credentials, whose "+", "/" and "=" may arrive
    // percent-encoded.
    return query.queryItemValue(key, QUrl::FullyDecoded);
}

PairingHost::PairingHost(HostConfig& config, const TlsIdentity& identity)
    : m_Config(config)
{
    setIdentity(identity);
    // A key that does not belong to the host's certificate. stage3() signs with it when "otherKey"
    // is set, so the signature cannot match the certificate.
    m_OtherKey = EVP_RSA_gen(2048);
}

void PairingHost::setIdentity(const TlsIdentity& identity)
{
    QByteArray keyPem = identity.key.toPem();
    BIO* bio = BIO_new_mem_buf(keyPem.constData(), static_cast<int>(keyPem.size()));
    EVP_PKEY* key = PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    // Checked before the old key is freed, so a failure here leaves the previous identity intact.
    if (key == nullptr) {
        throw std::runtime_error("host key unreadable");
    }
    EVP_PKEY_free(asKey(m_Key));
    m_Key = key;
    m_CertPem = identity.certificate.toPem();
    m_CertSignature = certSignature(m_CertPem);
}

PairingHost::~PairingHost()
{
    EVP_PKEY_free(asKey(m_Key));
    EVP_PKEY_free(asKey(m_OtherKey));
}

QJsonObject PairingHost::faults() const
{
    // Looked up on each call instead of being cached. Without a "pairing" object the result is
    // empty, which means no faults.
    return m_Config.json().value("pairing").toObject();
}

bool PairingHost::sessionOpen() const
{
    if (!m_Session) {
        return false;
    }
    // A stage-1 request whose client went away no longer holds the host.
    return m_Session->held ? m_Session->held->isOpen() : m_Session->stage >= 1;
}

bool PairingHost::isPaired(const QByteArray& certSha256) const
{
    // An empty digest means that the client showed no certificate, and such a client is never
    // paired.
    return !certSha256.isEmpty() && m_Paired.contains(certSha256);
}

// Dropping the session makes the client start again at stage 1; no later step can be retried by
// itself.
HttpResponse PairingHost::refuse()
{
    m_Session.reset();
    return xmlResponse(pairReply(false));
}

HttpResponse PairingHost::handlePair(const HttpRequest& request)
{
    QUrlQuery query(QString::fromLatin1(request.rawQuery));
    QString phrase = queryValue(query, "phrase");

    // The first and last steps are told by their phrase, which is tested first; the steps between
    // are told by the parameter they carry.
    if (phrase == "pairchallenge") {
        return stage5(request);
    }
    if (phrase == "getservercert" || phrase.startsWith("userpass:")) {
        return stage1(request);
    }
    if (query.hasQueryItem("clientchallenge")) {
        return stage2(QByteArray::fromHex(queryValue(query, "clientchallenge").toLatin1()));
    }
    if (query.hasQueryItem("serverchallengeresp")) {
        return stage3(QByteArray::fromHex(queryValue(query, "serverchallengeresp").toLatin1()));
    }
    if (query.hasQueryItem("clientpairingsecret")) {
        return stage4(QByteArray::fromHex(queryValue(query, "clientpairingsecret").toLatin1()));
    }
    return xmlResponse(statusRoot(400, "Unknown pairing request"));
}

HttpResponse PairingHost::stage1(const HttpRequest& request)
{
    QUrlQuery query(QString::fromLatin1(request.rawQuery));
    QJsonObject f = faults();

    // Someone else is mid-pairing: answer paired without a certificate, as hosts do.
    if (f.value("emptyPlaincert").toBool() || sessionOpen()) {
        return xmlResponse(pairReply(true, { { "plaincert", QByteArray() } }));
    }
    if (f.value("pairedZeroAtStage").toInt() == 1) {
        return xmlResponse(pairReply(false));
    }

    Session session;
    session.uniqueId = queryValue(query, "uniqueid");
    session.clientCertPem = QByteArray::fromHex(queryValue(query, "clientcert").toLatin1());
    session.salt = QByteArray::fromHex(queryValue(query, "salt").toLatin1());
    // Only the major version counts: "7.1.4" gives 7 and selects SHA-256, while "5.1" selects
    // SHA-1.
    session.sha256 = m_Config.text("appversion").section('.', 0, 0).toInt() >= 7;
    X509* clientCert = parseCert(session.clientCertPem);
    X509_free(clientCert);
    // Checked before m_Session is assigned, so a malformed request leaves no session behind. The
    // salt has to be 32 hex digits.
    if (session.salt.size() != 16 || clientCert == nullptr) {
        return xmlResponse(statusRoot(400, "Bad pairing request"));
    }

    QString phrase = queryValue(query, "phrase");
    if (phrase.startsWith("userpass:")) {
        QJsonObject web = m_Config.json().value("webApi").toObject();
        QByteArray expected = (web.value("user").toString() + ":" + web.value("password").toString()).toUtf8();
        // Skips the 9 characters of "userpass:"; the rest is Base64 of "user:password". Valid
        // credentials take the place of typing, and the configured PIN is used for the key.
        if (QByteArray::fromBase64(phrase.mid(9).toLatin1()) != expected) {
            return xmlResponse(statusRoot(401, "Invalid credentials"));
        }
        m_Session = session;
        return xmlResponse(stage1Answer(m_Config.text("credentialPin")));
    }

    m_Session = session;
    // The PIN was typed before the client asked. It is cleared on use so that it cannot answer a
    // later pairing as well.
    if (!m_TypedPin.isEmpty()) {
        QString pin = m_TypedPin;
        m_TypedPin.clear();
        return xmlResponse(stage1Answer(pin));
    }

    // Wait for the user to type the PIN on the host.
    HttpResponse response;
    // Called by the HTTP server after this method has returned. The session keeps the reply until
    // submitPin() uses it.
    response.defer = [this](std::shared_ptr<DeferredReply> reply) {
        if (m_Session) {
            m_Session->held = std::move(reply);
            m_HeldCount++;
        }
    };
    return response;
}

// Needs an existing m_Session. The AES key is the first 16 bytes of the digest over the salt
// followed by the PIN, whichever hash is in use.
QByteArray PairingHost::stage1Answer(const QString& pin)
{
    m_Session->aesKey = digest(m_Session->salt + pin.toLatin1(), m_Session->sha256).left(16);
    m_Session->stage = 1;
    m_Session->held.reset();
    QByteArray plaincert = m_CertPem;
    // A set "badPem" wins over a "plaincert" text; both change only what is sent, not the
    // certificate signature used in stage 2.
    if (faults().value("badPem").toBool()) {
        plaincert = "-----BEGIN CERTIFICATE-----\nnot a certificate\n";
    }
    else if (faults().value("plaincert").isString()) {
        plaincert = faults().value("plaincert").toString().toLatin1();
    }
    return pairReply(true, { { "plaincert", plaincert } });
}

void PairingHost::submitPin(const QString& pin)
{
    if (m_Session && m_Session->held && m_Session->held->isOpen()) {
        // stage1Answer() clears the session's own pointer before send() runs, so this copy keeps
        // the reply alive.
        std::shared_ptr<DeferredReply> held = m_Session->held;
        held->send(xmlResponse(stage1Answer(pin)));
        return;
    }
    // Nobody is waiting, so the PIN is kept for the next stage 1.
    m_TypedPin = pin;
}

HttpResponse PairingHost::stage2(const QByteArray& encryptedChallenge)
{
    if (!m_Session || m_Session->stage != 1 || faults().value("pairedZeroAtStage").toInt() == 2) {
        return refuse();
    }
    Session& s = *m_Session;
    s.clientChallenge = aes(encryptedChallenge, s.aesKey, false).left(16);
    s.serverSecret = randomBytes(16);
    s.serverChallenge = randomBytes(16);

    // The hash commits the host to serverSecret, which is revealed only in stage 3.
    QByteArray plain = digest(s.clientChallenge + m_CertSignature + s.serverSecret, s.sha256) + s.serverChallenge;
    // Fills up to whole blocks with zeros. SHA-256 gives 32 + 16 = 48 bytes and needs none; SHA-1
    // gives 20 + 16 = 36 and needs 12. The outer remainder turns a full block of 16 into 0.
    plain.append(QByteArray((k_BlockBytes - plain.size() % k_BlockBytes) % k_BlockBytes, 0));
    s.stage = 2;
    QByteArray encrypted = aes(plain, s.aesKey, true);
    if (faults().value("shortChallengeResponse").toBool()) {
        // One block is shorter than either hash, so the client receives neither a whole hash nor
        // the challenge.
        encrypted.truncate(k_BlockBytes);
    }
    return xmlResponse(pairReply(true, { { "challengeresponse", encrypted } }));
}

HttpResponse PairingHost::stage3(const QByteArray& encryptedResponse)
{
    if (!m_Session || m_Session->stage != 2 || faults().value("pairedZeroAtStage").toInt() == 3) {
        return refuse();
    }
    Session& s = *m_Session;
    // Cuts off the block padding. The hash can only be stored for now, because it covers the
    // client's secret, which arrives in stage 4.
    s.clientHash = aes(encryptedResponse, s.aesKey, false).left(s.sha256 ? 32 : 20);
    EVP_PKEY* signer = faults().value("otherKey").toBool() ? asKey(m_OtherKey) : asKey(m_Key);
    s.stage = 3;
    return xmlResponse(pairReply(true, { { "pairingsecret", s.serverSecret + signSha256(signer, s.serverSecret) } }));
}

HttpResponse PairingHost::stage4(const QByteArray& secretAndSignature)
{
    if (!m_Session || m_Session->stage != 3 || faults().value("pairedZeroAtStage").toInt() == 4) {
        return refuse();
    }
    Session& s = *m_Session;
    // The first 16 bytes are the client's secret and all that follows is its signature.
    QByteArray clientSecret = secretAndSignature.left(16);
    QByteArray signature = secretAndSignature.mid(16);
    QByteArray expected = digest(s.serverChallenge + certSignature(s.clientCertPem) + clientSecret, s.sha256);
    // The signature shows that the client holds the key of its certificate. The hash shows that
    // both sides derived the same AES key: after a wrong PIN the challenges decrypt to other
    // bytes, and the comparison fails here.
    if (!verifySha256(s.clientCertPem, clientSecret, signature) || expected != s.clientHash) {
        return refuse();
    }

    QSslCertificate clientCert(s.clientCertPem);
    // The hex SHA-256 digest is the form in which the HTTP server reports client certificates, so
    // isPaired() can look it up directly.
    m_Paired.insert(clientCert.digest(QCryptographicHash::Sha256).toHex(), s.uniqueId);
    s.stage = 4;
    return xmlResponse(pairReply(true));
}

HttpResponse PairingHost::stage5(const HttpRequest& request)
{
    // The request must come in on the TLS listener with a certificate recorded in stage 4. The
    // session ends either way, but a failure here does not remove that record.
    bool ok = m_Session && m_Session->stage == 4 && request.listener == "https" &&
              isPaired(request.clientCertSha256) && faults().value("pairedZeroAtStage").toInt() != 5;
    m_Session.reset();
    return xmlResponse(pairReply(ok));
}

HttpResponse PairingHost::handleUnpair(const HttpRequest& request)
{
    QString uniqueId = QUrlQuery(QString::fromLatin1(request.rawQuery)).queryItemValue("uniqueid");
    // Matches the unique ID the client sent when pairing, not its certificate, so every
    // certificate recorded under that ID is removed.
    for (auto it = m_Paired.begin(); it != m_Paired.end();) {
        it = it.value() == uniqueId ? m_Paired.erase(it) : std::next(it);
    }
    // A stage 1 still waiting for its PIN belongs to whoever is waiting, not to this unpair.
    if (m_Session && !(m_Session->held && m_Session->held->isOpen())) {
        m_Session.reset();
    }
    return xmlResponse("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root status_code=\"200\"/>\n");
}

QJsonObject PairingHost::status() const
{
    QJsonObject s;
    // A held reply whose client has left does not count as waiting.
    s["waitingForPin"] = m_Session && m_Session->held && m_Session->held->isOpen();
    s["stage"] = m_Session ? m_Session->stage : 0;
    s["heldCount"] = m_HeldCount;
    QJsonObject paired;
    for (auto it = m_Paired.begin(); it != m_Paired.end(); ++it) {
        paired[QString::fromLatin1(it.key())] = it.value();
    }
    s["paired"] = paired;
    return s;
}

// Forgets pairings and any early PIN but keeps the identity and configuration. A stage 1 still
// held is dropped without an answer.
void PairingHost::reset()
{
    m_Session.reset();
    m_TypedPin.clear();
    m_Paired.clear();
    m_HeldCount = 0;
}
