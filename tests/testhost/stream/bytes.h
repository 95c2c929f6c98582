/*
 * Reads and writes fixed-width integers in raw byte buffers and converts buffers to and from hex
 * text. The integer functions shift byte by byte, so the result does not depend on the machine's
 * byte order or on the alignment of p. They check no bounds: the caller makes sure that p has the
 * full width available.
 */
#pragma once

// Byte writers and readers for the stream wire formats. The byte order is in the name because
// the host protocol mixes both inside one packet.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace tstream {

using Bytes = std::vector<uint8_t>;

// For 0x1234 this stores 34 12, while putBe16 stores 12 34.
inline void putLe16(uint8_t* p, uint16_t v) { p[0] = uint8_t(v); p[1] = uint8_t(v >> 8); }
inline void putLe32(uint8_t* p, uint32_t v) { for (int i = 0; i < 4; i++) p[i] = uint8_t(v >> (8 * i)); }
inline void putLe64(uint8_t* p, uint64_t v) { for (int i = 0; i < 8; i++) p[i] = uint8_t(v >> (8 * i)); }
inline void putBe16(uint8_t* p, uint16_t v) { p[0] = uint8_t(v >> 8); p[1] = uint8_t(v); }
inline void putBe32(uint8_t* p, uint32_t v) { for (int i = 0; i < 4; i++) p[i] = uint8_t(v >> (24 - 8 * i)); }

inline uint16_t getLe16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
// The casts come before the shifts: a plain p[3] is promoted to int, and a byte of 0x80 or more
// shifted by 24 would reach the sign bit.
inline uint32_t getLe32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
inline uint64_t getLe64(const uint8_t* p) { return uint64_t(getLe32(p)) | uint64_t(getLe32(p + 4)) << 32; }
inline uint16_t getBe16(const uint8_t* p) { return uint16_t((p[0] << 8) | p[1]); }
inline uint32_t getBe32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]); }
inline float getLeFloat(const uint8_t* p) { uint32_t u = getLe32(p); float f; memcpy(&f, &u, 4); return f; }

inline std::string toHex(const uint8_t* p, size_t n)
{
    static const char* digits = "0123456789abcdef";
    std::string s;
    s.reserve(n * 2);
    for (size_t i = 0; i < n; i++) {
        s += digits[p[i] >> 4];
        s += digits[p[i] & 15];
    }
    return s;
}
inline std::string toHex(const Bytes& b) { return toHex(b.data(), b.size()); }

// Returns false on a malformed string; `out` is then unspecified.
inline bool fromHex(const std::string& s, Bytes* out)
{
    // An even size keeps s[i + 1] in range below; an empty string succeeds with an empty result.
    if (s.size() % 2) return false;
    out->clear();
    for (size_t i = 0; i < s.size(); i += 2) {
        auto nib = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        int hi = nib(s[i]), lo = nib(s[i + 1]);
        if (hi < 0 || lo < 0) return false;
        out->push_back(uint8_t(hi << 4 | lo));
    }
    return true;
}

} // namespace tstream
