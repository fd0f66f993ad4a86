/*
 * The "Possible Meanings" dialog: a read-only field with the typed text above a grid of search
 * hits. fill writes the heading row and one body row per hit, padding the grid to seven body rows,
 * and bolds the top row when it rates 100. setColumnWidths splits the inner grid width between the
 * answer and asked columns and gives the rating column no width. It runs after each fill and on
 * every resize, so the columns follow the window.
 */
#include "Bedeutung.h"

#include "platform/Twips.h"
#include "platform/grid/FlexGrid.h"
#include "shell/Help.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

Bedeutung::Bedeutung() {
    setObjectName(QStringLiteral("Bedeutung"));
    setModal(true);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    MSFlexGrid1 = new FlexGrid(this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    // Columns 0 and 1 hold the answer and asked expressions. Column 2 holds the rating, which gets
    // no width.
    MSFlexGrid1->setCols(3);
    MSFlexGrid1->setFixedCols(0);
    MSFlexGrid1->setFixedRows(1);
    // One heading row plus seven body rows, the least that fill writes.
    MSFlexGrid1->setRows(8);
    OK = new QPushButton(QStringLiteral("OK"), this);
    OK->setObjectName(QStringLiteral("OK"));
    OK->setDefault(true);
    auto* top = new QHBoxLayout;
    top->addWidget(Label1);
    top->addWidget(Text1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(OK);
    auto* v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addWidget(MSFlexGrid1, 1);
    v->addLayout(bottom);
    resize(520, 300);
    connect(OK, &QPushButton::clicked, this, &QDialog::accept);
    // Enter or Escape in the grid closes the window as on the button.
    connect(MSFlexGrid1, &FlexGrid::KeyDown, this, [this](int key, int) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape)
            accept();
    });
    Help::installHelpKey(this, Help::TopicTrainer);
}

void Bedeutung::SetUserInterfaceProperties() {
    setWindowTitle(tr("Possible Meanings"));
    Label1->setText(tr("Possibly confused with:"));
}

void Bedeutung::setColumnWidths() {
    // Inside the grid's frame, so that no scroll bar is needed.
    const int w = pixelsToTwips(MSFlexGrid1->width() - 4);
    // Ties round to even under the default rounding mode: w = 7 gives 3.5, then 4, so column 1
    // gets 3; w = 5 gives 2.5, then 2, so column 1 gets 3.
    const int half = int(std::nearbyint(w / 2.0)); // a half to the even one
    MSFlexGrid1->setColWidth(0, half);
    MSFlexGrid1->setColWidth(1, w - half);
    MSFlexGrid1->setColWidth(2, 0);
}

void Bedeutung::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    setColumnWidths();
}

void Bedeutung::fill(const WordSearchHits& hits, const QString& answerHeading, const QString& askedHeading,
                     const QString& typed) {
    FlexGrid& g = *MSFlexGrid1;
    // At least seven body rows: three hits give seven rows, and the second loop pads four blank
    // ones.
    g.beginFill(qMax(int(hits.size()), 7));
    for (qsizetype i = 0; i < hits.size(); ++i) {
        // The QStringView below refers to this string, so it must live until appendRow has taken
        // the row.
        const QString rating = QString::number(hits.rating(i));
        g.appendRow({hits.answerExpression(i), hits.askedExpression(i), QStringView(rating)});
    }
    for (qsizetype i = hits.size(); i < 7; ++i)
        g.appendRow({QStringView(), QStringView(), QStringView()});
    g.endFill();
    g.setTextMatrix(0, 0, answerHeading);
    g.setTextMatrix(0, 1, askedHeading);
    // The rating is read from the hits, not from the hidden column.
    if (!hits.isEmpty() && hits.rating(0) == 100) {
        g.setBoldAt(1, 0, true);
        g.setBoldAt(1, 1, true);
    }
    // Selects the first body row, the best hit.
    g.setRow(1);
    Text1->setText(typed);
    setColumnWidths();
}
