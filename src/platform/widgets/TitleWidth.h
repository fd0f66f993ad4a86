#pragma once

class QFont;
class QString;

// How wide a window must be for the window system to show its whole title: the title in the bold
// face that title bars use, with room for the bar's icon at the left and its three buttons at the
// right. font is the window's own font, the best guess at the title bar's size.
int widthForTitle(const QString& title, const QFont& font);
