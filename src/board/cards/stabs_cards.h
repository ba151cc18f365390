// A turning spike trap. The hero may always step onto it, and is hurt when a spike points its way.
#pragma once

#include "board/cards/trap_card.h"

class Animator;
class Text;

class StabsCards : public TrapCard {
public:
    explicit StabsCards(TrapShape spikes = TrapShape::Single) : TrapCard(spikes, Direction::Up) {}

    // The animator trigger that turns spikes of this shape to a new direction.
    static const char* TurnTrigger(TrapShape shape, Direction side);

    void Test() override;
    void CardEvent() override;
    void RemoveCard() override;

    void UpdateText();
    // Its share of the world's turn: a quarter turn.
    void UpdateTextAfter() { PointTo(Clockwise(direction)); }
    void PointTo(Direction side) override;
    // The side on which the hero stands.
    Direction GetHeroDirection() const { return Opposite(DirectionFromHero()); }
    // The second spike's side; a single spike's own.
    Direction direction2() const { return ArmedSides(shape, direction).back(); }

    int power = 0;
    Ref<Text> powerText;
    Ref<Animator> animator;

protected:
    void Start() override;
};

class StabsTwoCards : public StabsCards {
public:
    StabsTwoCards() : StabsCards(TrapShape::Corner) {}
};

class StabsVandHCards : public StabsCards {
public:
    StabsVandHCards() : StabsCards(TrapShape::Line) {}
};
