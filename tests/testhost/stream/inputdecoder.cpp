/*
 * Decodes one input packet by its magic number, which sits little-endian after a big-endian size
 * field. The raw hex is stored before any check, so even a rejected packet can be inspected. Some
 * magic values mean different things before and after major version 5, so the profile picks the
 * reading, and in places the packet length settles it. Field offsets count from the start of the
 * packet, with the body at byte 8.
 */
#include "inputdecoder.h"

namespace tstream {

namespace {
int16_t be16s(const uint8_t* p) { return int16_t(getBe16(p)); }
int16_t le16s(const uint8_t* p) { return int16_t(getLe16(p)); }

struct Expect
{
    const char* kind;
    size_t total;
};
}

QJsonObject decodeInputPacket(const StreamProfile& profile, const uint8_t* p, size_t n)
{
    QJsonObject o;
    o["raw"] = QString::fromStdString(toHex(p, n));
    // Both header words are read below, so anything under 8 bytes stops here, with only the raw
    // bytes and the kind.
    if (n < 8) {
        o["kind"] = "malformed";
        return o;
    }
    const uint32_t size = getBe32(p);
    const uint32_t magic = getLe32(p + 4);
    o["magic"] = qint64(magic);
    // The size field does not count its own 4 bytes: a 12-byte mouse move carries 8.
    if (size + 4 != n) {
        o["kind"] = "malformed";
        o["error"] = "size field does not match the packet length";
        return o;
    }
    const bool gen5 = profile.major >= 5;
    // Sets the kind before checking the length, so a packet of the wrong length keeps its
    // recognised kind and gains an error, while its body fields are left out. The fixed offsets in
    // each branch rely on this exact match.
    auto need = [&](const char* kind, size_t total) {
        o["kind"] = kind;
        if (n != total) {
            o["error"] = "unexpected length";
            return false;
        }
        return true;
    };

    if (magic == (gen5 ? 7u : 6u)) {
        if (need("mouseMove", 12)) { o["deltaX"] = be16s(p + 8); o["deltaY"] = be16s(p + 10); }
    }
    else if (magic == 5u) {
        if (need("mousePosition", 18)) {
            o["x"] = be16s(p + 8); o["y"] = be16s(p + 10);
            // The packet carries each dimension less one: 1919 is reported as 1920.
            o["width"] = be16s(p + 14) + 1; o["height"] = be16s(p + 16) + 1;
        }
    }
    else if (magic == (gen5 ? 8u : 7u) || magic == (gen5 ? 9u : 8u)) {
        if (need("mouseButton", 9)) {
            o["action"] = magic == (gen5 ? 8u : 7u) ? "press" : "release";
            o["button"] = p[8];
        }
    }
    else if (magic == 3u || magic == 4u) {
        if (need("keyboard", 14)) {
            o["action"] = magic == 3u ? "press" : "release";
            o["flags"] = p[8]; o["keyCode"] = le16s(p + 9); o["modifiers"] = p[11];
        }
    }
    else if (magic == 23u) {
        // Text has no fixed length: everything after the header is taken as UTF-8, and a bare
        // 8-byte header gives an empty string.
        o["kind"] = "text";
        o["text"] = QString::fromUtf8(reinterpret_cast<const char*>(p + 8), int(n - 8));
    }
    else if (magic == (gen5 ? 10u : 9u) && n == 14) {
        o["kind"] = "scroll";
        o["amount"] = be16s(p + 8); o["amount2"] = be16s(p + 10);
    }
    else if (magic == 0x55000001u) {
        if (need("hscroll", 10)) o["amount"] = be16s(p + 8);
    }
    else if (magic == 0x55000002u) {
        if (need("touch", 36)) {
            o["eventType"] = p[8]; o["rotation"] = getLe16(p + 10); o["pointerId"] = qint64(getLe32(p + 12));
            o["x"] = getLeFloat(p + 16); o["y"] = getLeFloat(p + 20); o["pressureOrDistance"] = getLeFloat(p + 24);
            o["contactAreaMajor"] = getLeFloat(p + 28); o["contactAreaMinor"] = getLeFloat(p + 32);
        }
    }
    else if (magic == 0x55000003u) {
        if (need("pen", 36)) {
            o["eventType"] = p[8]; o["toolType"] = p[9]; o["penButtons"] = p[10];
            o["x"] = getLeFloat(p + 12); o["y"] = getLeFloat(p + 16); o["pressureOrDistance"] = getLeFloat(p + 20);
            o["rotation"] = getLe16(p + 24); o["tilt"] = p[26];
            o["contactAreaMajor"] = getLeFloat(p + 28); o["contactAreaMinor"] = getLeFloat(p + 32);
        }
    }
    else if (magic == 0x55000004u) {
        if (need("controllerArrival", 16)) {
            o["controllerNumber"] = p[8]; o["type"] = p[9]; o["capabilities"] = getLe16(p + 10);
            o["supportedButtonFlags"] = qint64(getLe32(p + 12));
        }
    }
    else if (magic == 0x55000005u) {
        if (need("controllerTouch", 28)) {
            o["controllerNumber"] = p[8]; o["eventType"] = p[9]; o["pointerId"] = qint64(getLe32(p + 12));
            o["x"] = getLeFloat(p + 16); o["y"] = getLeFloat(p + 20); o["pressure"] = getLeFloat(p + 24);
        }
    }
    else if (magic == 0x55000006u) {
        if (need("controllerMotion", 24)) {
            o["controllerNumber"] = p[8]; o["motionType"] = p[9];
            o["x"] = getLeFloat(p + 12); o["y"] = getLeFloat(p + 16); o["z"] = getLeFloat(p + 20);
        }
    }
    else if (magic == 0x55000007u) {
        if (need("controllerBattery", 12)) {
            o["controllerNumber"] = p[8]; o["batteryState"] = p[9]; o["batteryPercentage"] = p[10];
        }
    }
    else if (magic == 0x4B565401u) {
        if (need("gameDevice", 120)) {
            // Offsets below count from the body. The 112 bytes dumped as the frame are the
            // 120-byte packet less its 8-byte header, so they include the fields decoded above
            // them.
            const uint8_t* f = p + 8;
            o["version"] = f[0]; o["gdKind"] = f[1]; o["slot"] = f[2]; o["status"] = f[3];
            o["generation"] = qint64(getLe32(f + 4)); o["request"] = qint64(getLe32(f + 8));
            o["frame"] = QString::fromStdString(toHex(f, 112));
        }
    }
    else if (magic == 10u && !gen5 && n == 28 && profile.major == 3) {
        o["kind"] = "controller";
        o["buttonFlags"] = getLe16(p + 10); o["leftTrigger"] = p[12]; o["rightTrigger"] = p[13];
        o["leftStickX"] = le16s(p + 14); o["leftStickY"] = le16s(p + 16);
        o["rightStickX"] = le16s(p + 18); o["rightStickY"] = le16s(p + 20);
    }
    else if (magic == (gen5 ? 12u : 13u) && n == 34) {
        o["kind"] = "multiController";
        o["controllerNumber"] = le16s(p + 10); o["activeGamepadMask"] = le16s(p + 12);
        o["buttonFlags"] = getLe16(p + 16); o["leftTrigger"] = p[18]; o["rightTrigger"] = p[19];
        o["leftStickX"] = le16s(p + 20); o["leftStickY"] = le16s(p + 22);
        o["rightStickX"] = le16s(p + 24); o["rightStickY"] = le16s(p + 26);
        o["buttonFlags2"] = getLe16(p + 30);
        // True only when all four constant words between the real fields hold their expected
        // values, so a shifted or badly built packet shows up although its length is right.
        o["filler"] = (getLe16(p + 8) == 0x1A && getLe16(p + 14) == 0x14 && getLe16(p + 28) == 0x9C
                       && getLe16(p + 32) == 0x55);
    }
    else if (magic == 13u && n == 10) {
        o["kind"] = "hapticsEnable";
        o["enable"] = getLe16(p + 8);
    }
    else {
        o["kind"] = "unknown";
    }
    return o;
}

} // namespace tstream
