// A credential record as a damaged disk or another program may have left it. The first byte
// picks the reader: the whole file (which cannot carry a valid tag, so must be refused without
// harm), the payload a record decrypts to, or the host UUID (a host's text) that names the file.
#include "../fuzz_check.h"
#include "backend/credentials/recordcodec.h"
#include "backend/credentials/securestore.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) {
        return 0;
    }
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    if (data[0] % 3 == 2) {
        const QString uuid = QString::fromUtf8(rest);
        if (SecureStore::isSafeHostUuid(uuid)) {
            require(!uuid.isEmpty() && uuid.size() <= 64, "a host UUID of unsafe length");
            for (QChar c : uuid) {
                require((c.isLetterOrNumber() && c.unicode() < 128) || c == QLatin1Char('-'), "a host UUID with another character");
            }
            const QString file = SecureStore::recordFileName(uuid, SecureStore::APIAuth);
            require(!file.contains(QLatin1Char('/')) && file.startsWith(uuid), "a record name outside its folder");
        }
        return 0;
    }
    if (data[0] % 3 == 1) {
        QByteArray plaintext("stale");
        const RecordCodec::OpenResult result = RecordCodec::open(rest, QByteArrayLiteral("local password"), plaintext);
        require(result != RecordCodec::OR_PLAINTEXT, "a forged record opened");
        require(plaintext.isEmpty(), "a refused record left a plaintext");
        if (rest.size() <= RecordCodec::kHeaderBytes || rest.size() > RecordCodec::kMaxRecordBytes) {
            require(result == RecordCodec::OR_MALFORMED || result == RecordCodec::OR_TOMBSTONE,
                    "a record of impossible length read as one");
        }
        return 0;
    }
    const SecureStore::EntryResult entry = SecureStore::readPayload(rest);
    if (entry.state == SecureStore::Valid) {
        require(entry.creds.isValid(), "a valid entry without a login");
    }
    else {
        require(entry.creds.username.isEmpty() && entry.creds.password.isEmpty(), "a login in an entry that is not valid");
        require(entry.state == SecureStore::Missing || entry.state == SecureStore::Cleared, "an entry state the payload cannot give");
    }
    return 0;
}
