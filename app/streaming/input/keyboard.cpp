/*
 * Turns SDL key events into keyboard messages for the host. A press with Ctrl and Alt held is
 * first compared with the in-stream combinations, and a match is carried out locally. What remains
 * is translated from scan code to Windows virtual-key code, entered in or removed from m_KeysDown,
 * and sent with the modifier bits. Keys without a translation, and the GUI keys while system key
 * capture is off, are dropped before the set is touched, so m_KeysDown follows only what is sent
 * from here.
 */
#include "streaming/input/input.h"

namespace {

// Keys always reach the host as Windows virtual-key codes of the physical key position,
// whatever the local layout. 0: no translation.
short virtualKeyFor(SDL_Scancode scanCode, char* flags)
{
    *flags = 0;
    // SDL numbers the letters in alphabetical order, as Windows does, so the offset carries over:
    // SDL_SCANCODE_C is 2 past A and gives 0x43.
    if (scanCode >= SDL_SCANCODE_A && scanCode <= SDL_SCANCODE_Z) {
        return short(0x41 + (scanCode - SDL_SCANCODE_A));
    }
    // SDL places 0 after 9, while Windows places it before 1, so 0 has its own case in the switch
    // below. SDL_SCANCODE_5 gives 0x31 + 4 = 0x35.
    if (scanCode >= SDL_SCANCODE_1 && scanCode <= SDL_SCANCODE_9) {
        return short(0x31 + (scanCode - SDL_SCANCODE_1));
    }
    if (scanCode >= SDL_SCANCODE_F1 && scanCode <= SDL_SCANCODE_F12) {
        return short(0x70 + (scanCode - SDL_SCANCODE_F1));
    }
    // The keypad has the same order as the digit row, so keypad 0 is also left to the switch.
    // Keypad 7 gives 0x61 + 6 = 0x67.
    if (scanCode >= SDL_SCANCODE_KP_1 && scanCode <= SDL_SCANCODE_KP_9) {
        return short(0x61 + (scanCode - SDL_SCANCODE_KP_1));
    }
    // SDL's codes for F13 to F24 do not follow on from F12, hence a second range, although the
    // virtual keys do: F12 is 0x7B, F13 is 0x7C and F24 is 0x87.
    if (scanCode >= SDL_SCANCODE_F13 && scanCode <= SDL_SCANCODE_F24) {
        return short(0x7C + (scanCode - SDL_SCANCODE_F13));
    }

    switch (scanCode) {
    case SDL_SCANCODE_0: return 0x30;
    case SDL_SCANCODE_RETURN:
    // Both Enter keys give the same code and flags, so the host cannot tell them apart and they
    // share one entry in m_KeysDown.
    case SDL_SCANCODE_KP_ENTER: return 0x0D;     // VK_RETURN
    case SDL_SCANCODE_ESCAPE: return 0x1B;       // VK_ESCAPE
    case SDL_SCANCODE_BACKSPACE: return 0x08;    // VK_BACK
    case SDL_SCANCODE_TAB: return 0x09;          // VK_TAB
    case SDL_SCANCODE_SPACE: return 0x20;        // VK_SPACE
    case SDL_SCANCODE_MINUS: return short(0xBD); // VK_OEM_MINUS
    case SDL_SCANCODE_EQUALS: return short(0xBB); // VK_OEM_PLUS
    case SDL_SCANCODE_LEFTBRACKET: return short(0xDB); // VK_OEM_4
    case SDL_SCANCODE_RIGHTBRACKET: return short(0xDD); // VK_OEM_6
    case SDL_SCANCODE_BACKSLASH: return short(0xDC); // VK_OEM_5
    case SDL_SCANCODE_SEMICOLON: return short(0xBA); // VK_OEM_1
    case SDL_SCANCODE_APOSTROPHE: return short(0xDE); // VK_OEM_7
    case SDL_SCANCODE_GRAVE: return short(0xC0);  // VK_OEM_3
    case SDL_SCANCODE_COMMA: return short(0xBC);  // VK_OEM_COMMA
    case SDL_SCANCODE_PERIOD: return short(0xBE); // VK_OEM_PERIOD
    case SDL_SCANCODE_SLASH: return short(0xBF);  // VK_OEM_2
    case SDL_SCANCODE_CAPSLOCK: return 0x14;      // VK_CAPITAL
    case SDL_SCANCODE_PRINTSCREEN: return 0x2C;   // VK_SNAPSHOT
    case SDL_SCANCODE_SCROLLLOCK: return short(0x91); // VK_SCROLL
    case SDL_SCANCODE_PAUSE: return 0x13;         // VK_PAUSE
    case SDL_SCANCODE_INSERT: return 0x2D;        // VK_INSERT
    case SDL_SCANCODE_HOME: return 0x24;          // VK_HOME
    case SDL_SCANCODE_PAGEUP: return 0x21;        // VK_PRIOR
    case SDL_SCANCODE_DELETE: return 0x2E;        // VK_DELETE
    case SDL_SCANCODE_END: return 0x23;           // VK_END
    case SDL_SCANCODE_PAGEDOWN: return 0x22;      // VK_NEXT
    case SDL_SCANCODE_RIGHT: return 0x27;         // VK_RIGHT
    case SDL_SCANCODE_LEFT: return 0x25;          // VK_LEFT
    case SDL_SCANCODE_DOWN: return 0x28;          // VK_DOWN
    case SDL_SCANCODE_UP: return 0x26;            // VK_UP
    case SDL_SCANCODE_NUMLOCKCLEAR: return short(0x90); // VK_NUMLOCK
    case SDL_SCANCODE_KP_DIVIDE: return 0x6F;     // VK_DIVIDE
    case SDL_SCANCODE_KP_MULTIPLY: return 0x6A;   // VK_MULTIPLY
    case SDL_SCANCODE_KP_MINUS: return 0x6D;      // VK_SUBTRACT
    case SDL_SCANCODE_KP_PLUS: return 0x6B;       // VK_ADD
    case SDL_SCANCODE_KP_0: return 0x60;          // VK_NUMPAD0
    case SDL_SCANCODE_KP_PERIOD: return 0x6E;     // VK_DECIMAL
    case SDL_SCANCODE_NONUSBACKSLASH: return short(0xE2); // VK_OEM_102
    case SDL_SCANCODE_APPLICATION: return 0x5D;   // VK_APPS
    case SDL_SCANCODE_EXECUTE: return 0x2B;       // VK_EXECUTE
    case SDL_SCANCODE_HELP: return 0x2F;          // VK_HELP
    case SDL_SCANCODE_SELECT: return 0x29;        // VK_SELECT
    case SDL_SCANCODE_KP_COMMA: return 0x6C;      // VK_SEPARATOR
    // This key shares 0xE2 with SDL_SCANCODE_NONUSBACKSLASH, and SDL_SCANCODE_INTERNATIONAL3 below
    // shares 0xDC with the backslash. Only the flag distinguishes the members of each pair.
    case SDL_SCANCODE_INTERNATIONAL1:
        *flags = KEY_FLAG_NO_SCANCODE_CONVERSION;
        return short(0xE2); // VK_OEM_102
    case SDL_SCANCODE_INTERNATIONAL3:
        *flags = KEY_FLAG_NO_SCANCODE_CONVERSION;
        return short(0xDC); // VK_OEM_5
    case SDL_SCANCODE_LANG1: return 0x1C;         // VK_CONVERT
    case SDL_SCANCODE_LANG2: return 0x1D;         // VK_NONCONVERT
    case SDL_SCANCODE_CLEAR: return 0x0C;         // VK_CLEAR
    // Left and right modifiers keep separate codes here, whereas the modifier bits sent with each
    // key merge the two sides.
    case SDL_SCANCODE_LCTRL: return short(0xA2);  // VK_LCONTROL
    case SDL_SCANCODE_LSHIFT: return short(0xA0); // VK_LSHIFT
    case SDL_SCANCODE_LALT: return short(0xA4);   // VK_LMENU
    case SDL_SCANCODE_LGUI: return 0x5B;          // VK_LWIN
    case SDL_SCANCODE_RCTRL: return short(0xA3);  // VK_RCONTROL
    case SDL_SCANCODE_RSHIFT: return short(0xA1); // VK_RSHIFT
    case SDL_SCANCODE_RALT: return short(0xA5);   // VK_RMENU
    case SDL_SCANCODE_RGUI: return 0x5C;          // VK_RWIN
    case SDL_SCANCODE_AC_SEARCH: return short(0xAA); // VK_BROWSER_SEARCH
    case SDL_SCANCODE_AC_HOME: return short(0xAC);   // VK_BROWSER_HOME
    case SDL_SCANCODE_AC_BACK: return short(0xA6);   // VK_BROWSER_BACK
    case SDL_SCANCODE_AC_FORWARD: return short(0xA7); // VK_BROWSER_FORWARD
    case SDL_SCANCODE_AC_STOP: return short(0xA9);   // VK_BROWSER_STOP
    case SDL_SCANCODE_AC_REFRESH: return short(0xA8); // VK_BROWSER_REFRESH
    case SDL_SCANCODE_AC_BOOKMARKS: return short(0xAB); // VK_BROWSER_FAVORITES
    // No listed key translates to 0, so the caller can take 0 as "unknown", log the key and drop
    // it.
    default: return 0;
    }
}

} // namespace

// The order of the steps matters: combinations come before translation and sending, so a key that
// triggers one is neither recorded as down nor pressed at the host.
void SdlInputHandler::handleKeyEvent(SDL_KeyboardEvent* event)
{
    // The host repeats held keys itself.
    if (event->repeat) {
        return;
    }

    const Uint16 mod = event->keysym.mod;
    const bool shift = (mod & KMOD_SHIFT) != 0;
    const bool control = (mod & KMOD_CTRL) != 0;
    const bool alt = (mod & KMOD_ALT) != 0;
    const bool gui = (mod & KMOD_GUI) != 0;

    // Only presses can trigger a combination. The later release of the same key takes the normal
    // path below, where removing a code that is not in the set does nothing.
    if (event->state == SDL_PRESSED && control && alt) {
        // Returns the first match in array order. Shift is demanded where a combination requires
        // it but does not rule out the others, so if two share a key, the earlier one wins while
        // Shift is held.
        auto firstEligible = [&](auto matches) -> const SpecialKeyCombo* {
            for (const SpecialKeyCombo& combo : m_SpecialKeyCombos) {
                if (combo.enabled && (!combo.requireShift || shift) && matches(combo)) {
                    return &combo;
                }
            }
            return nullptr;
        };
        // The key's label first, then its position, so a combination works on any layout.
        const SpecialKeyCombo* match = firstEligible([&](const SpecialKeyCombo& c) { return c.keyCode == event->keysym.sym; });
        // Position counts only if no label matched. With a combination on SDLK_q and
        // SDL_SCANCODE_Q, an AZERTY user can press the key labelled Q, or the one labelled A in
        // its place if no eligible combination uses SDLK_a.
        if (match == nullptr) {
            match = firstEligible([&](const SpecialKeyCombo& c) { return c.scanCode == event->keysym.scancode; });
        }
        if (match != nullptr) {
            performSpecialKeyCombo(match->keyCombo);
            return;
        }
    }

    // Asked once per event, so that the META bit and the dropping of the GUI keys below follow the
    // same answer.
    const bool systemKeys = isSystemKeyCaptureActive();
    char modifiers = 0;
    modifiers |= shift ? KEY_MODIFIER_SHIFT : 0;
    modifiers |= control ? KEY_MODIFIER_CONTROL : 0;
    modifiers |= alt ? KEY_MODIFIER_ALT : 0;
    modifiers |= (gui && systemKeys) ? KEY_MODIFIER_META : 0;

    const SDL_Scancode scanCode = event->keysym.scancode;
    if ((scanCode == SDL_SCANCODE_LGUI || scanCode == SDL_SCANCODE_RGUI) && !systemKeys) {
        return;
    }
    char flags = 0;
    const short keyCode = virtualKeyFor(scanCode, &flags);
    if (keyCode == 0) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Unhandled button event: %d", int(scanCode));
        return;
    }

    // The set holds the bare virtual-key code, without the 0x8000 bit that is added for sending.
    if (event->state == SDL_PRESSED) {
        m_KeysDown.insert(keyCode);
    }
    else {
        m_KeysDown.remove(keyCode);
    }
    // The top bit is set on each code sent: the A key, 0x41, goes out as 0x8041, which is negative
    // as a short.
    SkSendKeyboardEvent2(short(0x8000 | keyCode), event->state == SDL_PRESSED ? KEYBOARD_ACTION_PRESS : KEYBOARD_ACTION_RELEASE,
                         modifiers, flags);
}
