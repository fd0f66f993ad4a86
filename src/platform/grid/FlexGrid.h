#pragma once

#include "GridStore.h"
#include "GridView.h"
#include "platform/Twips.h"

#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

class GridModel;
class QHeaderView;
class QKeyEvent;
class QMouseEvent;
class QTableView;

// The windows' grid: Rows/Cols, TextMatrix, the current cell and selection, widths, sorting and
// the events below, over our own compact model and a QTableView.
//
// Rows and columns count from 0 and include the fixed ones: with FixedRows 1 row 0 is the header row
// (shown as the view's header; TextMatrix(0, c) is its text) and the data rows are 1..Rows-1; with
// FixedCols 1 column 0 is the narrow fixed column that carries the row marker (CellPicture). The
// current cell is Row/Col (the anchor of the selection); the selection is the range Row..RowSel x
// Col..ColSel in either direction. Setting Row or Col moves the current cell and collapses the
// selection onto it, so a range is set by Row and Col first, then RowSel and ColSel.
//
// Units: ColWidth and RowHeight are in twips (15 twips = 1 pixel); every position (cell rectangles,
// mouse coordinates) is in pixels relative to this widget.
//
// Events, as Qt signals:
// - LeaveCell is raised before the current cell changes, whether the user (keys, mouse presses on a
//   cell, a header or the fixed column) or code (setRow, setCol) moves it, while the old cell is still
//   current. It is not raised when the cell stays, nor by operations that keep the current cell's
//   numbers: Sort, AddItem, RemoveItem, Clear, setRows/setCols, the bulk fill and setting TopRow. Those
//   only clamp Row/Col/RowSel/ColSel into the remaining range, silently. A move made by a LeaveCell
//   handler raises no second LeaveCell.
// - SelChange after the current cell or the selection changed.
// - GotFocus when the grid gains the keyboard focus, except when a popup menu closes, when the
//   application comes back from another application, and while input is disabled. LostFocus
//   whenever it loses the focus (to another widget, window, popup or application).
// - KeyDown(keyCode, shift) / KeyPress(keyAscii) / KeyUp(keyCode, shift) with the grid's key codes (see
//   GridKeys.h). Tab and Shift+Tab stay in the grid: they raise KeyDown 9 and KeyPress 9 and move
//   nothing. The grid moves the current cell itself on the arrow keys, Home/End (Ctrl: first/last
//   row), Page Up/Down; with Shift they extend the selection. Zero-width columns and zero-height rows
//   are reached like others, except columns marked as passed by keys (setColPassedByKeys), which
//   those moves step over. Order: KeyDown, the grid's own move, KeyPress.
// - MouseDown/MouseMove/MouseUp(button, shift, x, y) with MouseRow/MouseCol set to the cell under the
//   pointer (-1 outside the cells). A left press on a data cell makes it current (Shift: extends the
//   selection) and dragging extends the selection; a press on the header of a column selects that
//   column (Row = first data row, Col = that column, RowSel = last row); a press on the fixed column
//   selects that row. The grid's own change comes first, then MouseDown. HeaderPressed(col) follows
//   MouseDown for a left press on the header row. A press on a column border that starts a user
//   resize is a resize only: no MouseDown, MouseUp or Click.
// - Click after every left press-and-release that began on a cell, header included, also after a
//   drag; order MouseUp, Click. The second press of a double click raises neither MouseDown nor Click.
// - Scroll when the rows or columns shown change by the user or by setting TopRow or LeftCol (not by
//   structural changes such as a fill).
class FlexGrid : public QWidget {
    Q_OBJECT
public:
    static constexpr int TwipsPerPixel = kTwipsPerPixel;
    static constexpr int DefaultColWidth = 960; // twips: a column's width until it is set
    static constexpr int CellTextMargin = 3;    // pixels between a cell's text and its left and right edge
    enum { FillSingle = 0, FillRepeat = 1 };
    enum { SortNumericDescending = 4, SortStringNoCaseAscending = 5 };
    enum { ResizeNone = 0, ResizeColumns = 1, ResizeRows = 2, ResizeBoth = 3 };

    explicit FlexGrid(QWidget* parent = nullptr);
    ~FlexGrid() override;

    // ---- Size. Growing adds empty rows/columns; Rows = FixedRows leaves the header only.
    int Rows() const { return m_store.rows(); }
    void setRows(int n);
    int Cols() const { return m_store.cols(); }
    void setCols(int n);
    // 0 or 1. A fixed row is shown as the header, a fixed column as the narrow marker column.
    int FixedRows() const { return m_fixedRows; }
    void setFixedRows(int n);
    int FixedCols() const { return m_fixedCols; }
    void setFixedCols(int n);

    // ---- Texts.
    QString TextMatrix(int r, int c) const { return m_store.cell(r, c).toString(); }
    // The same text without a copy; valid until the cell's row changes.
    QStringView cellView(int r, int c) const { return m_store.cell(r, c); }
    void setTextMatrix(int r, int c, const QString& text);
    // The current cell's text. Setting it with FillStyle FillRepeat writes every selected cell.
    QString Text() const { return TextMatrix(m_row, m_col); }
    void setText(const QString& text);
    // Writes the current column of every selected row (Row..RowSel), whatever ColSel says.
    void setTextInSelectedRows(const QString& text);
    int FillStyle() const { return m_fillStyle; }
    void setFillStyle(int style) { m_fillStyle = style == FillRepeat ? FillRepeat : FillSingle; }
    // Writes a whole row, cells[i] into column i (missing cells empty); one change notice.
    void setRowCells(int r, std::span<const QStringView> cells);
    void setRowCells(int r, const QStringList& cells);
    void setRowCells(int r, std::initializer_list<QStringView> cells) {
        setRowCells(r, std::span<const QStringView>(cells.begin(), cells.size()));
    }

    // ---- Bulk fill: beginFill drops every data row (Rows = FixedRows), appendRow adds rows, endFill
    // shows them with one model reset and scrolls to the top. In between, TextMatrix, setTextMatrix,
    // AddItem and RemoveItem work without notifying the view.
    void beginFill(int expectedRows = 0);
    int appendRow(std::span<const QStringView> cells); // returns the new row's number
    int appendRow(const QStringList& cells);
    int appendRow(std::initializer_list<QStringView> cells) {
        return appendRow(std::span<const QStringView>(cells.begin(), cells.size()));
    }
    void endFill();
    bool isFilling() const { return m_filling; }

    // ---- Rows.
    // Inserts a row at index (default: appends) with the tab-separated cells of item from column 0.
    // An index inside the fixed rows inserts after them.
    void AddItem(const QString& item, int index = -1);
    // Removes a non-fixed row.
    void RemoveItem(int index);
    // Empties every cell (texts, pictures, bold, fonts, alignments, colours), the header included.
    // Rows, columns and sizes stay.
    void Clear();
    // Sorts all data rows by column col (-1: the current column). Equal keys keep their order. Row
    // styles, pictures and heights move with their rows; Row, Col, the selection and TopRow keep their
    // numbers.
    void Sort(int mode, int col = -1);

    // ---- Current cell and selection.
    int Row() const { return m_row; }
    void setRow(int r);
    int Col() const { return m_col; }
    void setCol(int c);
    int RowSel() const { return m_rowSel; }
    void setRowSel(int r);
    int ColSel() const { return m_colSel; }
    void setColSel(int c);
    bool isSelected(int r, int c) const;
    // The first data row shown at the top. Setting it scrolls that row to the top, also one of the
    // last rows: the grid then shows empty space below its last row until it is scrolled back up.
    int TopRow() const;
    void setTopRow(int r);
    // The first non-fixed column shown at the left (the column cut at the left edge when the view
    // stands between two). Setting it scrolls that column's left edge to the left of the cells, as far
    // as the columns reach; FixedCols scrolls back to the first column.
    int LeftCol() const;
    void setLeftCol(int c);

    // ---- Sizes in twips. Width 0 hides a column from view but the current cell can still be on it;
    // a negative width restores the default. Height 0 hides a row.
    int ColWidth(int c) const;
    void setColWidth(int c, int twips);
    int RowHeight(int r) const;
    void setRowHeight(int r, int twips);
    // A column passed by keys is stepped over by the grid's key moves (Left, Right, Home, End, with
    // or without Shift), for a column the user has hidden; code may still make it current.
    bool ColPassedByKeys(int c) const;
    void setColPassedByKeys(int c, bool passed);
    // The nearest column from c (exclusive) in direction step (+1 right, -1 left) that key moves
    // reach: not fixed and not passed by keys; -1 when there is none.
    int nextKeyCol(int c, int step) const;
    // Which borders the user may drag: ResizeNone, ResizeColumns, ResizeRows (at the fixed column),
    // ResizeBoth. May change at any time, also from a MouseMove handler.
    int AllowUserResizing() const { return m_allowResize; }
    void setAllowUserResizing(int mode);
    Qt::Alignment ColAlignment(int c) const;
    void setColAlignment(int c, Qt::Alignment a);

    // ---- Presentation of the current cell (with FillRepeat: of every selected cell).
    QPixmap CellPicture() const { return pictureAt(m_row, m_col); }
    void setCellPicture(const QPixmap& picture);
    bool CellFontBold() const { return boldAt(m_row, m_col); }
    void setCellFontBold(bool bold);
    Qt::Alignment CellAlignment() const;
    void setCellAlignment(Qt::Alignment a); // empty: the column's alignment
    void setCellFont(const QFont& font);
    void setCellBackColor(const QColor& color); // invalid: the grid's
    // ... and of any cell.
    QPixmap pictureAt(int r, int c) const;
    void setPictureAt(int r, int c, const QPixmap& picture);
    bool boldAt(int r, int c) const;
    void setBoldAt(int r, int c, bool bold);

    // ---- Geometry in pixels relative to this widget: the current cell, any cell.
    int CellLeft() const { return cellRect(m_row, m_col).left(); }
    int CellTop() const { return cellRect(m_row, m_col).top(); }
    int CellWidth() const { return cellRect(m_row, m_col).width(); }
    int CellHeight() const { return cellRect(m_row, m_col).height(); }
    QRect cellRect(int r, int c) const;
    // The width the non-fixed columns share without scrolling: the grid's laid-out width less its
    // frame, its fixed column and a vertical scroll bar. CellsResized follows each change of it.
    int cellsWidth() const;
    // True when the cell's text is wider than the cell shows (its end cut off), at the cell's width.
    bool textCut(int r, int c) const;
    // The cell under the pointer at the last mouse event; -1 when it was outside the cells.
    int MouseRow() const { return m_mouseRow; }
    int MouseCol() const { return m_mouseCol; }

    // While disabled the grid ignores keys, mouse buttons, the wheel and raises no GotFocus; it keeps
    // the focus. For the windows' commits, which must not be disturbed by input.
    bool inputEnabled() const { return m_inputEnabled; }
    void setInputEnabled(bool on) { m_inputEnabled = on; }

    QTableView* view() const { return m_view; }

signals:
    void LeaveCell();
    void SelChange();
    void GotFocus();
    void LostFocus();
    void KeyDown(int keyCode, int shift);
    void KeyPress(int keyAscii);
    void KeyUp(int keyCode, int shift);
    void MouseDown(int button, int shift, int x, int y);
    void MouseMove(int button, int shift, int x, int y);
    void MouseUp(int button, int shift, int x, int y);
    void Click();
    void HeaderPressed(int col);
    void Scroll();
    void CellsResized();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    friend class GridDelegate;
    friend class MarkerHeader;
    enum class Area { Cells, Header, FixedCol };

    int dataRows() const { return Rows() - m_fixedRows; }
    bool validRow(int r) const { return r >= 0 && r < Rows(); }
    bool validCol(int c) const { return c >= 0 && c < Cols(); }
    // Valid, or warns that `where` got no such row/column (a caller's fault; the call then does nothing).
    bool checkRow(int r, const char* where) const;
    bool checkCol(int c, const char* where) const;
    void moveCurrent(int r, int c);
    void setSelection(int rowSel, int colSel);
    void clampCurrent();
    void notifySelection(int oldRow, int oldCol, int oldRowSel, int oldColSel);
    void cellsChanged(int r1, int c1, int r2, int c2);
    template <typename F> void forEachTarget(F f);
    void ensureVisible(int r, int c);
    void applyFixed();
    void applyRowHeightToView(int r);
    void syncRowHeights();
    void updateDefaultSizes();
    int defaultRowPx() const { return m_defaultRowPx; }

    static void watchApplicationState();
    void keyPress(QKeyEvent* e);
    void keyRelease(QKeyEvent* e);
    bool navigate(int key, Qt::KeyboardModifiers mods);
    bool mouseEvent(QObject* watched, QMouseEvent* e, Area area);
    void pointerCell(const QPoint& pos, Area area, int& r, int& c) const;
    bool atResizeHandle(QHeaderView* header, const QPoint& pos) const;
    void dragTo(QObject* watched, const QPoint& pos);

    struct StructuralChange;
    // Runs a change of the grid's shape as one model reset.
    void reshape(const std::function<void()>& change);

    GridStore m_store;
    GridModel* m_model = nullptr;
    GridView* m_view = nullptr;
    QHeaderView* m_marker = nullptr;
    QWidget* m_cellsVp = nullptr; // the viewports whose mouse events the grid takes
    QWidget* m_headerVp = nullptr;
    QWidget* m_markerVp = nullptr;
    std::vector<bool> m_passedByKeys; // by column; missing entries: reached
    int m_fixedRows = 1;
    int m_fixedCols = 1;
    int m_row = 1, m_col = 1, m_rowSel = 1, m_colSel = 1;
    int m_fillStyle = FillSingle;
    int m_allowResize = ResizeNone;
    int m_defaultRowPx = 20;
    int m_headerPx = -1;                               // the header row's height; -1 default
    int m_fixedColPx = twipsToPixels(DefaultColWidth); // the fixed column's width
    int m_mouseRow = -1, m_mouseCol = -1;
    bool m_inputEnabled = true;
    bool m_filling = false;
    bool m_inLeaveCell = false;
    bool m_leftPressed = false; // a left press began on a cell; its release raises Click
    bool m_dragSelect = false;  // the press began on a data cell; moves extend the selection
    bool m_suppressClick = false;
    bool m_headerResize = false; // the header is resizing a column or row; its events are its own
    bool m_viewHasCustomHeights = false;
    bool m_applyingHeights = false;
    int m_structural = 0;
};
