#include "GridView.h"

#include <QHeaderView>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <algorithm>

GridView::GridView(QWidget* parent) : QTableView(parent) {}

void GridView::scrollRowToTop(int row) {
    if (!model() || row < 0 || row >= model()->rowCount())
        return;
    QScrollBar* vs = verticalScrollBar();
    if (verticalScrollMode() == ScrollPerItem) {
        // Per item the value is the number of shown rows above the top row.
        int shownAbove = 0;
        const QHeaderView* vh = verticalHeader();
        if (vh->sectionsHidden()) {
            for (int r = 0; r < row; ++r)
                shownAbove += vh->isSectionHidden(r) ? 0 : 1;
        } else {
            shownAbove = row;
        }
        m_beyondEnd = shownAbove;
        applyBeyondEnd();
        vs->setValue(shownAbove);
        return;
    }
    QScrollBar* hs = horizontalScrollBar();
    const int h = hs->value();
    scrollTo(model()->index(row, 0), PositionAtTop);
    hs->setValue(h);
}

void GridView::updateGeometries() {
    // A call from within the base's own (which it ignores) leaves the range to the outer call.
    if (m_inGeometries) {
        QTableView::updateGeometries();
        return;
    }
    // The base sets the usual range, which would pull a top row past it back into it.
    QScrollBar* vs = verticalScrollBar();
    const int value = vs->value();
    {
        const QScopedValueRollback<bool> guard(m_inGeometries, true);
        QTableView::updateGeometries();
    }
    m_usualMax = vs->maximum();
    applyBeyondEnd();
    if (m_beyondEnd >= 0 && value > vs->value())
        vs->setValue(std::min(value, m_beyondEnd));
}

void GridView::verticalScrollbarValueChanged(int value) {
    QTableView::verticalScrollbarValueChanged(value);
    if (m_inGeometries || m_beyondEnd < 0)
        return;
    // The one step past the top row is not a place to scroll to (see applyBeyondEnd).
    if (value > m_beyondEnd) {
        verticalScrollBar()->setValue(m_beyondEnd);
        return;
    }
    // Scrolling up shrinks the extra range with it, so that it is never scrolled into again.
    if (value < m_beyondEnd) {
        m_beyondEnd = value;
        applyBeyondEnd();
    }
}

void GridView::applyBeyondEnd() {
    if (m_beyondEnd >= 0 && model()) {
        // Never past the last shown row (rows may have gone since).
        const int shown = model()->rowCount() - verticalHeader()->hiddenSectionCount();
        m_beyondEnd = std::min(m_beyondEnd, shown - 1);
    }
    if (m_beyondEnd <= m_usualMax || verticalScrollMode() != ScrollPerItem)
        m_beyondEnd = -1;
    // At its maximum the table puts the last row at the bottom whatever the value says, so the
    // range reaches one step past the top row.
    verticalScrollBar()->setMaximum(m_beyondEnd >= 0 ? m_beyondEnd + 1 : m_usualMax);
}
