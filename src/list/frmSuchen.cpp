/*
 * Implements the incremental grid search window for the vocabulary list or the new-relation
 * dialog, chosen by mode. zeige fetches the form, sets mode and runs Laden, which places the
 * window, picks the searched column and sorts; it then runs the window modal. Each change of the
 * search text finds the first matching row of the mode's grid, scrolls it to the top and has the
 * owning window mark and repaint it, while the radio buttons switch the searched column and
 * resort. The language names on the radio buttons are read again on each activation.
 */
#include "frmSuchen.h"

#include "DialogKeys.h"
#include "ListLogic.h"
#include "Liste.h"
#include "platform/Host.h"
#include "platform/Twips.h"
#include "platform/grid/FlexGrid.h"
#include "platform/widgets/ActivationService.h"
#include "platform/widgets/DialogFrame.h"
#include "platform/widgets/Named.h"
#include "platform/widgets/ScreenPlacement.h"
#include "platform/widgets/TitleWidth.h"
#include "relations/NeueRelation.h"
#include "shell/Form1.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

frmSuchen::frmSuchen() : QDialog(nullptr, DialogFrame::closeOnly(Qt::Tool)) {
    setObjectName(QStringLiteral("frmSuchen"));

    // Option1 starts checked, so a fresh window searches the first language.
    Option1 = named<QRadioButton>("Option1", QStringLiteral("Lang1"), this);
    Option1->setChecked(true);
    Option2 = named<QRadioButton>("Option2", QStringLiteral("Lang2"), this);
    txtAusdruck = named<QLineEdit>("txtAusdruck", this);
    lblNicht = named<QLabel>("lblNicht", this);
    lblNicht->setAlignment(Qt::AlignCenter);
    lblNicht->setAutoFillBackground(true);
    QPalette pal = lblNicht->palette();
    pal.setColor(QPalette::Window, Qt::red);
    lblNicht->setPalette(pal);
    lblNicht->hide();
    Command1 = named<QPushButton>("Command1", this);
    Command1->setDefault(true);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblNicht, 2);
    bottom->addStretch(1);
    bottom->addWidget(Command1, 1);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(Option1);
    lay->addWidget(Option2);
    lay->addWidget(txtAusdruck);
    lay->addLayout(bottom);
    // A small dialog of a fixed size, at least as large as its controls need.
    setFixedSize(QSize(twipsToPixels(3375), twipsToPixels(1485)).expandedTo(minimumSizeHint()));

    connect(Option1, &QRadioButton::clicked, this, [this] { Option_Click(true); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option_Click(false); });
    connect(txtAusdruck, &QLineEdit::textChanged, this, &frmSuchen::txtAusdruck_Change);
    connect(Command1, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    // Enter and Escape both close the window.
    const auto close = [this] { done(QDialog::Rejected); };
    DialogKeys::install(this, close, close);
    ActivationService::onActivate(this, [this] { Form_Activate(); });
}

void frmSuchen::zeige(const QString& mode) {
    // The QPointer turns null if the form is deleted while the dialog runs, so only a live form is
    // unloaded afterwards.
    QPointer<frmSuchen> f = Forms::get<frmSuchen>();
    f->mode = mode;
    f->Laden();
    host().runDialog(*f);
    if (f)
        Forms::unload(f);
}

FlexGrid* frmSuchen::grid() const {
    // In NeueRelation mode a grid is returned only while that dialog is loaded.
    if (mode == QLatin1String("Liste"))
        return Forms::liste()->MSFlexGrid1;
    if (mode == QLatin1String("NeueRelation"))
        if (NeueRelation* d = Forms::loaded<NeueRelation>())
            return d->MSFlexGrid1;
    return nullptr;
}

void frmSuchen::Laden() {
    // The caption first: the window widens to show it whole, and it is placed at that width.
    SetUserInterfaceProperties();
    if (mode == QLatin1String("Liste")) {
        Liste* l = Forms::liste();
        // The right edges of the two frames meet; the bottom edge of this window's frame meets the
        // bottom of the list's Apply button.
        const QSize outer = ScreenPlacement::framedSize(this);
        // Example: a list frame at x 100 and 800 wide gives right 900; with an outer size of 300
        // by 120 and the Apply button's bottom at screen y 600, this window goes to (600, 480).
        const int right = l->frameGeometry().x() + l->frameGeometry().width();
        const int applyBottom = l->Command2->mapToGlobal(QPoint(0, l->Command2->height())).y();
        ScreenPlacement::moveOnScreen(this, QPoint(right - outer.width(), applyBottom - outer.height()));
        // Option1 searches the txtSpanisch column and Option2 the txtDeutsch column; the grid is
        // then sorted by all columns.
        l->MSFlexGrid1->setCol(Option1->isChecked() ? l->txtSpanisch : l->txtDeutsch);
        l->SortByAll();
    } else if (mode == QLatin1String("NeueRelation")) {
        if (NeueRelation* d = Forms::loaded<NeueRelation>())
            ScreenPlacement::moveOnScreen(this, d->pos());
        // Sets the first language's column and sorts the other grid, as a click on Option1 would.
        Option_Click(true);
    }
}

void frmSuchen::SetUserInterfaceProperties() {
    setWindowTitle(tr("Search Expression"));
    lblNicht->setText(tr("Not found"));
    Command1->setText(tr("Close"));
    // A narrow tool window would show its caption cut.
    setFixedWidth(std::max(width(), widthForTitle(windowTitle(), font())));
}

void frmSuchen::Form_Activate() {
    Form1* f = Forms::form1();
    Option1->setText(f->clsdb.lang1);
    Option2->setText(f->clsdb.lang2);
    txtAusdruck->setFocus();
}

void frmSuchen::Option_Click(bool first) {
    QRadioButton* opt = first ? Option1 : Option2;
    // A click acts only when its option is checked after it.
    if (mode == QLatin1String("Liste") && opt->isChecked()) {
        Liste* l = Forms::liste();
        l->MSFlexGrid1->setCol(first ? l->txtSpanisch : l->txtDeutsch);
        l->SortByAll();
    } else if (mode == QLatin1String("NeueRelation") && opt->isChecked()) {
        if (NeueRelation* d = Forms::loaded<NeueRelation>()) {
            d->MSFlexGrid1->setCol(first ? NeueRelation::ColLang1 : NeueRelation::ColLang2);
            d->SortGrid();
        }
    }
    // Emptying a search text runs the search once more with the empty text.
    txtAusdruck->clear();
    // When Laden calls this, the window is not shown yet, so focus is left alone for the first
    // option.
    if (!first || isVisible())
        txtAusdruck->setFocus();
    lblNicht->hide();
}

void frmSuchen::markAndRepaint() {
    if (mode == QLatin1String("Liste")) {
        Liste* l = Forms::liste();
        l->SetzeMarke();
        l->update();
    } else if (mode == QLatin1String("NeueRelation")) {
        if (NeueRelation* d = Forms::loaded<NeueRelation>()) {
            d->SetzeMarke();
            d->update();
        }
    }
}

void frmSuchen::txtAusdruck_Change() {
    lblNicht->hide();
    FlexGrid* g = grid();
    if (!g)
        return;
    const QString text = txtAusdruck->text();
    // An empty text scrolls the current row to the top and marks it again, so the grid shows where
    // the search stands.
    if (text.isEmpty()) {
        g->setTopRow(g->Row());
        markAndRepaint();
        return;
    }
    const int col = g->Col();
    // Rows 1 through Rows()-1 are searched in the grid's current column, comparing each row's cell
    // view text; row 0 is left out.
    const int r =
        GridSearch::findFirst(1, g->Rows() - 1, text, [g, col](int row) { return g->cellView(row, col); });
    if (r < 0) {
        // The current row stays where it was; the grid does not scroll and the marker stays.
        lblNicht->show();
        return;
    }
    // Current row and top row both move to the hit before the owner marks it.
    g->setRow(r);
    g->setTopRow(r);
    markAndRepaint();
}
