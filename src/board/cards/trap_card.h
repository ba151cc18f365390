// What spikes and flamethrowers have in common: a shape, and the way that it points.
#pragma once

#include "board/cards/fragile_card.h"
#include "board/cards/trap_shape.h"

class TrapCard : public FragileCard {
public:
    using Direction = ::Direction;

    virtual void PointTo(Direction side) = 0;
    void ToUp() { PointTo(Direction::Up); }
    void ToRight() { PointTo(Direction::Right); }
    void ToDown() { PointTo(Direction::Down); }
    void ToLeft() { PointTo(Direction::Left); }

    const TrapShape shape;
    Direction direction;  // of the first spike or jet

protected:
    TrapCard(TrapShape shape, Direction direction) : shape(shape), direction(direction) {}
};
