// A reply from a hostile host to the file-transfer API: the first byte picks the request it
// answers, the rest is the body. No reader may crash, and what passes a check must be what the
// check promises, since it goes into request paths, job records and files.
#include "../fuzz_check.h"
#include "transfer/filetransfermanager.h"
#include "transfer/transferprotocol.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>

#include <cstdio>
#include <cstdlib>

using namespace transfer_protocol;

namespace {

// Runs the transfer protocol's readers over one body and tests each value they accept a second
// time, by rules written out here. Every non-empty input passes through readCommon, then through
// one of readSettings, readSession, readListing or readPieceReply. Most checks work one way: a
// value wrongly accepted is reported, a good one refused is not. No state is kept between inputs.
bool lowerHex(const QString& text, qsizetype length)
{
    if (text.size() != length) {
        return false;
    }
    for (QChar c : text) {
        // Upper-case digits fail, so an id or digest has just one accepted spelling.
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')))) {
            return false;
        }
    }
    return true;
}

void checkInteger(const QJsonValue& value, qint64 low, qint64 high)
{
    if (isInteger(value, low, high)) {
        const double number = value.toDouble();
        // The comparisons as doubles come first because converting a double that qint64 cannot
        // hold is undefined; && skips the conversion when they fail.
        require(number >= double(low) && number <= double(high) && qint64(number) >= low && qint64(number) <= high,
                "an integer outside its range");
    }
}

// A status code as a rejection may keep it: a minus sign at most, then a few digits.
bool shortNumber(const QString& code)
{
    // For "-404" this is 4 - 1 = 3 digits, and the loop below starts at index 1, past the sign. A
    // lone "-" leaves 0 digits and is refused.
    const qsizetype digits = code.size() - (code.startsWith(QLatin1Char('-')) ? 1 : 0);
    if (digits < 1 || digits > k_MaxStatusCodeDigits) {
        return false;
    }
    for (qsizetype i = code.size() - digits; i < code.size(); i++) {
        if (code[i] < QLatin1Char('0') || code[i] > QLatin1Char('9')) {
            return false;
        }
    }
    return true;
}

// Every reply: the error text and every field of the XML status are bounded.
void readCommon(const QByteArray& body, int status)
{
    require(jsonError(body).size() <= k_MaxErrorLength, "an error text over its limit");
    const XmlStatus xml = xmlStatus(body);
    require(xml.message.size() <= k_MaxErrorLength, "an XML status message over its limit");
    require(xml.code.isEmpty() || (xml.present && shortNumber(xml.code)), "an XML status code that is no short number");
    require(xml.present || xml.message.isEmpty(), "an XML status message without a status");
    // Read as an implication: if the status counts as a rejection, it must be present and carry a
    // code.
    require(!isXmlRejection(xml) || (xml.present && !xml.code.isEmpty()), "a rejection without a status code");
    isMissingApi(status, xml);
}

void readSettings(const QByteArray& body)
{
    const QJsonObject settings = parseObject(body);
    // The answers are dropped here and below, as any protocol number or policy list is a legal
    // reply; a missing list simply reads as an empty array.
    isNumber(settings.value(QStringLiteral("protocol")), 1);
    isNumber(settings.value(QStringLiteral("resumable_protocol")), 2);
    checkInteger(settings.value(QStringLiteral("chunk_bytes")), 1, k_MaxChunkBytes);
    settings.value(QStringLiteral("conflict_policies")).toArray().contains(QJsonValue(QStringLiteral("keep-both")));
}

void readSession(const QByteArray& body)
{
    const QJsonObject object = parseObject(body);
    const QJsonValue id = object.value(QStringLiteral("id"));
    if (isSessionId(id)) {
        require(lowerHex(id.toString(), 32), "a session id that is not 32 lower-case hex digits");
    }
    const QJsonValue sha256 = object.value(QStringLiteral("sha256"));
    if (isDigest(sha256)) {
        require(lowerHex(sha256.toString(), 64), "a digest that is not 64 lower-case hex digits");
    }
    // An offset may be 0, at the start of a file, but a chunk size of 0 is refused because it
    // could never move a transfer forward.
    checkInteger(object.value(QStringLiteral("offset")), 0, k_MaxExactBytes);
    checkInteger(object.value(QStringLiteral("chunk_bytes")), 1, k_MaxChunkBytes);
    isNumber(object.value(QStringLiteral("bytes")), 5);
}

void readListing(const QByteArray& body)
{
    const QJsonObject object = parseObject(body);
    const QVariantMap result = object.toVariantMap();
    const QVariantList entries = result.value(QStringLiteral("entries")).toList();
    const QString root = result.value(QStringLiteral("path")).toString();
    if (FileTransferManager::portableManifest(entries, root)) {
        // The slash matters: without it "/a/bc" would count as inside "/a/b". The size test below
        // also rules out the bare prefix, which names no entry.
        const QString prefix = root + QLatin1Char('/');
        for (const QVariant& value : entries) {
            const QVariantMap item = value.toMap();
            const QString path = item.value(QStringLiteral("path")).toString();
            require(path.startsWith(prefix) && path.size() > prefix.size(), "a manifest entry outside its folder");
            // For "/a/b/c.txt" the last section is "c.txt", which must equal the name. A path
            // ending in a slash has an empty last section.
            require(path.section(QLatin1Char('/'), -1) == item.value(QStringLiteral("name")).toString(),
                    "a manifest entry whose name is not its last component");
        }
    }
}

void readPieceReply(const QByteArray& body)
{
    const QJsonObject object = parseObject(body);
    const qint64 offset = qint64(object.value(QStringLiteral("offset")).toDouble());
    QByteArray decoded;
    const QString data = object.value(QStringLiteral("data")).toString();
    if (decodeBase64Strict(data, &decoded)) {
        // Padding only at the end, and nothing dropped or added on the way.
        const qsizetype padding = data.endsWith(QLatin1String("==")) ? 2 : data.endsWith(QLatin1Char('=')) ? 1 : 0;
        // The first "=" must stand where the padding begins. In "QQ==" the padding is 2 and the
        // first "=" is at 4 - 2 = 2.
        require(data.indexOf(QLatin1Char('=')) == -1 || data.indexOf(QLatin1Char('=')) == data.size() - padding,
                "base64 padding inside the text accepted");
        // Four characters carry three bytes, less one for each "=": "QQ==" gives 4 / 4 * 3 - 2 = 1
        // byte.
        require(decoded.size() == data.size() / 4 * 3 - padding, "base64 that decodes to another length");
    }
    // The decoded length is the size a sound reply would match; 1 and the largest piece try sizes
    // that usually disagree with it. With nothing decoded the first size is 0, which readPiece
    // must refuse.
    for (qint64 size : { qint64(decoded.size()), qint64(1), k_MaxDownloadPiece }) {
        QByteArray piece;
        if (readPiece(object, offset, size, &piece)) {
            require(piece.size() == size && size > 0, "a piece of another size");
            // toHex writes lower-case digits, so a digest sent in upper case must have been
            // refused by readPiece.
            require(QCryptographicHash::hash(piece, QCryptographicHash::Sha256).toHex() ==
                        object.value(QStringLiteral("chunk_sha256")).toString().toLatin1(),
                    "a piece that does not match its digest");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first byte is read below and size - 1 is unsigned, so an empty input has to leave here.
    if (size < 1) {
        return 0;
    }
    const QByteArray body(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    static const int statuses[] = { 200, 404, 409, 500 };
    // The high four bits choose the status and the low two the reader: 0x12 gives 1 % 4, status
    // 404, and 0x12 % 4 = 2, readListing.
    readCommon(body, statuses[(data[0] >> 4) % 4]);
    switch (data[0] % 4) {
    case 0:
        readSettings(body);
        break;
    case 1:
        readSession(body);
        break;
    case 2:
        readListing(body);
        break;
    default:
        readPieceReply(body);
        break;
    }
    return 0;
}
