#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

// Limits what the user types into a line edit to a maximum length: an edit
// of the user may not leave the text longer than the limit and longer than it was before; of the
// characters it inserts only as many are kept as fit. Text set by the program (setText) is never
// cut, and a text over the limit can still be shortened.
class TypingLimit : public QValidator {
    Q_OBJECT
public:
    // Installs the limit as the validator of edit (owned by it); on an edit that has one already,
    // only its maximum changes (an editor shared by columns of different limits).
    static void install(QLineEdit* edit, int maxLength);
    // The limit installed on edit, or -1.
    static int limitOf(const QLineEdit* edit);

    State validate(QString& input, int& pos) const override;

private:
    TypingLimit(QLineEdit* edit, int maxLength);

    QLineEdit* m_edit = nullptr;
    int m_max;
    QString m_current; // the text as it stood after the last change
};
