#include "TypingLimit.h"

#include <QLineEdit>
#include <algorithm>

TypingLimit::TypingLimit(QLineEdit* edit, int maxLength)
    : QValidator(edit), m_edit(edit), m_max(maxLength), m_current(edit->text()) {
    connect(edit, &QLineEdit::textChanged, this, [this] { m_current = m_edit->text(); });
}

void TypingLimit::install(QLineEdit* edit, int maxLength) {
    if (auto* l = qobject_cast<TypingLimit*>(const_cast<QValidator*>(edit->validator()))) {
        l->m_max = maxLength;
        return;
    }
    edit->setValidator(new TypingLimit(edit, maxLength));
}

int TypingLimit::limitOf(const QLineEdit* edit) {
    const auto* l = qobject_cast<const TypingLimit*>(edit->validator());
    return l ? l->m_max : -1;
}

QValidator::State TypingLimit::validate(QString& input, int& pos) const {
    // setText clears the undo history, every edit of the user adds to it: without history the
    // text was set by the program (or the user undid back to such a text) and is taken as it is.
    if (!m_edit->isUndoAvailable())
        return Acceptable;
    const QString& old = m_current;
    const qsizetype allowed = std::max<qsizetype>(m_max, old.size());
    if (input.size() <= allowed)
        return Acceptable;
    // The edit replaced old[prefix, old.size() - suffix) by the inserted run of input.
    const qsizetype shorter = std::min(old.size(), input.size());
    qsizetype prefix = 0;
    while (prefix < shorter && old.at(prefix) == input.at(prefix))
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix &&
           old.at(old.size() - 1 - suffix) == input.at(input.size() - 1 - suffix))
        ++suffix;
    const qsizetype inserted = input.size() - prefix - suffix;
    qsizetype kept = std::clamp<qsizetype>(allowed - prefix - suffix, 0, inserted);
    if (kept > 0 && kept < inserted && input.at(prefix + kept - 1).isHighSurrogate())
        --kept; // never half a character
    input = input.left(prefix + kept) + input.right(suffix);
    pos = int(prefix + kept);
    return Acceptable;
}
