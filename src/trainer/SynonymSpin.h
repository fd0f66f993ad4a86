#pragma once

#include <QWidget>

class QToolButton;

// A spin button used alone: two small arrow buttons, one above the other, for the up and down clicks
// of the synonym walk.
class SynonymSpin : public QWidget {
    Q_OBJECT
public:
    explicit SynonymSpin(QWidget* parent = nullptr);
    QToolButton* up = nullptr;
    QToolButton* down = nullptr;

signals:
    void clicked(bool up);
};
