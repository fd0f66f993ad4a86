#include "PartBoxes.h"

#include "TypingLimit.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int kTwips = 15;    // per pixel
constexpr int kMaxTyped = 50; // characters the user may type into a part box

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QLineEdit* makeBox(QWidget* parent, const char* name, int widthTwips) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMinimumWidth(widthTwips / kTwips);
    TypingLimit::install(e, kMaxTyped);
    return e;
}

} // namespace

PartBoxes::PartBoxes(QWidget* dialog) {
    Label1 = makeLabel(dialog, "Label1", QStringLiteral("Präfix"));
    Label2 = makeLabel(dialog, "Label2", QStringLiteral("Hauptteil"));
    Label3 = makeLabel(dialog, "Label3", QStringLiteral("Suffix"));
    Label4 = makeLabel(dialog, "Label4", QStringLiteral("Kommentar"));
    txtPrefix = makeBox(dialog, "txtPrefix", 1335);
    txtMain = makeBox(dialog, "txtMain", 2655);
    txtSuffix = makeBox(dialog, "txtSuffix", 1335);
    txtComment = makeBox(dialog, "txtComment", 2415);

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

void PartBoxes::setEnglishPartTexts() {
    Label1->setText(QCoreApplication::translate("PartBoxes", "Prefix"));
    Label2->setText(QCoreApplication::translate("PartBoxes", "Main Part"));
    Label3->setText(QCoreApplication::translate("PartBoxes", "Suffix"));
    Label4->setText(QCoreApplication::translate("PartBoxes", "Comment"));
}

void PartBoxes::clearParts() {
    for (QLineEdit* e : {txtPrefix, txtMain, txtSuffix, txtComment})
        e->clear();
}
