#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

// A spin button bound to a text field: its up and down buttons step the number in the field
// between Min and Max, and the field's text changes as if typed. The range limits the buttons
// only; a typed text is left to the field's own checks.
class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QLineEdit* buddy, QWidget* parent = nullptr);

    int Min() const { return m_min; }
    int Max() const { return m_max; }
    void setMin(int v) { m_min = v; }
    void setMax(int v) { m_max = v; }
    QLineEdit* buddy() const { return m_buddy; }

    // One step up or down (what a click on the arrows does). A text that is no number starts
    // from the end of the range the step comes from.
    void stepUp();
    void stepDown();

    QToolButton* upButton() const { return m_up; }
    QToolButton* downButton() const { return m_down; }

private:
    void step(int delta);
    QLineEdit* m_buddy = nullptr;
    QToolButton* m_up = nullptr;
    QToolButton* m_down = nullptr;
    int m_min = 0;
    int m_max = 10;
};
