// The casino's panel: coins, the weapon and hit points are staked on one toss of a coin.
#pragma once

#include "engine/scene/component.h"

class Text;

class Casino : public Component {
public:
    void UpdateText();
    void ClearBet();
    void AddBet_Money();
    void Minus_Money();
    // The weapon is staked whole or not at all.
    void AddBet_Arms();
    void Minus_Arms();
    // The last hit point cannot be staked.
    void AddBet_HP();
    void Minus_HP();

    // The toss. Its stakes are settled by Win or Lose, and there is no other way out after it.
    void ComFirm();
    void Win();
    void Lose();
    void CloseCasino();

    Ref<Text> moneyText;
    Ref<Text> armsText;
    Ref<Text> hpText;
    Ref<SceneObject> winUI;
    Ref<SceneObject> LoseUI;
    int bet_Money = 0;
    int bet_Arms = 0;
    int bet_HP = 0;

protected:
    void Start() override { UpdateText(); }

private:
    bool IsTossed() const;
    void SetStake(int& stake, int amount, int most);
};
