/*
 * Builds a window with a read-only status line above a progress bar that starts at 0 of 0..100.
 * Its refresh repaints it synchronously, so updates still appear while the caller's work keeps the
 * event loop from running.
 */
#include "Progress.h"

#include "platform/widgets/DialogFrame.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QVBoxLayout>

Progress::Progress() : QWidget(nullptr, DialogFrame::closeOnly(Qt::Window)) {
    setObjectName(QStringLiteral("Progress"));
    setWindowTitle(QStringLiteral("Form3")); // each user sets its own caption
    txtStatus = new QLineEdit(this);
    txtStatus->setObjectName(QStringLiteral("txtStatus"));
    txtStatus->setReadOnly(true);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(txtStatus);
    lay->addWidget(ProgressBar1);
    // The width is at least 360 pixels; the height comes from the layout's size hint.
    setFixedSize(sizeHint().expandedTo(QSize(360, 0)));
}

void Progress::refresh() {
    repaint();
}
