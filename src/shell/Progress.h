#pragma once

#include "Forms.h"

#include <QWidget>

class QLineEdit;
class QProgressBar;

// The progress window of long operations: a status line and a bar. It has no logic of its own;
// each user sets the caption, the bar's range and value, shows it modeless and hides it at the end.
class Progress : public QWidget {
    Q_OBJECT
public:
    Progress();

    QLineEdit* txtStatus = nullptr;
    QProgressBar* ProgressBar1 = nullptr; // range 0..100 until a user sets it

    // Redraws the window at once, while the operation keeps the event loop waiting.
    void refresh();
};

namespace Forms {
inline Progress* progress() {
    return get<Progress>();
}
} // namespace Forms
