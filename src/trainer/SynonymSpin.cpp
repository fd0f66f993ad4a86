/*
 * Two fixed-size arrow buttons stacked with no margin or spacing; each click becomes clicked(true)
 * for the up arrow or clicked(false) for the down arrow.
 */
#include "SynonymSpin.h"

#include <QToolButton>
#include <QVBoxLayout>

SynonymSpin::SynonymSpin(QWidget* parent) : QWidget(parent) {
    auto make = [this](Qt::ArrowType arrow) {
        auto* b = new QToolButton(this);
        b->setArrowType(arrow);
        b->setAutoRaise(false);
        b->setFixedSize(18, 14);
        return b;
    };
    up = make(Qt::UpArrow);
    down = make(Qt::DownArrow);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    lay->addWidget(up);
    lay->addWidget(down);
    connect(up, &QToolButton::clicked, this, [this] { emit clicked(true); });
    connect(down, &QToolButton::clicked, this, [this] { emit clicked(false); });
}
