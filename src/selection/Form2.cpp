#include "Form2.h"

#include "list/Liste.h"
#include "platform/db/Database.h"
#include "platform/grid/TextOrder.h"
#include "shell/ErrorHandling.h"
#include "shell/Form1.h"
#include "shell/Global.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSet>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QListWidget* makeList(QWidget* parent, const char* name) {
    auto* l = new QListWidget(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    return l;
}

QComboBox* makeBox(QWidget* parent, const char* name) {
    auto* b = new QComboBox(parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

void copyItems(const QComboBox* from, QListWidget* to) {
    QStringList items;
    items.reserve(from->count());
    for (int i = 0; i < from->count(); ++i)
        items.append(from->itemText(i));
    to->addItems(items);
}

} // namespace

Form2::Form2() : QWidget(nullptr, Qt::Window) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Auswahl"));
    // The window is laid out for an 800x600 screen; the main window's screen check compares
    // this size with the screen's work area.
    setFixedSize(780, 540);

    Language1Frame = new QGroupBox(this);
    Language1Frame->setObjectName(QStringLiteral("Language1Frame"));
    Language2Frame = new QGroupBox(this);
    Language2Frame->setObjectName(QStringLiteral("Language2Frame"));

    WortartBox = makeBox(this, "WortartBox");
    BereichBox = makeBox(this, "BereichBox");
    QuelleBox = makeBox(this, "QuelleBox");
    for (QComboBox* b : {WortartBox, BereichBox, QuelleBox})
        b->hide();
    cmbName = makeBox(this, "cmbName");

    lstWortartLinks = makeList(this, "lstWortartLinks");
    lstWortartRechts = makeList(this, "lstWortartRechts");
    lstGrammatikalischLinks = makeList(this, "lstGrammatikalischLinks");
    lstGrammatikalischRechts = makeList(this, "lstGrammatikalischRechts");
    lstFunktionalLinks = makeList(this, "lstFunktionalLinks");
    lstFunktionalRechts = makeList(this, "lstFunktionalRechts");
    lstBereichLinks = makeList(this, "lstBereichLinks");
    lstBereichRechts = makeList(this, "lstBereichRechts");
    lstQuelleLinks = makeList(this, "lstQuelleLinks");
    lstQuelleRechts = makeList(this, "lstQuelleRechts");
    lstReferenzenLinks = makeList(this, "lstReferenzenLinks");
    lstReferenzenRechts = makeList(this, "lstReferenzenRechts");

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);

    auto* frames = new QHBoxLayout;
    frames->addWidget(Language1Frame);
    frames->addWidget(Language2Frame);

    // Only the source pair is shown until the criteria tabs choose another.
    auto* pairs = new QHBoxLayout;
    pairs->addWidget(lstQuelleLinks);
    pairs->addWidget(lstQuelleRechts);
    for (QListWidget* l : {lstWortartLinks, lstWortartRechts, lstGrammatikalischLinks,
                           lstGrammatikalischRechts, lstFunktionalLinks, lstFunktionalRechts, lstBereichLinks,
                           lstBereichRechts, lstReferenzenLinks, lstReferenzenRechts}) {
        pairs->addWidget(l);
        l->hide();
    }

    auto* lay = new QVBoxLayout(this);
    lay->addLayout(frames);
    lay->addLayout(pairs, 1);
    lay->addWidget(cmbName);
    lay->addWidget(StatusBar1);
}

void Form2::Form_Load() {
    guarded(HandlerMode::Continue, [&] { SetUserInterfaceProperties(); });
    guarded(HandlerMode::Continue, [&] { shareValueLists(); });
}

void Form2::SetUserInterfaceProperties() {
    if (!IsEnglishUI())
        return;
    setWindowTitle(tr("Selection"));
}

void Form2::shareValueLists() {
    if (m_shared)
        return;
    // The list window keeps the lists; this window shows the same models, so an entry added or
    // removed there is here too, at the same position.
    Liste* l = Forms::liste();
    WortartBox->setModel(l->WortartBox->model());
    BereichBox->setModel(l->BereichBox->model());
    QuelleBox->setModel(l->QuelleBox->model());
    m_shared = true;
}

void Form2::initialisiere() {
    // The lessons of the new file are read by the stored selections; none are offered until then.
    cmbName->clear();
    InitialisiereSelectionboxes();
    Changes = true;
    StatusBar1->showMessage(tr("0 entries selected"));
}

void Form2::InitialisiereSelectionboxes() {
    shareValueLists();
    for (QListWidget* l :
         {lstWortartLinks, lstWortartRechts, lstGrammatikalischLinks, lstGrammatikalischRechts,
          lstFunktionalLinks, lstFunktionalRechts, lstBereichLinks, lstBereichRechts, lstQuelleLinks,
          lstQuelleRechts, lstReferenzenLinks, lstReferenzenRechts})
        l->clear();
    Liste* liste = Forms::liste();
    copyItems(QuelleBox, lstQuelleLinks);
    copyItems(BereichBox, lstBereichLinks);
    copyItems(WortartBox, lstWortartLinks);
    copyItems(liste->GrammatikalischBox, lstGrammatikalischLinks);
    copyItems(liste->FunktionalesBox, lstFunktionalLinks);

    // Relation types: the predefined ones (two of them per language) and every type stored.
    Form1* f = Forms::form1();
    if (f->DBName.isEmpty())
        return;
    QStringList types{RefTypAbgeleitet,
                      RefTypGegenteil,
                      RefTypSieheAuch,
                      RefTypAndereBedeutung + f->lang1,
                      RefTypAndereBedeutung + f->lang2,
                      RefTypAehnlicheBedeutung + f->lang1,
                      RefTypAehnlicheBedeutung + f->lang2};
    if (Database* db = f->clsdb.dbKopieren.get(); db && db->isOpen()) {
        db->forEachRow(QStringLiteral("SELECT DISTINCT Typ FROM Referenzen WHERE Typ IS NOT NULL"), {},
                       [&](const Database::Row& row) {
                           const QString t = row.text(0).trimmed();
                           if (!t.isEmpty())
                               types.append(t);
                           return true;
                       });
    }
    QStringList unique;
    QSet<QString> seen;
    for (const QString& t : types) {
        const QString key = t.toCaseFolded();
        if (!seen.contains(key)) {
            seen.insert(key);
            unique.append(t);
        }
    }
    std::stable_sort(unique.begin(), unique.end(),
                     [](const QString& a, const QString& b) { return TextOrder::lessThan(a, b); });
    lstReferenzenLinks->addItems(unique);
}

void Form2::initialisiereListe() {
    Forms::liste()->initialisiereListe();
}
