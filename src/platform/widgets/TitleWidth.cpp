#include "TitleWidth.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>

int widthForTitle(const QString& title, const QFont& font) {
    QFont bold(font);
    bold.setBold(true);
    const QFontMetrics fm(bold);
    // The icon and the buttons are about as high as the bar and square, with a gap after each;
    // the text keeps some space at both of its ends.
    constexpr int kDecorations = 4;
    const int bar = fm.height() + 6;
    return fm.horizontalAdvance(title) + kDecorations * (bar + 2) + 2 * bar;
}
