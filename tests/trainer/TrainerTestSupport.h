#pragma once

#include "trainer/AnswerDialogs.h"
#include "trainer/Trainer.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace trainertest {

// Self-test on, write mode and error confirmation as asked, the other options as they stand; the
// sequence starts again.
inline Trainer* startTrainer(bool write, bool confirm = false) {
    Trainer* t = Forms::trainer();
    TrainingOptions opts = t->options();
    opts.test = true;
    opts.schreiben = write;
    opts.fehlerBestaetigen = confirm;
    t->applyOptions(opts);
    return t;
}

// Drives the answer window: types the text and presses OK, or closes it with null.
inline std::function<int(QDialog&)> typeAnswer(const QString& text) {
    return [text](QDialog& d) {
        auto* w = qobject_cast<InputFenster*>(&d);
        if (!w || text.isNull())
            return int(QDialog::Rejected);
        w->Text1->setText(text);
        w->OK->click();
        return w->result();
    };
}

} // namespace trainertest
