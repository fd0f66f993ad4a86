#include "DialogFrame.h"

namespace DialogFrame {

Qt::WindowFlags closeOnly(Qt::WindowType type) {
    // Without CustomizeWindowHint Qt would add the buttons it thinks fit the type.
    return type | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
}

} // namespace DialogFrame
