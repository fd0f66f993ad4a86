#pragma once

#include <QList>

// What a message box of a style code (MsgStyle) looks like: its buttons (by the answer each gives, in
// order), its icon, which button is the default and what Escape or the close box answer.
enum class MsgIcon { None, Stop, Question, Warning, Information };

struct MessageBoxStyle {
    QList<int> buttons; // answers (MsgAnswer) of the buttons, first to last
    MsgIcon icon = MsgIcon::None;
    int defaultIndex = 0; // index into buttons
    int escapeAnswer = 0; // answer of Escape and the close box; 0 = both do nothing
    bool operator==(const MessageBoxStyle&) const = default;
};

// Decodes a style code: button set (0 OK, 1 OK/Cancel, 3 Yes/No/Cancel, 4 Yes/No; any other set
// gives OK), plus one icon (16, 32, 48, 64), plus 256 for the second button as default.
MessageBoxStyle messageBoxStyle(int style);
