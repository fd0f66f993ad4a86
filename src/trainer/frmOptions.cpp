#include "frmOptions.h"

#include "list/Liste.h"
#include "platform/Host.h"
#include "platform/ScreenPlacement.h"
#include "shell/ErrorHandling.h"
#include "shell/Global.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

frmOptions::frmOptions() : QDialog(nullptr) {
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Optionen")); // the same under both interface languages

    tbsOptions = new QTabBar(this);
    tbsOptions->setObjectName(QStringLiteral("tbsOptions"));
    for (const char* caption :
         {"Trainer: Reihenfolge", "Testoptionen", "Ausnahmen Zeichen", "Liste: Spalten"})
        tbsOptions->addTab(QString::fromUtf8(caption));
    tbsOptions->setTabToolTip(0, QStringLiteral("Einstellungen für den Vokabeltrainer"));
    tbsOptions->setTabToolTip(1, QStringLiteral("Einstellungen für den Vokabeltest"));
    tbsOptions->setTabToolTip(2, QStringLiteral("Einstellungen für gleichzubehandelnde Zeichen"));
    tbsOptions->setTabToolTip(3, QStringLiteral("Einstellungen für die Vokabelliste"));

    picStack = new QStackedWidget(this);
    for (int i = 0; i < 4; ++i) {
        auto* panel = new QWidget(picStack);
        panel->setObjectName(QStringLiteral("picOptions_%1").arg(i));
        picOptions.append(panel);
        picStack->addWidget(panel);
    }

    // Tab 4: the list columns.
    QWidget* colPanel = picOptions[3];
    Frame2 = new QGroupBox(QStringLiteral("Folgende Spalten sollen angezeigt werden:"), colPanel);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto makeBox = [this](const char* name, const char* germanCaption) {
        auto* box = new QCheckBox(QString::fromUtf8(germanCaption), Frame2);
        box->setObjectName(QString::fromLatin1(name));
        return box;
    };
    chkWortart = makeBox("chkWortart", "Wortart");
    chkGrammatikalischeAttribute = makeBox("chkGrammatikalischeAttribute", "Grammatikalische Attribute");
    chkFunktionaleAttribute = makeBox("chkFunktionaleAttribute", "Funktionale Attribute");
    chkBereich = makeBox("chkBereich", "Bereich");
    chkBeispielsatz = makeBox("chkBeispielsatz", "Beispielsatz");
    chkZusatzinfo = makeBox("chkZusatzinfo", "Zusatzinfo");
    chkQuelle = makeBox("chkQuelle", "Quelle");
    chkEingabedatum = makeBox("chkEingabedatum", "Eingabedatum");
    chkAenderungsdatum = makeBox("chkAenderungsdatum", "Änderungsdatum");
    chkScore = makeBox("chkScore", "Fehlerscore");
    // On the tab, Source stands before Sample Phrase.
    auto* boxLay = new QVBoxLayout(Frame2);
    for (QCheckBox* b :
         {chkWortart, chkGrammatikalischeAttribute, chkFunktionaleAttribute, chkBereich, chkQuelle,
          chkBeispielsatz, chkZusatzinfo, chkEingabedatum, chkAenderungsdatum, chkScore})
        boxLay->addWidget(b);
    Label4 =
        new QLabel(QStringLiteral("Geben Sie hier an, welche Spalten in der Vokabelliste angezeigt werden "
                                  "sollen, und welche Spalten ausgeblendet werden sollen."),
                   colPanel);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setWordWrap(true);
    auto* colLay = new QVBoxLayout(colPanel);
    colLay->addWidget(Frame2);
    colLay->addWidget(Label4);
    colLay->addStretch(1);
    const ColumnStates design = ColumnVisibility::designState();
    const auto boxes = columnBoxes();
    for (size_t i = 0; i < boxes.size(); ++i)
        setValue(boxes[i], design[i]);

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(QStringLiteral("&Abbrechen"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdApply = new QPushButton(QStringLiteral("Über&nehmen"), this);
    cmdApply->setObjectName(QStringLiteral("cmdApply"));
    cmdApply->setDefault(true);
    cmdOK->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);
    Label3 = new QLabel(QStringLiteral("Hilfe: F1"), this);
    Label3->setObjectName(QStringLiteral("Label3"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Label3);
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdApply);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(tbsOptions);
    lay->addWidget(picStack, 1);
    lay->addLayout(buttons);

    connect(tbsOptions, &QTabBar::currentChanged, this, [this](int i) { selectTab(i); });
    connect(cmdOK, &QPushButton::clicked, this, &frmOptions::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmOptions::cmdCancel_Click);
    connect(cmdApply, &QPushButton::clicked, this, &frmOptions::cmdApply_Click);
    // Esc (QDialog's reject) closes like Cancel.
    connect(this, &QDialog::rejected, this, [this] { Forms::unload(this); });
    selectTab(0);
}

void frmOptions::Form_Load() {
    guarded(HandlerMode::Continue, [&] {
        adjustSize();
        const QRect a = host().screenWorkArea();
        ScreenPlacement::moveOnScreen(
            this, QPoint(a.x() + (a.width() - width()) / 2, a.y() + (a.height() - height()) / 2));
    });
    guarded(HandlerMode::Continue, [&] { SetListColVisibility(); });
    guarded(HandlerMode::Continue, [&] { SetUserInterfaceProperties(); });
}

void frmOptions::SetUserInterfaceProperties() {
    if (!IsEnglishUI())
        return;
    tbsOptions->setTabText(0, tr("Trainer: Order"));
    tbsOptions->setTabText(1, tr("Test Options"));
    tbsOptions->setTabText(2, tr("Exceptions Characters"));
    tbsOptions->setTabText(3, tr("List: Columns"));
    tbsOptions->setTabToolTip(0, tr("Settings for the Trainer"));
    tbsOptions->setTabToolTip(1, tr("Settings for the Vocab Test"));
    tbsOptions->setTabToolTip(2, tr("Settings for Characters to be treated as equal"));
    tbsOptions->setTabToolTip(3, tr("Settings for the Vocab List"));
    cmdCancel->setText(tr("Cancel"));
    cmdApply->setText(tr("Apply"));
    Label3->setText(tr("Help: F1"));
    Frame2->setTitle(tr("Following columns shall be displayed"));
    Label4->setText(tr("Specify here, which columns shall be displayed or hidden in the Vocab List."));
    chkWortart->setText(tr("Part of Speech"));
    chkGrammatikalischeAttribute->setText(tr("Grammar Attributes"));
    chkFunktionaleAttribute->setText(tr("Functional Attributes"));
    chkBereich->setText(tr("Area"));
    chkBeispielsatz->setText(tr("Sample Phrase"));
    chkZusatzinfo->setText(tr("Additional Info"));
    chkQuelle->setText(tr("Source"));
    chkEingabedatum->setText(tr("Creationdate"));
    chkAenderungsdatum->setText(tr("Changedate"));
    chkScore->setText(tr("Error Score"));
}

void frmOptions::selectTab(int n) {
    if (n < 0 || n >= picOptions.size())
        return;
    if (tbsOptions->currentIndex() != n)
        tbsOptions->setCurrentIndex(n); // comes back here through currentChanged
    for (int i = 0; i < picOptions.size(); ++i) {
        picOptions[i]->setEnabled(i == n);
        picOptions[i]->setVisible(i == n);
    }
    picStack->setCurrentIndex(n);
}

std::array<QCheckBox*, 10> frmOptions::columnBoxes() const {
    // The order of kOptionalColumns (the order of the settings keys).
    return {chkWortart,
            chkGrammatikalischeAttribute,
            chkFunktionaleAttribute,
            chkBereich,
            chkBeispielsatz,
            chkZusatzinfo,
            chkQuelle,
            chkEingabedatum,
            chkAenderungsdatum,
            chkScore};
}

QCheckBox* frmOptions::columnBox(int col) const {
    const int i = ColumnVisibility::optionalIndex(col);
    return i < 0 ? nullptr : columnBoxes()[size_t(i)];
}

int frmOptions::value(const QCheckBox* box) {
    switch (box->checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    default:
        return 0;
    }
}

void frmOptions::setValue(QCheckBox* box, int v) {
    box->setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

ColumnStates frmOptions::columnStates() const {
    ColumnStates s{};
    const auto boxes = columnBoxes();
    for (size_t i = 0; i < boxes.size(); ++i)
        s[i] = value(boxes[i]);
    return s;
}

void frmOptions::SetListColVisibility() {
    const ColumnStates s = ColumnVisibility::read();
    const auto boxes = columnBoxes();
    for (size_t i = 0; i < boxes.size(); ++i)
        setValue(boxes[i], s[i]);
}

void frmOptions::SaveColsSettings() {
    ColumnVisibility::write(columnStates());
}

void frmOptions::SetOptions() {
    guarded(HandlerMode::Continue, [&] { Forms::liste()->HideColsAccordingToOptions(); });
    guarded(HandlerMode::Continue, [&] { SaveColsSettings(); });
}

void frmOptions::cmdApply_Click() {
    guarded(HandlerMode::Continue, [&] { SetOptions(); });
}

void frmOptions::cmdOK_Click() {
    cmdApply_Click();
    Forms::unload(this);
}

void frmOptions::cmdCancel_Click() {
    Forms::unload(this);
}

void frmOptions::closeEvent(QCloseEvent* e) {
    e->accept();
    Forms::unload(this);
}
