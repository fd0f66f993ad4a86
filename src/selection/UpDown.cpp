/*
 * Steps the integer in a buddy line edit with two stacked, auto-repeating arrow buttons. Both
 * buttons' clicks lead into step, which clamps the result to [m_min, m_max] and writes the text
 * only when it differs.
 */
#include "UpDown.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

UpDown::UpDown(QLineEdit* buddy, QWidget* parent) : QWidget(parent), m_buddy(buddy) {
    m_up = new QToolButton(this);
    m_up->setArrowType(Qt::UpArrow);
    m_down = new QToolButton(this);
    m_down->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {m_up, m_down}) {
        b->setAutoRepeat(true);
        // NoFocus leaves the focus in the buddy field while the arrows are clicked.
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(16, 11);
    }
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    lay->addWidget(m_up);
    lay->addWidget(m_down);
    connect(m_up, &QToolButton::clicked, this, &UpDown::stepUp);
    connect(m_down, &QToolButton::clicked, this, &UpDown::stepDown);
}

void UpDown::stepUp() {
    step(1);
}

void UpDown::stepDown() {
    step(-1);
}

void UpDown::step(int delta) {
    if (!m_buddy)
        return;
    bool ok = false;
    int v = m_buddy->text().trimmed().toInt(&ok);
    // With Min 1, a non-number stepped up starts at 0 and lands on 1; stepped down, it lands on
    // Max.
    if (!ok)
        v = delta > 0 ? m_min - 1 : m_max + 1;
    const int next = qBound(m_min, v + delta, m_max);
    const QString text = QString::number(next);
    // Skips writing when clamping leaves the text unchanged, e.g. "10" stepped up with Max 10.
    if (text != m_buddy->text())
        m_buddy->setText(text);
}
