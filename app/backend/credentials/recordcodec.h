#pragma once

#include <QByteArray>

// The byte layout of one credential record file: magic "RPO1", 16 bytes of salt, 12 bytes of
// AES-GCM nonce, the 16-byte tag, then the AES-256-GCM ciphertext of the payload (no
// additional data) under a PBKDF2-HMAC-SHA-256 key (200000 iterations) of the local
// encryption password.
namespace RecordCodec {

constexpr char kFileMagic[] = "RPO1";
constexpr int kMagicBytes = 4;
constexpr int kSaltBytes = 16;
constexpr int kNonceBytes = 12;
constexpr int kTagBytes = 16;
constexpr int kKeyBytes = 32;
constexpr int kHeaderBytes = kMagicBytes + kSaltBytes + kNonceBytes + kTagBytes;
constexpr int kPbkdf2Iterations = 200000;

// Records are a few hundred bytes; anything larger is not read.
constexpr qint64 kMaxRecordBytes = 64 * 1024;

// What a clear without a local encryption password leaves on disk. Readers of the encrypted
// format take it for a missing record (it is not longer than the header); this store reads
// it as cleared, so an older record of the host cannot show through after a restart.
QByteArray plainTombstone();

enum OpenResult
{
    OR_PLAINTEXT,     // authenticated; plaintext holds the payload
    OR_TOMBSTONE,     // the plain tombstone
    OR_MALFORMED,     // too short, too long or foreign: no record of ours
    OR_UNAUTHENTIC,   // well-formed, but the tag does not match under this password
};

// Encrypts the payload with fresh salt and nonce; empty when the random generator, the key
// derivation or the cipher fails. The derived key is wiped before it returns.
QByteArray seal(const QByteArray& payload, const QByteArray& password);

// Decrypts a whole record. The plaintext is set only for OR_PLAINTEXT; the caller wipes it.
OpenResult open(const QByteArray& record, const QByteArray& password, QByteArray& plaintext);

} // namespace RecordCodec
