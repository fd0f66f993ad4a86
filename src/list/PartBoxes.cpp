/*
 * Builds the labelled part boxes that the expression dialogs share, and fills and empties them.
 * The constructor makes four labels and four line edits as children of the dialog, sets each box's
 * minimum width from twips and its typing limit, and lays them out in two rows of partGrid; the
 * dialog must then add partGrid to its own layout.
 */
#include "PartBoxes.h"

#include "TypingLimit.h"
#include "platform/Twips.h"
#include "platform/widgets/Named.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int kMaxTyped = 50; // characters the user may type into a part box

// Every box gets the same typing limit; a box that already has a TypingLimit only takes the new
// maximum.
QLineEdit* makeBox(QWidget* parent, const char* name, int widthTwips) {
    auto* e = named<QLineEdit>(name, parent);
    e->setMinimumWidth(twipsToPixels(widthTwips));
    TypingLimit::install(e, kMaxTyped);
    return e;
}

} // namespace

PartBoxes::PartBoxes(QWidget* dialog) {
    Label1 = named<QLabel>("Label1", dialog);
    Label2 = named<QLabel>("Label2", dialog);
    Label3 = named<QLabel>("Label3", dialog);
    Label4 = named<QLabel>("Label4", dialog);
    txtPrefix = makeBox(dialog, "txtPrefix", 1335);
    txtMain = makeBox(dialog, "txtMain", 2655);
    txtSuffix = makeBox(dialog, "txtSuffix", 1335);
    txtComment = makeBox(dialog, "txtComment", 2415);

    // Column k holds the k-th label above the k-th box, so each label stands over its box.
    partGrid = new QGridLayout;
    int col = 0;
    for (QLabel* l : {Label1, Label2, Label3, Label4})
        partGrid->addWidget(l, 0, col++);
    col = 0;
    for (QLineEdit* e : {txtPrefix, txtMain, txtSuffix, txtComment})
        partGrid->addWidget(e, 1, col++);
    QWidget::setTabOrder(txtPrefix, txtMain);
    QWidget::setTabOrder(txtMain, txtSuffix);
    QWidget::setTabOrder(txtSuffix, txtComment);
}

void PartBoxes::setPartTexts() {
    Label1->setText(QCoreApplication::translate("PartBoxes", "Prefix"));
    Label2->setText(QCoreApplication::translate("PartBoxes", "Main Part"));
    Label3->setText(QCoreApplication::translate("PartBoxes", "Suffix"));
    Label4->setText(QCoreApplication::translate("PartBoxes", "Comment"));
}

void PartBoxes::clearParts() {
    for (QLineEdit* e : {txtPrefix, txtMain, txtSuffix, txtComment})
        e->clear();
}
