// A hero's saved progress and its sale. The page's texts are in hero_manager_texts.cpp.
#include "creatures/hero/hero_manager.h"

#include "board/effects/out_effect_manager.h"
#include "board/game_manager.h"
#include "board/music_manager.h"
#include "board/user_value.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "framework/accounts/id_manager.h"
#include "progression/basic_manager.h"
#include "progression/purchase.h"
#include "screens/ui_manager.h"
#include "tables/hero_info.h"

namespace {

constexpr int kFirstHeroID = 5001;  // the table lists the heroes in the order of HeroCode
constexpr int kFateHp = 19;
constexpr int kLevelPriceFactor = 20;
constexpr int kSecondUnlockCoins = 20000;
constexpr Vec3 kUnlockEffectPosition{0, -0.25f, 0};

constexpr const char* kSkill1Key = "Skill1Level";
constexpr const char* kSkill2Key = "Skill2Level";
constexpr const char* kSkill3Key = "Skill3Level";
constexpr const char* kStateKey = "State";
constexpr const char* kSkill4Key = "Skill4State";

}  // namespace

void HeroManager::Start() {
    // The table comes first because heroName is part of every save key.
    ReadHeroTable();
    LoadMessage();
    // This hero is owned from the start. The second load hides the lock that the first one showed.
    if (code == HeroCode::WaH && state == 0) {
        state = 1;
        SaveMessage();
        LoadMessage();
    }
}

void HeroManager::ReadHeroTable() {
    // This hero is not read from the table, so heroID and UnlockMoney are left alone.
    if (code == HeroCode::FaH) {
        heroName = "FaH";
        hp = kFateHp;
        return;
    }
    // A code with the value 2 reads row 5003.
    heroID = kFirstHeroID + static_cast<int>(code);
    const HeroInfo& info = *HeroInfo::GetData(heroID);
    heroName = info.HeroName;
    hp = info.HP;
    UnlockMoney = info.UnLockMoney;
}

// The level in the result refers to the member itself, so writing to it changes the hero's
// progress. Any number other than 1 or 2 gives the third skill.
HeroManager::SkillFields HeroManager::Skill(int number) {
    switch (number) {
        case 1:
            return {skill1Level,     skill1MaxLevel,  skill1Up,       skill1NameText,
                    skill1LevelText, skill1MoneyText, skill1NextText, skill1MessageText};
        case 2:
            return {skill2Level,     skill2MaxLevel,  skill2Up,       skill2NameText,
                    skill2LevelText, skill2MoneyText, skill2NextText, skill2MessageText};
        default:
            return {skill3Level,     skill3MaxLevel,  skill3Up,       skill3NameText,
                    skill3LevelText, skill3MoneyText, skill3NextText, skill3MessageText};
    }
}

int HeroManager::GetLevelUpMoney(int skillLevel) {
    // Going up from level 1 costs 20 coins, from level 3 it costs 180.
    return skillLevel * skillLevel * kLevelPriceFactor;
}

void HeroManager::SkillLevelUp(int number) {
    const SkillFields skill = Skill(number);
    if (skill.level >= skill.maxLevel) return;
    SceneObject& effect = *BasicManager::instance->SkillLevelUpEffect(number);
    // A purchase that does not go through leaves the save and the texts untouched.
    if (!BuyLevel(skill.level, GetLevelUpMoney(skill.level), effect)) return;
    SaveMessage();
    SetTextMessage();
}

void HeroManager::UnlockSkill4() {
    // The state is tested before paying, so a skill already owned is not charged again.
    if (skill4State != 0 || !PayCoins(kSkill4Price)) return;
    skill4State = 1;
    FinishUnlock();
}

void HeroManager::UnlockCharater_Coin() {
    if (PayCoins(UnlockMoney)) Unlock();
}

void HeroManager::UnlockCharater_AD() {
    // The ad reports back to the overload that takes the watched flag.
    AdmobManager::Instance()->ShowRewardAd(AdmobManager::AdReason::UnLockCharater, *this,
                                           &HeroManager::Unlock);
}

void HeroManager::Unlock(AdmobManager::AdReason, bool watched) {
    if (watched) Unlock();
}

void HeroManager::Unlock() {
    // A hero already owned brings coins instead, and its progress is neither changed nor saved.
    if (state == 1) return GameManager::instance->AddMoneyInGame(kSecondUnlockCoins);
    state = 1;
    const UIManager& ui = *UIManager::instance;
    // The effect is shown only while one of these three pages is open.
    if (ui.chooseBaseUI->IsActive() || ui.chooseHeroUI->IsActive() || ui.heroMessageUI->IsActive()) {
        Instantiate(OutEffectManager::instance->unloockEffect, kUnlockEffectPosition);
    }
    FinishUnlock();
}

void HeroManager::FinishUnlock() {
    MusicManager::PlayEffectSound(MusicManager::a_Unlock);
    // Saving must come first, since LoadMessage overwrites the fields with the stored values and
    // would undo the unlock. Loading then refreshes the locks.
    SaveMessage();
    LoadMessage();
    SetTextMessage();
}

void HeroManager::SaveMessage() {
    UserValue("test").Save(1);
    // The hero's name goes with each key, which keeps the heroes' progress apart.
    UserValue(kSkill1Key, heroName).Save(skill1Level);
    UserValue(kSkill2Key, heroName).Save(skill2Level);
    UserValue(kSkill3Key, heroName).Save(skill3Level);
    UserValue(kStateKey, heroName).Save(state);
    UserValue(kSkill4Key, heroName).Save(skill4State);
}

void HeroManager::LoadMessage() {
    const bool privileged = IDManager::instance->IsHighLevel(GameManager::instance->uid);
    // The first skill's key stands for the whole record: if it is missing, a new record is
    // written. A privileged player's record is rewritten as fully bought at every load. Reset
    // saves, so the reads below find its values.
    if (privileged || !UserValue(kSkill1Key, heroName).Exists()) Reset(privileged);

    skill1Level = UserValue(kSkill1Key, heroName).Load();
    skill2Level = UserValue(kSkill2Key, heroName).Load();
    skill3Level = UserValue(kSkill3Key, heroName).Load();
    state = UserValue(kStateKey, heroName).Load();
    skill4State = UserValue(kSkill4Key, heroName).Load();

    // This lock is optional and is skipped when not set.
    if (lockInChatChooseUI) lockInChatChooseUI->SetActive(state == 0);
    skill4Lock->SetActive(skill4State == 0);
}

void HeroManager::Reset(bool everythingBought) {
    for (int number = 1; number <= kLevelledSkills; ++number) {
        const SkillFields skill = Skill(number);
        // Levels start at 1, not 0, which also keeps the first price from being zero.
        skill.level = everythingBought ? skill.maxLevel : 1;
    }
    // Both states use 1 for owned and 0 for locked.
    state = skill4State = everythingBought ? 1 : 0;
    SaveMessage();
}
