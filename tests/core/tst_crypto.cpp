// Message encryption checked against an independent AES implementation (Python's
// cryptography module, run as a separate process).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlatformCrypto.h"

namespace {

using Bytes = std::vector<unsigned char>;

// An empty value becomes "-" because the result is placed on a command line split at blanks; an
// empty string would vanish there and shift the arguments after it.
std::string toHex(const Bytes& bytes)
{
    if (bytes.empty()) {
        return "-";
    }
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 0xF];
    }
    return out;
}

// Inverse of toHex: "-" gives no bytes and "0aff" gives 0x0A, 0xFF. An unpaired last digit is
// dropped, and a pair that does not start with a hex digit makes std::stoi throw.
Bytes fromHex(const std::string& hex)
{
    Bytes out;
    if (hex == "-") {
        return out;
    }
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back((unsigned char)std::stoi(hex.substr(i, 2), nullptr, 16));
    }
    return out;
}

// Repeatable test data: byte i is seed + 31 * i modulo 256, so seed 0x11 starts 0x11, 0x30, 0x4F.
// As 31 is odd, no value repeats within 256 bytes.
Bytes pattern(size_t length, unsigned char seed)
{
    Bytes out(length);
    for (size_t i = 0; i < length; i++) {
        out[i] = (unsigned char)(seed + i * 31);
    }
    return out;
}

// Runs the reference script and returns its output line split at the blank.
std::vector<std::string> reference(const char* mode, const Bytes& key, const Bytes& iv, const Bytes& data)
{
    const char* script = std::getenv("CORE_AES_REFERENCE");
    std::string command = std::string("/usr/bin/python3 ") + (script ? script : "aes_reference.py") + " " + mode +
                          " " + toHex(key) + " " + toHex(iv) + " " + toHex(data);
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    if (pipe != nullptr) {
        char buffer[4096];
        while (fgets(buffer, sizeof(buffer), pipe) != nullptr) {
            output += buffer;
        }
        // pclose yields the script's exit status. A failure is recorded without stopping, so the
        // caller still receives the fields read so far, or none when the pipe could not be opened.
        EXPECT_EQ(pclose(pipe), 0) << command;
    }
    std::vector<std::string> fields;
    size_t start = 0;
    while (start < output.size()) {
        size_t end = output.find_first_of(" \n", start);
        if (end == std::string::npos) {
            end = output.size();
        }
        // Adjacent separators produce no empty field, so "ab cd\n" gives exactly "ab" and "cd".
        // This is why an empty ciphertext has to be printed as "-" to count as a field.
        if (end > start) {
            fields.push_back(output.substr(start, end - start));
        }
        start = end + 1;
    }
    return fields;
}

// Each test gets a fresh fixture with one context per direction, so the IV and chaining state of
// encryption cannot influence decryption. All helpers share m_Key.
class Crypto : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Encrypt = PltCreateCryptoContext();
        m_Decrypt = PltCreateCryptoContext();
        ASSERT_NE(m_Encrypt, nullptr);
        ASSERT_NE(m_Decrypt, nullptr);
    }
    void TearDown() override
    {
        PltDestroyCryptoContext(m_Encrypt);
        PltDestroyCryptoContext(m_Decrypt);
    }

    // The vectors come by value, so whatever the call does to its input buffers stays out of the
    // caller's data. On failure cipher ends up empty; on success it is cut from its spare size to
    // the reported length.
    bool gcmEncrypt(int flags, Bytes iv, Bytes plain, Bytes& cipher, Bytes& tag)
    {
        cipher.assign(plain.size() + 16, 0);
        tag.assign(16, 0);
        int len = -1;
        bool ok = PltEncryptMessage(m_Encrypt, ALGORITHM_AES_GCM_128, flags, m_Key.data(), 16, iv.data(),
                                    (int)iv.size(), tag.data(), 16, plain.data(), (int)plain.size(), cipher.data(),
                                    &len);
        cipher.resize(ok ? (size_t)len : 0);
        return ok;
    }

    // Here the tag is an input to be checked. A rejected message leaves plain empty, so output
    // from an earlier call cannot be mistaken for a result.
    bool gcmDecrypt(int flags, Bytes iv, Bytes cipher, Bytes tag, Bytes& plain)
    {
        plain.assign(cipher.size() + 16, 0);
        int len = -1;
        bool ok = PltDecryptMessage(m_Decrypt, ALGORITHM_AES_GCM_128, flags, m_Key.data(), 16, iv.data(),
                                    (int)iv.size(), tag.data(), 16, cipher.data(), (int)cipher.size(), plain.data(),
                                    &len);
        plain.resize(ok ? (size_t)len : 0);
        return ok;
    }

    Bytes cbcEncrypt(int flags, Bytes iv, Bytes plain, size_t* paddedLength = nullptr)
    {
        // Taken before the resize below, since the call must be told the real message length and
        // not the spare room.
        size_t inputLength = plain.size();
        plain.resize(plain.size() + 16); // spare room for in-place padding
        Bytes cipher(plain.size() + 16);
        int len = -1;
        EXPECT_TRUE(PltEncryptMessage(m_Encrypt, ALGORITHM_AES_CBC_128, flags, m_Key.data(), 16, iv.data(), 16,
                                      nullptr, 0, plain.data(), (int)inputLength, cipher.data(), &len));
        // Rounds up to the next block boundary past the input: 17 gives 32, and 16 also gives 32.
        // The result never exceeds inputLength + 16, so the copy stays inside the enlarged buffer.
        // It is made after the call to capture the padding written in place.
        if (paddedLength != nullptr) {
            *paddedLength = inputLength + 16 - inputLength % 16;
            m_PaddedInput.assign(plain.begin(), plain.begin() + (long)*paddedLength);
        }
        cipher.resize(len > 0 ? (size_t)len : 0);
        return cipher;
    }

    Bytes m_Key = pattern(16, 0x11);
    Bytes m_PaddedInput;
    PPLT_CRYPTO_CONTEXT m_Encrypt = nullptr;
    PPLT_CRYPTO_CONTEXT m_Decrypt = nullptr;
};

} // namespace

TEST_F(Crypto, GcmMatchesTheReferenceForEveryLengthAndIvSize)
{
    // GCM uses a 12-byte IV directly but hashes any other length into its starting counter, so the
    // two sizes take different paths. The same context serves both, so the eighth message also
    // changes the IV length. The data lengths surround the 16-byte block boundary and include an
    // empty message.
    for (size_t ivLength : { 12, 16 }) {
        for (size_t length : { 0, 1, 15, 16, 17, 100, 1392 }) {
            SCOPED_TRACE("iv " + std::to_string(ivLength) + ", length " + std::to_string(length));
            // Seeding with the length gives each message of one IV size its own IV; 1392 is cut to
            // 112, which none of the other lengths uses.
            Bytes iv = pattern(ivLength, (unsigned char)length);
            Bytes plain = pattern(length, 0x42);
            Bytes cipher, tag;
            // Each message reuses the context with only a new IV.
            ASSERT_TRUE(gcmEncrypt(0, iv, plain, cipher, tag));
            std::vector<std::string> expected = reference("gcm", m_Key, iv, plain);
            ASSERT_EQ(expected.size(), 2u);
            EXPECT_EQ(toHex(cipher), expected[0]);
            EXPECT_EQ(toHex(tag), expected[1]);

            Bytes decrypted;
            // Decrypts the reference's output instead of our own, so an error mirrored in both
            // directions cannot cancel out.
            ASSERT_TRUE(gcmDecrypt(0, iv, fromHex(expected[0]), fromHex(expected[1]), decrypted));
            EXPECT_EQ(decrypted, plain);
        }
    }
}

TEST_F(Crypto, GcmRejectsTamperedTagsAndCiphertextsThenRecovers)
{
    Bytes iv = pattern(12, 9);
    Bytes plain = pattern(64, 3);
    Bytes cipher, tag;
    ASSERT_TRUE(gcmEncrypt(CIPHER_FLAG_RESET_IV, iv, plain, cipher, tag));

    // First and last tag byte: a comparison that covered just part of the 16 bytes would accept
    // one of these.
    for (size_t i : { (size_t)0, (size_t)15 }) {
        Bytes badTag = tag;
        badTag[i] ^= 0x01;
        Bytes out;
        EXPECT_FALSE(gcmDecrypt(0, iv, cipher, badTag, out)) << "tag byte " << i;
    }
    for (size_t i : { (size_t)0, (size_t)63 }) {
        Bytes badCipher = cipher;
        badCipher[i] ^= 0x80;
        Bytes out;
        EXPECT_FALSE(gcmDecrypt(0, iv, badCipher, tag, out)) << "ciphertext byte " << i;
    }
    // The tag also depends on the IV, so an intact ciphertext and tag must fail under an IV that
    // differs in one bit.
    Bytes wrongIv = iv;
    wrongIv[11] ^= 1;
    Bytes out;
    EXPECT_FALSE(gcmDecrypt(0, wrongIv, cipher, tag, out));

    // The failures leave the context usable.
    ASSERT_TRUE(gcmDecrypt(0, iv, cipher, tag, out));
    EXPECT_EQ(out, plain);

    // An empty message still carries a tag that must match.
    Bytes emptyCipher, emptyTag;
    ASSERT_TRUE(gcmEncrypt(0, iv, Bytes(), emptyCipher, emptyTag));
    EXPECT_TRUE(emptyCipher.empty());
    EXPECT_TRUE(gcmDecrypt(0, iv, emptyCipher, emptyTag, out));
    emptyTag[5] ^= 1;
    EXPECT_FALSE(gcmDecrypt(0, iv, emptyCipher, emptyTag, out));
}

TEST_F(Crypto, CbcWithFinishMatchesPkcs7Reference)
{
    // PKCS#7 adds 1 to 16 bytes, never none: length 0 becomes one block of sixteen 0x10 bytes, and
    // 16 becomes 32 with a whole block of padding.
    for (size_t length : { 0, 1, 16, 31, 100 }) {
        SCOPED_TRACE("length " + std::to_string(length));
        Bytes iv = pattern(16, (unsigned char)(0x70 + length));
        Bytes plain = pattern(length, 0x21);
        // The loop reuses one context, so without the reset a message would continue the previous
        // chain instead of starting from its own IV.
        Bytes cipher = cbcEncrypt(CIPHER_FLAG_RESET_IV | CIPHER_FLAG_FINISH, iv, plain);
        std::vector<std::string> expected = reference("cbc-pkcs7", m_Key, iv, plain);
        ASSERT_EQ(expected.size(), 1u);
        EXPECT_EQ(toHex(cipher), expected[0]);

        // The audio path: reset, decrypt and strip the padding.
        Bytes out(cipher.size() + 16);
        int len = -1;
        ASSERT_TRUE(PltDecryptMessage(m_Decrypt, ALGORITHM_AES_CBC_128, CIPHER_FLAG_RESET_IV | CIPHER_FLAG_FINISH,
                                      m_Key.data(), 16, iv.data(), 16, nullptr, 0, cipher.data(), (int)cipher.size(),
                                      out.data(), &len));
        // len excludes the padding: a 1-byte message arrives as a 16-byte ciphertext and leaves
        // here with length 1.
        out.resize((size_t)len);
        EXPECT_EQ(out, plain);
    }
}

TEST_F(Crypto, CbcDecryptRejectsBadPadding)
{
    Bytes iv = pattern(16, 5);
    // Random-looking blocks almost never end in valid padding; this one is fixed and does not.
    Bytes block = fromHex(reference("cbc-raw", m_Key, iv, Bytes(16, 0x00))[0]);
    Bytes out(32);
    int len = -1;
    // The block decrypts to sixteen zero bytes. A PKCS#7 block must end in a value from 1 to 16,
    // so finishing has to fail on the final 0x00.
    EXPECT_FALSE(PltDecryptMessage(m_Decrypt, ALGORITHM_AES_CBC_128, CIPHER_FLAG_RESET_IV | CIPHER_FLAG_FINISH,
                                   m_Key.data(), 16, iv.data(), 16, nullptr, 0, block.data(), (int)block.size(),
                                   out.data(), &len));
    // Without finishing the block comes back as it is.
    ASSERT_TRUE(PltDecryptMessage(m_Decrypt, ALGORITHM_AES_CBC_128, CIPHER_FLAG_RESET_IV, m_Key.data(), 16, iv.data(),
                                  16, nullptr, 0, block.data(), (int)block.size(), out.data(), &len));
    EXPECT_EQ(len, 16);
    EXPECT_EQ(Bytes(out.begin(), out.begin() + 16), Bytes(16, 0x00));
}

// Unlike finishing, padding to a block leaves aligned input alone: 16 stays 16, while 17 grows to
// 32 with fifteen 0x0F bytes. A padByte of 0 marks the cases without padding.
TEST_F(Crypto, CbcPadToBlockPadsInPlace)
{
    const struct {
        size_t length;
        size_t padded;
        unsigned char padByte;
    } cases[] = {
        { 17, 32, 0x0F },
        { 1, 16, 0x0F },
        { 30, 32, 0x02 },
        { 16, 16, 0 },
        { 32, 32, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("length " + std::to_string(c.length));
        // The call below passes no reset flag, so a reused context would carry on the chain of the
        // previous case. A new one starts from the given IV, and TearDown releases the last.
        PltDestroyCryptoContext(m_Encrypt);
        m_Encrypt = PltCreateCryptoContext();
        Bytes iv = pattern(16, 0x33);
        Bytes plain = pattern(c.length, 0x44);
        size_t paddedLength = 0;
        Bytes cipher = cbcEncrypt(CIPHER_FLAG_PAD_TO_BLOCK, iv, plain, &paddedLength);
        ASSERT_EQ(cipher.size(), c.padded);

        Bytes expectedInput = plain;
        // For 30 bytes this appends two 0x02; for aligned lengths the size does not change and the
        // fill value goes unused.
        expectedInput.resize(c.padded, c.padByte);
        if (c.padByte != 0) {
            EXPECT_EQ(Bytes(m_PaddedInput.begin(), m_PaddedInput.begin() + (long)c.padded), expectedInput);
        }
        // The raw mode gets input that is already padded, so a match shows that the padded bytes
        // were encrypted and no further block was added.
        EXPECT_EQ(toHex(cipher), reference("cbc-raw", m_Key, iv, expectedInput)[0]);
    }
}

TEST_F(Crypto, CbcChainsAcrossCallsLikeOneEncryption)
{
    Bytes iv = pattern(16, 0x55);
    Bytes first = pattern(32, 0x01);
    Bytes second = pattern(48, 0x02);
    Bytes third = pattern(20, 0x03); // padded to 32 by the call

    // Only this first call resets. The next two pass the same IV, yet must continue from the last
    // ciphertext block, and since 32 and 48 are whole blocks no padding lands in the middle of the
    // chain.
    Bytes chained = cbcEncrypt(CIPHER_FLAG_RESET_IV | CIPHER_FLAG_PAD_TO_BLOCK, iv, first);
    Bytes part = cbcEncrypt(CIPHER_FLAG_PAD_TO_BLOCK, iv, second);
    chained.insert(chained.end(), part.begin(), part.end());
    part = cbcEncrypt(CIPHER_FLAG_PAD_TO_BLOCK, iv, third);
    chained.insert(chained.end(), part.begin(), part.end());

    Bytes whole = first;
    whole.insert(whole.end(), second.begin(), second.end());
    whole.insert(whole.end(), third.begin(), third.end());
    // The parts total 32 + 48 + 20 = 100 bytes, so the expected padding is twelve bytes of value
    // 12, making 112.
    whole.resize(whole.size() + 12, 12);
    EXPECT_EQ(toHex(chained), reference("cbc-raw", m_Key, iv, whole)[0]);

    // A reset starts the chain again from the given IV.
    Bytes restarted = cbcEncrypt(CIPHER_FLAG_RESET_IV, iv, first);
    // Equal to the first two blocks again, although the context had moved 112 bytes further along
    // the chain.
    EXPECT_EQ(restarted, Bytes(chained.begin(), chained.begin() + 32));
}

// Key, IV and tag have the usual 16-byte sizes, which leaves the algorithm number as the reason
// for the refusal in both directions.
TEST_F(Crypto, UnknownAlgorithmFails)
{
    Bytes iv(16), data(16), out(32), tag(16);
    int len = 0;
    EXPECT_FALSE(PltEncryptMessage(m_Encrypt, 3, 0, m_Key.data(), 16, iv.data(), 16, tag.data(), 16, data.data(), 16,
                                   out.data(), &len));
    EXPECT_FALSE(PltDecryptMessage(m_Decrypt, 0, 0, m_Key.data(), 16, iv.data(), 16, tag.data(), 16, data.data(), 16,
                                   out.data(), &len));
}

TEST(Random, FillsTheBufferWithFreshBytes)
{
    // Both buffers start zeroed, so a call that reports success without writing is caught by the
    // comparisons below. Two random 32-byte values match by chance once in 2^256.
    unsigned char a[32] = {};
    unsigned char b[32] = {};
    EXPECT_EQ(PltGenerateRandomData(a, sizeof(a)), 1);
    EXPECT_EQ(PltGenerateRandomData(b, sizeof(b)), 1);
    EXPECT_NE(std::memcmp(a, b, sizeof(a)), 0);
    EXPECT_NE(std::memcmp(a, Bytes(32, 0).data(), sizeof(a)), 0);
}
