/*
 * Decodes a style code in independent fields: the low four bits choose the buttons and the Escape
 * answer, the bits under 0x70 choose the icon, and the second-button default flag is honoured only
 * when a second button exists.
 */
#include "MessageBoxStyle.h"

#include "platform/Host.h"

MessageBoxStyle messageBoxStyle(int style) {
    MessageBoxStyle shape;
    switch (style & 0x0F) {
    case MsgStyle::OkCancel:
        shape.buttons = {MsgAnswer::Ok, MsgAnswer::Cancel};
        shape.escapeAnswer = MsgAnswer::Cancel;
        break;
    case MsgStyle::YesNoCancel:
        shape.buttons = {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Cancel};
        shape.escapeAnswer = MsgAnswer::Cancel;
        break;
    case MsgStyle::YesNo:
        // A Yes/No question has no way out but its two buttons: Escape must not answer it.
        shape.buttons = {MsgAnswer::Yes, MsgAnswer::No};
        shape.escapeAnswer = 0;
        break;
    default:
        shape.buttons = {MsgAnswer::Ok};
        shape.escapeAnswer = MsgAnswer::Ok;
        break;
    }
    // A value under this mask that matches none of the four icon cases gives no icon, just as an
    // unknown button set gives OK.
    switch (style & 0x70) {
    case MsgStyle::Critical:
        shape.icon = MsgIcon::Stop;
        break;
    case MsgStyle::Question:
        shape.icon = MsgIcon::Question;
        break;
    case MsgStyle::Exclamation:
        shape.icon = MsgIcon::Warning;
        break;
    case MsgStyle::Information:
        shape.icon = MsgIcon::Information;
        break;
    default:
        shape.icon = MsgIcon::None;
        break;
    }
    // With OK alone the default flag is ignored and defaultIndex stays 0, so it always indexes
    // into buttons.
    if ((style & MsgStyle::DefaultButton2) && shape.buttons.size() > 1)
        shape.defaultIndex = 1;
    return shape;
}
