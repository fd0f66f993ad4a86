#pragma once

#include "core/WordSearch.h"
#include "shell/Forms.h"

#include <QDialog>

class FlexGrid;
class QLabel;
class QLineEdit;
class QPushButton;

// "Possible Meanings": the entries a wrong answer may have been meant for, best first. A new window
// for every search; closed with OK, Enter or Escape.
class Bedeutung : public QDialog {
    Q_OBJECT
public:
    Bedeutung();
    void Form_Load() { SetUserInterfaceProperties(); }
    void SetUserInterfaceProperties();
    // Fills the grid in one pass: headings, then one row per hit (at least seven body rows); the
    // top row is bold when it rates 100.
    void fill(const WordSearchHits& hits, const QString& answerHeading, const QString& askedHeading,
              const QString& typed);

    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    FlexGrid* MSFlexGrid1 = nullptr;
    QPushButton* OK = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void setColumnWidths();
};

namespace Forms {
inline Bedeutung* bedeutung() {
    return get<Bedeutung>();
}
} // namespace Forms
