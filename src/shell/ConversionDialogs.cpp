/*
 * Carries out the converter's user-interface hooks with the program's dialogs: a save-file dialog
 * for the new name, Yes/No/Cancel and refusal messages, and the shared progress window.
 * ShowProgress resets the bar and starts the redraw timer that UpdateProgress checks.
 */
#include "ConversionDialogs.h"

#include "Messages.h"
#include "Progress.h"
#include "core/Utilities.h"
#include "platform/Host.h"

#include <QProgressBar>

namespace {
constexpr qint64 kRedrawMs = 100;
}

QString ConversionDialogs::NewDBName(const QString& proposed) {
    FileDialogRequest r;
    r.title = tr("Name for Converted Database");
    r.filter = tr("LXB-files (*.lxb);;all files (*)");
    r.filterIndex = 0;
    r.fileName = proposed;
    r.forSave = true;
    const QString name = host().fileDialog(r);
    // A cancelled dialog returns an empty name, and the last chosen name is kept.
    if (!name.isEmpty())
        chosen = name;
    return name;
}

int ConversionDialogs::AskOverwrite(const QString& path) {
    return ZeigeMeldung(tr("File %1 already exists. Overwrite file?").arg(path),
                        MsgStyle::YesNoCancel | MsgStyle::Question);
}

void ConversionDialogs::RefuseSource(const QString& path) {
    ZeigeMeldung(tr("File %1 is the database being converted and cannot be overwritten. Please choose "
                    "another name.")
                     .arg(path),
                 MsgStyle::OkOnly | MsgStyle::Exclamation);
}

void ConversionDialogs::ShowProgress(int maximum) {
    Progress* p = Forms::progress();
    p->setWindowTitle(tr("File is being converted ..."));
    p->ProgressBar1->setMinimum(0);
    p->ProgressBar1->setMaximum(maximum);
    p->ProgressBar1->setValue(0);
    p->show();
    p->refresh();
    m_lastDraw.start();
}

void ConversionDialogs::UpdateProgress(int value, int maximum) {
    // Updates within 100 ms of the last drawn one are skipped. For example, after a draw at 0 ms,
    // calls at 40 and 90 ms change nothing and a call at 120 ms draws. Before ShowProgress the
    // timer is invalid, so the first update draws.
    if (m_lastDraw.isValid() && m_lastDraw.elapsed() < kRedrawMs)
        return;
    Progress* p = Forms::progress();
    p->ProgressBar1->setMaximum(maximum);
    p->ProgressBar1->setValue(value);
    p->refresh();
    m_lastDraw.start();
}

void ConversionDialogs::HideProgress() {
    if (Progress* p = Forms::loaded<Progress>())
        p->hide();
}

QString ConversionDialogs::ConvertOldDate(const QString& d) {
    // The leading :: reaches the global function, which this member's name hides.
    return ::ConvertOldDate(d);
}
