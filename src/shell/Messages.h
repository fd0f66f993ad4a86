#pragma once

#include <QString>

// Shows a message box with the program title and a MsgStyle code (buttons, icon, default
// button) and returns the answer (1 OK, 2 Cancel, 6 Yes, 7 No). While the box is open the main
// window, if it is loaded, stands off screen; it returns to its former horizontal position after.
int ZeigeMeldung(const QString& text, int style);
