// A turning trap that fires when the hero steps onto it. Each jet blasts the card on the next cell, which
// may be the hero.
#pragma once

#include "board/cards/fragile_card.h"
#include "board/cards/trap_shape.h"
#include "engine/scene/template.h"

class Text;

class FlamethrowerCards : public FragileCard {
public:
    using Direction = ::Direction;

    explicit FlamethrowerCards(TrapShape jets = TrapShape::Single) : shape(jets) {}

    void CardEvent() override;
    void RemoveCard() override;

    void UpdateText();
    // Its share of the world's turn: a quarter turn.
    void UpdateTextAfter();
    void PointTo(Direction side);
    void ToUp() { PointTo(Direction::Up); }
    void ToRight() { PointTo(Direction::Right); }
    void ToDown() { PointTo(Direction::Down); }
    void ToLeft() { PointTo(Direction::Left); }

    // Fires, and then gives its cell to the hero.
    void Fire();
    // Fires for the assassin, and then leaves a blank card.
    void FireSkill();
    void FireUp() { FireJet(Direction::Up); }
    void FireRight() { FireJet(Direction::Right); }
    void FireDown() { FireJet(Direction::Down); }
    void FireLeft() { FireJet(Direction::Left); }

    const TrapShape shape;
    int attackPower = 0;
    Ref<Text> apText;
    Ref<SceneObject> ft_Left;  // a picture for each direction
    Ref<SceneObject> ft_Up;
    Ref<SceneObject> ft_Right;
    Ref<SceneObject> ft_Down;
    Ref<SceneObject> ft_Now;
    Template fireEffect;
    Direction direction = Direction::Right;

protected:
    void Start() override;

private:
    void FireJets();
    void FireJet(Direction side);
    Sequence HitAnimation();
    Sequence HitAnimation_Skill();
};

class FlamethowerTwoCard : public FlamethrowerCards {
public:
    FlamethowerTwoCard() : FlamethrowerCards(TrapShape::Corner) {}
};

class FlamethrowerHandVCards : public FlamethrowerCards {
public:
    FlamethrowerHandVCards() : FlamethrowerCards(TrapShape::Line) {}
};
