#include "FlexGrid.h"

#include "GridKeys.h"
#include "GridModel.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QToolTip>
#include <algorithm>

// Keys, mouse and focus of the grid: the events it raises and its own moves of the current cell.

namespace {

// True for a moment after the application became active again, so that the focus the grid gets
// back from the window system is not taken for the user moving to the grid.
bool g_appReactivated = false;

} // namespace

void FlexGrid::watchApplicationState() {
    static bool watching = false;
    if (watching || !qApp)
        return;
    watching = true;
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, qApp, [](Qt::ApplicationState s) {
        if (s != Qt::ApplicationActive)
            return;
        g_appReactivated = true;
        QTimer::singleShot(0, qApp, [] { g_appReactivated = false; });
    });
}

bool FlexGrid::eventFilter(QObject* watched, QEvent* e) {
    if (watched == m_view) {
        switch (e->type()) {
        case QEvent::KeyPress:
            // Taken before QWidget::event, which would move the focus on Tab.
            if (m_inputEnabled)
                keyPress(static_cast<QKeyEvent*>(e));
            return true;
        case QEvent::KeyRelease:
            if (m_inputEnabled)
                keyRelease(static_cast<QKeyEvent*>(e));
            return true;
        case QEvent::FocusIn: {
            const auto reason = static_cast<QFocusEvent*>(e)->reason();
            m_view->viewport()->update();
            if (m_inputEnabled && reason != Qt::PopupFocusReason &&
                !(reason == Qt::ActiveWindowFocusReason && g_appReactivated))
                emit GotFocus();
            return true; // the view's own handling would set a current index of its own
        }
        case QEvent::FocusOut:
            m_view->viewport()->update();
            emit LostFocus();
            return true;
        default:
            return false;
        }
    }
    Area area;
    if (watched == m_cellsVp)
        area = Area::Cells;
    else if (watched == m_headerVp)
        area = Area::Header;
    else if (watched == m_markerVp)
        area = Area::FixedCol;
    else
        return QWidget::eventFilter(watched, e);

    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return mouseEvent(watched, static_cast<QMouseEvent*>(e), area);
    case QEvent::Wheel:
        return !m_inputEnabled;
    case QEvent::Resize:
        if (area == Area::Cells)
            emit CellsResized();
        return false;
    case QEvent::ToolTip: {
        const auto* he = static_cast<QHelpEvent*>(e);
        if (toolTip().isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(he->globalPos(), toolTip(), static_cast<QWidget*>(watched));
        return true;
    }
    default:
        return false;
    }
}

void FlexGrid::keyPress(QKeyEvent* e) {
    emit KeyDown(GridKeys::keyCode(e->key(), e->modifiers()), GridKeys::shiftState(*e));
    navigate(e->key(), e->modifiers());
    if (const int ch = GridKeys::keyAscii(*e))
        emit KeyPress(ch);
}

void FlexGrid::keyRelease(QKeyEvent* e) {
    if (e->isAutoRepeat())
        return;
    emit KeyUp(GridKeys::keyCode(e->key(), e->modifiers()), GridKeys::shiftState(*e));
}

bool FlexGrid::navigate(int key, Qt::KeyboardModifiers mods) {
    if (dataRows() <= 0 || Cols() <= m_fixedCols)
        return false;
    const bool extend = mods & Qt::ShiftModifier;
    const bool ctrl = mods & Qt::ControlModifier;
    int r = extend ? m_rowSel : m_row;
    int c = extend ? m_colSel : m_col;
    const int top = m_fixedRows, bottom = Rows() - 1, left = m_fixedCols, right = Cols() - 1;
    const int page = std::max(1, m_view->viewport()->height() / std::max(1, m_defaultRowPx) - 1);
    // A column passed by keys is stepped over; with none to go to the column stays.
    auto keyCol = [&](int from, int step) {
        const int n = nextKeyCol(from, step);
        return n < 0 ? c : n;
    };
    switch (key) {
    case Qt::Key_Left:
        c = keyCol(c, -1);
        break;
    case Qt::Key_Right:
        c = keyCol(c, 1);
        break;
    case Qt::Key_Up:
        --r;
        break;
    case Qt::Key_Down:
        ++r;
        break;
    case Qt::Key_Home:
        c = keyCol(left - 1, 1);
        if (ctrl)
            r = top;
        break;
    case Qt::Key_End:
        c = keyCol(right + 1, -1);
        if (ctrl)
            r = bottom;
        break;
    case Qt::Key_PageUp:
        r -= page;
        break;
    case Qt::Key_PageDown:
        r += page;
        break;
    default:
        return false;
    }
    r = std::clamp(r, top, bottom);
    c = std::clamp(c, left, right);
    if (extend)
        setSelection(r, c);
    else
        moveCurrent(r, c);
    ensureVisible(r, c);
    return true;
}

void FlexGrid::pointerCell(const QPoint& pos, Area area, int& r, int& c) const {
    r = c = -1;
    switch (area) {
    case Area::Cells: {
        const int mr = m_view->rowAt(pos.y());
        const int mc = m_view->columnAt(pos.x());
        r = mr < 0 ? -1 : mr + m_fixedRows;
        c = mc < 0 ? -1 : mc + m_fixedCols;
        break;
    }
    case Area::Header: {
        const int mc = m_view->horizontalHeader()->logicalIndexAt(pos.x());
        if (mc >= 0) {
            r = 0;
            c = mc + m_fixedCols;
        }
        break;
    }
    case Area::FixedCol: {
        const int mr = m_marker->logicalIndexAt(pos.y());
        if (mr >= 0) {
            r = mr + m_fixedRows;
            c = 0;
        }
        break;
    }
    }
}

// Whether a press at pos would start a resize in the header (the same test as the header's own:
// near the right border of a section, or near its left border when a shown section lies before it).
bool FlexGrid::atResizeHandle(QHeaderView* header, const QPoint& pos) const {
    const bool horizontal = header->orientation() == Qt::Horizontal;
    if (!(m_allowResize & (horizontal ? ResizeColumns : ResizeRows)))
        return false;
    const int p = horizontal ? pos.x() : pos.y();
    const int visual = header->visualIndexAt(p);
    if (visual < 0)
        return false;
    const int logical = header->logicalIndex(visual);
    const int start = header->sectionViewportPosition(logical);
    const int grip = header->style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, header);
    bool atLeft = p < start + grip;
    bool atRight = p > start + header->sectionSize(logical) - grip;
    if (horizontal && header->isRightToLeft())
        std::swap(atLeft, atRight);
    if (atRight)
        return true;
    if (atLeft) {
        for (int v = visual - 1; v >= 0; --v) {
            if (!header->isSectionHidden(header->logicalIndex(v)))
                return true;
        }
    }
    return false;
}

// Extends the selection to the data cell under the pointer while a press that began on a cell is
// dragged; beyond the top or bottom edge the rows scroll by one.
void FlexGrid::dragTo(QObject* watched, const QPoint& pos) {
    if (watched != m_cellsVp || dataRows() <= 0 || Cols() <= m_fixedCols)
        return;
    const QWidget* vp = m_view->viewport();
    if (pos.y() < 0 && TopRow() > m_fixedRows) {
        setTopRow(TopRow() - 1);
    } else if (pos.y() >= vp->height()) {
        const int last = m_view->rowAt(vp->height() - 1);
        if (last >= 0 && last + m_fixedRows < Rows() - 1)
            setTopRow(TopRow() + 1);
    }
    const int y = std::clamp(pos.y(), 0, std::max(0, vp->height() - 1));
    const int x = std::clamp(pos.x(), 0, std::max(0, vp->width() - 1));
    int mr = m_view->rowAt(y);
    int mc = m_view->columnAt(x);
    if (mr < 0)
        mr = m_model->rowCount() - 1; // below the last row
    if (mc < 0)
        mc = m_model->columnCount() - 1;
    setSelection(mr + m_fixedRows, mc + m_fixedCols);
}

bool FlexGrid::mouseEvent(QObject* watched, QMouseEvent* e, Area area) {
    QHeaderView* header = area == Area::Header     ? m_view->horizontalHeader()
                          : area == Area::FixedCol ? static_cast<QHeaderView*>(m_marker)
                                                   : nullptr;
    if (m_headerResize) {
        // The header is resizing a section; its events are its own.
        if (e->type() == QEvent::MouseButtonRelease && e->button() == Qt::LeftButton)
            m_headerResize = false;
        return false;
    }
    if (!m_inputEnabled)
        return true;

    const QPoint local = e->position().toPoint();
    const QPoint at = static_cast<QWidget*>(watched)->mapTo(this, local);
    int r = -1, c = -1;
    pointerCell(local, area, r, c);
    m_mouseRow = r;
    m_mouseCol = c;
    const int shift = GridKeys::shiftState(e->modifiers());

    switch (e->type()) {
    case QEvent::MouseMove:
        if (m_dragSelect && (e->buttons() & Qt::LeftButton))
            dragTo(watched, local);
        emit MouseMove(GridKeys::buttons(e->buttons()), shift, at.x(), at.y());
        return header == nullptr; // a header needs the moves for its resize cursor
    case QEvent::MouseButtonPress: {
        if (header && e->button() == Qt::LeftButton && atResizeHandle(header, local)) {
            m_headerResize = true;
            return false;
        }
        const bool left = e->button() == Qt::LeftButton;
        const bool onCell = r >= 0 && c >= 0;
        if (left) {
            m_leftPressed = onCell;
            m_suppressClick = false;
            m_dragSelect = false;
            if (area == Area::Cells && onCell) {
                if (e->modifiers() & Qt::ShiftModifier)
                    setSelection(r, c);
                else
                    moveCurrent(r, c);
                m_dragSelect = true;
            } else if (area == Area::Header && onCell && dataRows() > 0) {
                moveCurrent(m_fixedRows, c); // the whole column
                setSelection(Rows() - 1, c);
            } else if (area == Area::FixedCol && onCell) {
                moveCurrent(r, std::min(m_fixedCols, Cols() - 1)); // the whole row
                setSelection(r, Cols() - 1);
            }
        }
        emit MouseDown(GridKeys::buttons(e->button()), shift, at.x(), at.y());
        if (left && area == Area::Header && onCell)
            emit HeaderPressed(c);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const bool left = e->button() == Qt::LeftButton;
        const bool click = left && m_leftPressed && !m_suppressClick;
        if (left) {
            m_leftPressed = false;
            m_dragSelect = false;
            m_suppressClick = false;
        }
        emit MouseUp(GridKeys::buttons(e->button()), shift, at.x(), at.y());
        if (click)
            emit Click();
        return true;
    }
    case QEvent::MouseButtonDblClick:
        // The second press of a double click: no MouseDown, and its release raises no Click.
        if (e->button() == Qt::LeftButton) {
            m_leftPressed = true;
            m_suppressClick = true;
        }
        return true;
    default:
        return false;
    }
}
