// What the user has of each hero between runs: the unlock, three skill levels and the fourth skill.
// A manager saves them, sells them and fills its hero's page of the upgrade panel.
#pragma once

#include <string>

#include "engine/base/guarded_int.h"
#include "engine/scene/component.h"
#include "framework/ads/admob_manager.h"

class Text;

enum class HeroCode { WaH, AsH, PhH, FiH, FaH };

class HeroManager : public Component {
public:
    static constexpr int skill1MaxLevel = 15;
    static constexpr int skill2MaxLevel = 15;
    static constexpr int skill3MaxLevel = 10;
    static constexpr int kActiveSkills = 2;  // the others are passive
    static constexpr int kLevelledSkills = 3;
    static constexpr int kSkill4Price = 200;

    // The fields of one of the skills that have levels.
    struct SkillFields {
        GuardedInt& level;
        int maxLevel;
        Ref<SceneObject>& up;
        Ref<Text>& nameText;
        Ref<Text>& levelText;
        Ref<Text>& moneyText;
        Ref<Text>& nextText;
        Ref<Text>& messageText;
    };

    explicit HeroManager(HeroCode code) : code(code) {}

    // `number` is 1, 2 or 3.
    SkillFields Skill(int number);
    // The name of skill 1 to 4 in the player's language.
    std::string SkillName(int number) const;

    void Skill1LevelUp() { SkillLevelUp(1); }
    void Skill2LevelUp() { SkillLevelUp(2); }
    void Skill3LevelUp() { SkillLevelUp(3); }
    void SkillLevelUp(int number);
    static int GetLevelUpMoney(int skillLevel);
    void UnlockSkill4();

    void UnlockCharater_Coin();
    void UnlockCharater_AD();
    // A hero who is unlocked already brings coins instead.
    void Unlock();
    void Unlock(AdmobManager::AdReason reason, bool watched);

    void SetTextMessage();
    void SetSkillMessage();
    void SaveMessage();
    void LoadMessage();

    const HeroCode code;
    int heroID = 0;
    std::string heroName;  // ends every saved key of this hero
    int hp = 0;
    int UnlockMoney = 0;

    int state = 0;        // 0 locked, 1 unlocked
    int skill4State = 0;  // 0 not bought, 1 bought
    GuardedInt skill1Level = 1, skill2Level = 1, skill3Level = 1;
    std::string skill1Name, skill2Name, skill3Name, skill4Name;

    Ref<SceneObject> lockPanel;
    Ref<SceneObject> lockInChatChooseUI;  // on the hero choice, which has no Fate hero
    Ref<SceneObject> skill4Lock;
    Ref<SceneObject> skill4UnlockButton;
    Ref<SceneObject> skill1Up, skill2Up, skill3Up;
    Ref<Text> hpText;
    Ref<Text> UnlockMoneyText;
    Ref<Text> skill1NameText, skill2NameText, skill3NameText, skill4NameText;
    Ref<Text> skill1LevelText, skill2LevelText, skill3LevelText;
    Ref<Text> skill1MoneyText, skill2MoneyText, skill3MoneyText;
    Ref<Text> skill1NextText, skill2NextText, skill3NextText;
    Ref<Text> skill1MessageText, skill2MessageText, skill3MessageText, skill4MessageText;

protected:
    void Start() override;

private:
    void ReadHeroTable();
    void Reset(bool everythingBought);
    void FinishUnlock();
    void SetFateSkillMessage();
};

template <HeroCode Code>
class ManagerOfHero : public HeroManager {
public:
    static inline Ref<HeroManager> instance;

    ManagerOfHero() : HeroManager(Code) {}

protected:
    void Start() override {
        instance = this;
        HeroManager::Start();
    }
};

using WaHManager = ManagerOfHero<HeroCode::WaH>;  // the warrior
using AsHManager = ManagerOfHero<HeroCode::AsH>;  // the assassin
using PhHManager = ManagerOfHero<HeroCode::PhH>;  // the pharmacist
using FiHManager = ManagerOfHero<HeroCode::FiH>;  // the fire hero
using FaHManager = ManagerOfHero<HeroCode::FaH>;  // the Fate hero, whom no screen offers
