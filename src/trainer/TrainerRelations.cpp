// The trainer's relations panel and synonym walk.

#include "Trainer.h"
#include "core/SynonymFilter.h"

#include "core/Global.h"
#include "core/RelationStore.h"
#include "database/DBHandler.h"
#include "list/Liste.h"
#include "platform/Host.h"
#include "platform/Twips.h"
#include "platform/grid/FlexGrid.h"
#include "shell/ErrorHandling.h"
#include "shell/Form1.h"
#include "shell/Messages.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QPalette>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolTip>

namespace {

// Row heights and the column width of the relation grid from its size: the two expression rows
// share most of the height, the type row gets the rest.
void sizeRelationGrid(FlexGrid& g) {
    const int h = pixelsToTwips(qMax(g.height(), 90));
    const int w = pixelsToTwips(qMax(g.width(), 200));
    const int dataHeight = qRound(h / 2.0 - h / 10.0);
    g.setRowHeight(1, dataHeight);
    g.setRowHeight(2, dataHeight);
    g.setRowHeight(0, qRound((h - 2.0 * dataHeight) * 9 / 10));
    g.setColWidth(0, qRound(w - w / 40.0));
}

// Keeps the relation grid's rows and column fitted to the grid as the window lays it out.
class RelationGridSizer : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Resize)
            sizeRelationGrid(*static_cast<FlexGrid*>(watched));
        return false;
    }
};

} // namespace

// ---- Relations panel
// The panel's messages have a context of their own: the window's own context has the same English
// text with another German form, which a translator would return for any variant of it.

bool Trainer::LadeReferenzen() {
    bool result = false;
    guarded(HandlerMode::Leave, [&] {
        ReferenzenCombo->clear();
        if (!GetRelations())
            return;
        ReferenzenCombo->addItems(m_relations.types());
        cmdRefForward->setVisible(true);
        cmdRefBack->setVisible(true);
        cmdRefForward->setEnabled(m_relations.count() > 1);
        cmdRefBack->setEnabled(false);
        ReferenzenCombo->setEnabled(true);
        bSetzeRefCombo = true;
        ReferenzenCombo->setCurrentIndex(0);
        bSetzeRefCombo = false;
        result = true;
    });
    return result;
}

bool Trainer::GetRelations() {
    bool result = false;
    m_relations.clear();
    guarded(HandlerMode::Leave, [&] {
        // The entry on screen, wherever the user has moved the list's current row since.
        const QString id = shownIdCell();
        if (id == QLatin1String("*"))
            return;
        bool ok = false;
        const qint64 n = id.toLongLong(&ok);
        if (!ok)
            return;
        m_relations.load(RelationStore::relationsOf(Forms::form1()->clsdb.db(), n), KeinEintrag);
        result = !m_relations.isEmpty();
    });
    return result;
}

void Trainer::DisplayRelation() {
    guarded(HandlerMode::Leave, [&] {
        if (m_relations.position() < 1)
            return;
        const RelationBrowser::Item& rel = m_relations.current();
        FlexGrid& g = *MSFlexGrid1;
        g.setTextMatrix(0, 0, rel.typ);
        bSetzeRefCombo = true;
        ReferenzenCombo->setCurrentIndex(ReferenzenCombo->findText(rel.typ, Qt::MatchExactly));
        bSetzeRefCombo = false;
        const auto expr = RelationStore::expressions(Forms::form1()->clsdb, rel.partner);
        if (!expr) {
            ZeigeMeldung(QCoreApplication::translate("TrainerRelations", "An internal error occured!"),
                         MsgStyle::Critical);
            return;
        }
        g.setTextMatrix(Options.lang1Asked ? 1 : 2, 0, expr->first);
        g.setTextMatrix(Options.lang1Asked ? 2 : 1, 0, expr->second);
    });
}

void Trainer::ReferenzenCombo_Click() {
    guarded(HandlerMode::Leave, [&] {
        if (ReferenzenCombo->isHidden() || bSetzeRefCombo)
            return;
        if (SequenzAmAnfang) {
            ClearRelationGrid();
            return;
        }
        MSFlexGrid1->setTextMatrix(0, 0, ReferenzenCombo->currentText());
        if (!m_relations.showType(ReferenzenCombo->currentText())) {
            ZeigeMeldung(QCoreApplication::translate("TrainerRelations", "An internal error occured!"),
                         MsgStyle::Critical);
            return;
        }
        DisplayRelation();
        refButtonsToUI();
    });
}

void Trainer::cmdRefBack_Click() {
    guarded(HandlerMode::Leave, [&] {
        if (m_relations.canGoBack()) {
            m_relations.back();
            DisplayRelation();
        }
        refButtonsToUI();
    });
}

void Trainer::cmdRefForward_Click() {
    guarded(HandlerMode::Leave, [&] {
        if (m_relations.canGoForward()) {
            m_relations.forward();
            DisplayRelation();
        }
        refButtonsToUI();
    });
}

void Trainer::refButtonsToUI() {
    cmdRefBack->setEnabled(m_relations.canGoBack());
    cmdRefForward->setEnabled(m_relations.canGoForward());
}

void Trainer::ClearRelationGrid() {
    guarded(HandlerMode::Leave, [&] {
        relationStack->setCurrentWidget(frNoReferences);
        ReferenzenCombo->clear();
        ReferenzenCombo->setEnabled(false);
        cmdRefBack->setEnabled(false);
        cmdRefForward->setEnabled(false);
    });
}

void Trainer::SetRelationGridSettings() {
    guarded(HandlerMode::Leave, [&] {
        FlexGrid& g = *MSFlexGrid1;
        g.setFixedRows(0);
        g.setFixedCols(0);
        g.setRows(3);
        g.setCols(1);
        sizeRelationGrid(g);
        g.installEventFilter(new RelationGridSizer(&g));
        QFont font(QStringLiteral("Arial"));
        font.setBold(true);
        font.setPointSize(12);
        const int row = g.Row(), col = g.Col();
        for (int r = 0; r < 3; ++r) {
            g.setRow(r);
            g.setCol(0);
            g.setCellAlignment(Qt::AlignCenter);
            g.setCellFont(font);
            if (r > 0)
                g.setCellBackColor(QToolTip::palette().color(QPalette::ToolTipBase));
        }
        g.setRow(row);
        g.setCol(col);
    });
}

// ---- Synonym walk

void Trainer::endSynonymWalks() {
    for (int k = 0; k < 2; ++k) {
        SynonymFilter[k].clear();
        m_synonymWalk[k] = SynonymWalk{};
    }
}

void Trainer::UpDown1_Click(bool up) {
    ZeigeSynonym(Options.lang1Asked ? 1 : 2, up);
}

void Trainer::UpDown2_Click(bool up) {
    ZeigeSynonym(Options.lang1Asked ? 2 : 1, up);
}

void Trainer::ZeigeSynonym(int SprachNr, bool next) {
    guarded(HandlerMode::Leave, [&] {
        const int k = SprachNr - 1;
        SynonymWalk& walk = m_synonymWalk[k];
        // A walk goes on only while its criterion stands; a display or restart clears it, and an
        // answer check that set it has not started a walk.
        if (walk.active && !SynonymFilter[k].isEmpty()) {
            walk.pos += next ? 1 : -1;
        } else {
            SetzeSynonymFilter(SprachNr);
            walk = SynonymWalk{};
            walk.active = true;
            const SynonymCriterion c = ::SetzeSynonymFilter(shownIdCell(), SprachNr);
            if (!c.none)
                walk.texts = synonymExpressions(Forms::form1()->clsdb.db(), c);
            walk.pos = next ? 1 : int(walk.texts.size());
        }
        const bool asked = (SprachNr == 1) == Options.lang1Asked;
        const int gridRow = asked ? 1 : 3;
        if (walk.pos >= 1 && walk.pos <= walk.texts.size()) {
            VokabelnGrid->setTextMatrix(gridRow, 0, walk.texts[walk.pos - 1]);
            return;
        }
        // Back to the shown entry's own expression, read from its row, not from the row the user
        // has made current in the list since.
        if (shownRowIsCurrent()) {
            Liste* l = Forms::liste();
            const int col = SprachNr == 1 ? l->txtSpanisch : l->txtDeutsch;
            l->MSFlexGrid1->setCol(col);
            VokabelnGrid->setTextMatrix(gridRow, 0, l->MSFlexGrid1->TextMatrix(Seq.shownRow, col));
        }
        SynonymFilter[k].clear();
        walk = SynonymWalk{};
    });
}
