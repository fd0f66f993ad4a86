/*
 * Translates Qt key and mouse events into the grid's numbers: key codes, shift-state bits, typed
 * characters and button bits. keyCode tries the keypad first, then the ranges that map by offset
 * (letters, digits, function keys), and scans kKeys only for the rest. The other functions each
 * read one event or flag set and keep no state.
 */
#include "GridKeys.h"

#include <QKeyEvent>
#include <QString>

namespace GridKeys {

namespace {

struct KeyPair {
    int qt;
    int vk;
};

// Keys whose Qt code differs from the grid's key code. Shifted punctuation maps to the key it is
// typed on with a US layout: KeyDown reports the key, not the character.
constexpr KeyPair kKeys[] = {
    {Qt::Key_Backspace, VK::Back},
    {Qt::Key_Tab, VK::Tab},
    {Qt::Key_Backtab, VK::Tab},
    {Qt::Key_Return, VK::Return},
    {Qt::Key_Enter, VK::Return},
    {Qt::Key_Shift, VK::Shift},
    {Qt::Key_Control, VK::Control},
    {Qt::Key_Alt, VK::Menu},
    {Qt::Key_AltGr, VK::Menu},
    {Qt::Key_Pause, VK::Pause},
    {Qt::Key_CapsLock, VK::Capital},
    {Qt::Key_Escape, VK::Escape},
    {Qt::Key_Space, VK::Space},
    {Qt::Key_PageUp, VK::Prior},
    {Qt::Key_PageDown, VK::Next},
    {Qt::Key_End, VK::End},
    {Qt::Key_Home, VK::Home},
    {Qt::Key_Left, VK::Left},
    {Qt::Key_Up, VK::Up},
    {Qt::Key_Right, VK::Right},
    {Qt::Key_Down, VK::Down},
    {Qt::Key_Print, 44},
    {Qt::Key_Insert, VK::Insert},
    {Qt::Key_Delete, VK::Delete},
    {Qt::Key_Help, 47},
    {Qt::Key_Meta, 91},
    {Qt::Key_Menu, 93},
    {Qt::Key_NumLock, 144},
    {Qt::Key_ScrollLock, 145},
    {Qt::Key_Semicolon, 186},
    {Qt::Key_Colon, 186},
    {Qt::Key_Equal, 187},
    {Qt::Key_Plus, 187},
    {Qt::Key_Comma, 188},
    {Qt::Key_Less, 188},
    {Qt::Key_Minus, 189},
    {Qt::Key_Underscore, 189},
    {Qt::Key_Period, 190},
    {Qt::Key_Greater, 190},
    {Qt::Key_Slash, 191},
    {Qt::Key_Question, 191},
    {Qt::Key_QuoteLeft, 192},
    {Qt::Key_AsciiTilde, 192},
    {Qt::Key_BracketLeft, 219},
    {Qt::Key_BraceLeft, 219},
    {Qt::Key_Backslash, 220},
    {Qt::Key_Bar, 220},
    {Qt::Key_BracketRight, 221},
    {Qt::Key_BraceRight, 221},
    {Qt::Key_Apostrophe, 222},
    {Qt::Key_QuoteDbl, 222},
    {Qt::Key_Exclam, '1'},
    {Qt::Key_At, '2'},
    {Qt::Key_NumberSign, '3'},
    {Qt::Key_Dollar, '4'},
    {Qt::Key_Percent, '5'},
    {Qt::Key_AsciiCircum, '6'},
    {Qt::Key_Ampersand, '7'},
    {Qt::Key_Asterisk, '8'},
    {Qt::Key_ParenLeft, '9'},
    {Qt::Key_ParenRight, '0'},
    // The letter keys of a German layout, each with its own key code.
    {Qt::Key_Udiaeresis, 186},
    {Qt::Key_Odiaeresis, 192},
    {Qt::Key_Adiaeresis, 222},
    {Qt::Key_ssharp, 219},
};

} // namespace

// Keypad keys come first because Qt gives a keypad digit or operator the same key as its
// main-keyboard twin, and only KeypadModifier tells them apart. Example: keypad 3 gives Numpad0 +
// 3 = 99.
int keyCode(int qtKey, Qt::KeyboardModifiers modifiers) {
    if (modifiers & Qt::KeypadModifier) {
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
            return VK::Numpad0 + (qtKey - Qt::Key_0);
        switch (qtKey) {
        case Qt::Key_Asterisk:
            return 106;
        case Qt::Key_Plus:
            return 107;
        case Qt::Key_Minus:
            return 109;
        case Qt::Key_Period:
        case Qt::Key_Comma:
            return 110;
        case Qt::Key_Slash:
            return 111;
        default:
            break;
        }
    }
    // Qt numbers A to Z and 0 to 9 by their ASCII codes (Key_A is 65), and the grid's codes share
    // them, so they pass through unchanged.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey; // the same codes
    // Function keys are consecutive in both numberings: F5 gives F1 + 4 = 116.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return VK::F1 + (qtKey - Qt::Key_F1);
    // A keypad key without its own code above, such as keypad Enter, falls through to here and
    // gets its main-keyboard code.
    for (const KeyPair& k : kKeys) {
        if (k.qt == qtKey)
            return k.vk;
    }
    return 0;
}

int shiftState(Qt::KeyboardModifiers modifiers) {
    int s = 0;
    if (modifiers & Qt::ShiftModifier)
        s |= GridShift::Shift;
    if (modifiers & Qt::ControlModifier)
        s |= GridShift::Ctrl;
    if (modifiers & Qt::AltModifier)
        s |= GridShift::Alt;
    return s;
}

// The key's own bit is set on a press and cleared on a release, so the result does not depend on
// whether Qt's modifiers already reflect that key. Example: releasing Ctrl with Shift held gives 1
// whether the modifiers report 3 or 1.
int shiftState(const QKeyEvent& e) {
    int own = 0;
    switch (e.key()) {
    case Qt::Key_Shift:
        own = GridShift::Shift;
        break;
    case Qt::Key_Control:
        own = GridShift::Ctrl;
        break;
    case Qt::Key_Alt:
        own = GridShift::Alt;
        break;
    default:
        break;
    }
    int s = shiftState(e.modifiers());
    return e.type() == QEvent::KeyRelease ? (s & ~own) : (s | own);
}

// Backspace, Tab, Enter and Esc are decided by key before any modifier is looked at, and Delete
// yields 0 whatever text it carries.
int keyAscii(const QKeyEvent& e) {
    const Qt::KeyboardModifiers m = e.modifiers();
    switch (e.key()) {
    case Qt::Key_Backspace:
        return VK::Back;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return VK::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK::Return;
    case Qt::Key_Escape:
        return VK::Escape;
    case Qt::Key_Delete:
        return 0;
    default:
        break;
    }
    if (m & Qt::AltModifier)
        return 0;
    // Checked after Alt, so Ctrl+Alt types nothing. Ctrl with a letter gives its place in the
    // alphabet: Ctrl+C is 67 - 65 + 1 = 3.
    if (m & Qt::ControlModifier) {
        if (e.key() >= Qt::Key_A && e.key() <= Qt::Key_Z)
            return e.key() - Qt::Key_A + 1;
        return 0;
    }
    const QString t = e.text();
    if (t.isEmpty())
        return 0;
    // A surrogate pair is joined into one code point; otherwise only the first UTF-16 unit counts,
    // and further characters of the text are ignored.
    const char32_t c = t.size() > 1 && t.at(0).isHighSurrogate() && t.at(1).isLowSurrogate()
                           ? QChar::surrogateToUcs4(t.at(0), t.at(1))
                           : char32_t(t.at(0).unicode());
    if (c < 32 || c == 127)
        return 0; // control characters other than the four above are not typed text
    return int(c);
}

int buttons(Qt::MouseButtons b) {
    int r = 0;
    if (b & Qt::LeftButton)
        r |= GridButton::Left;
    if (b & Qt::RightButton)
        r |= GridButton::Right;
    if (b & Qt::MiddleButton)
        r |= GridButton::Middle;
    return r;
}

} // namespace GridKeys
