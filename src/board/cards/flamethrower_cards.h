// A turning trap that fires when the hero steps onto it. Each jet blasts the card on the next cell, which
// may be the hero.
#pragma once

#include "board/cards/trap_card.h"
#include "engine/scene/template.h"

class Text;

class FlamethrowerCards : public TrapCard {
public:
    explicit FlamethrowerCards(TrapShape jets = TrapShape::Single) : TrapCard(jets, Direction::Right) {}

    void CardEvent() override;
    void RemoveCard() override;

    void UpdateText();
    // Its share of the world's turn: a quarter turn.
    void UpdateTextAfter();
    void PointTo(Direction side) override;

    // Fires, and then gives its cell to the hero.
    void Fire();
    // Fires for the assassin, and then leaves a blank card.
    void FireSkill();
    void FireUp() { FireJet(Direction::Up); }
    void FireRight() { FireJet(Direction::Right); }
    void FireDown() { FireJet(Direction::Down); }
    void FireLeft() { FireJet(Direction::Left); }

    int attackPower = 0;
    Ref<Text> apText;
    Ref<SceneObject> ft_Left;  // a picture for each direction
    Ref<SceneObject> ft_Up;
    Ref<SceneObject> ft_Right;
    Ref<SceneObject> ft_Down;
    Ref<SceneObject> ft_Now;
    Template fireEffect;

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
