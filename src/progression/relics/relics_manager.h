// Knows which relics are worn and hands their bonuses to each run's hero; sells the relic draws.
#pragma once

#include "engine/scene/component.h"

class Relics;
class RelicsBox;
class Text;

// Each is set while its relic is worn.
struct RelicFlags {
    bool cureNewLevel = false;
    bool powerUpNewLevel = false;
    bool swordUp = false;
    bool bowUp = false;
    bool recoverArms = false;
    bool poisonUp = false;
    bool fireUp = false;
    bool iceUp = false;
    bool cureWithoutArms = false;
    bool poisonAddPower = false;
    bool moneyUp = false;
    bool ignoreStabs = false;
    bool wandEffectUp = false;
    bool revival = false;
    bool maxHPUp = false;
    bool ignorePosion = false;
};

class RelicsManager : public Component, public RelicFlags {
public:
    static inline Ref<RelicsManager> instance;
    static constexpr int maxDayCount = 20;

    // Gives the hero who has just been created the bonuses of the worn relics.
    void Init();
    void ClearRelics();

    // The ordinary draw, for coins, and the rare one, for gems.
    void AddRelics();
    void AddSpecialRelics();
    Sequence RelicsBoxAnim();

    void ShowRelicsMessage(const Relics& relics);
    void CloseRelicsPanel();

    void LoadCount();
    void SaveCount();
    void LoadDayCount();
    void SaveDayCount();
    void LoadCount_Rare();
    void SaveCount_Rare();

    Ref<RelicsBox> relicsBox;  // the slot whose list was opened last

    int count = 0;         // ordinary draws, ever
    int specialCount = 0;  // rare draws, ever
    int dayCount = 0;      // ordinary draws today
    int requireMoney = 0;
    int requireMoneyLevel99 = 0;
    Ref<Text> relicsMoneyText;
    Ref<Text> relicsMoneyLevel99Text;
    Ref<Text> dayCountText;

protected:
    void Start() override;

private:
    void Reveal(Relics& relic);

    SequenceHandle reveal;
};
