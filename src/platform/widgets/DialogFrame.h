#pragma once

#include <Qt>

// Message boxes and the small dialogs of a fixed size have a title bar with a close button only:
// window managers are asked to offer neither minimise nor maximise for them. Their size is fixed
// by each dialog (its layout or its own measures), which also keeps window managers that ignore
// the buttons asked for from maximising them.
namespace DialogFrame {

// The window flags of such a window of the given type (Qt::Dialog, Qt::Tool or Qt::Window).
Qt::WindowFlags closeOnly(Qt::WindowType type = Qt::Dialog);

} // namespace DialogFrame
