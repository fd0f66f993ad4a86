#pragma once

#include <QTableView>

// The grid's table view. Besides the usual vertical range (which ends where the last row reaches
// the bottom), it can show any row at the top, also one of the last rows with empty space below
// them, when FlexGrid::setTopRow makes such a row the top row. That extra range lasts until
// the view is scrolled back up within its usual range; it never grows by scrolling.
class GridView final : public QTableView {
    Q_OBJECT
public:
    explicit GridView(QWidget* parent = nullptr);

    // Scrolls row (of the model) to the top of the view.
    void scrollRowToTop(int row);

protected:
    void updateGeometries() override;
    void verticalScrollbarValueChanged(int value) override;

private:
    // Keeps the range up to m_beyondEnd while it lies past the usual maximum; else drops it.
    void applyBeyondEnd();

    int m_usualMax = 0;
    int m_beyondEnd = -1; // the top position past the usual maximum that the view shows; -1: none
    bool m_inGeometries = false;
};
