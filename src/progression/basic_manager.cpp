/*
 * Sells, stores and shows the four shared masteries. Start publishes the instance and loads the
 * saved levels; LevelUp then runs one purchase through cap check, payment, saving and redrawing.
 * Fields turns a mastery into references to its members, so loading, saving, resetting and drawing
 * are the same loop over kMasteries. The fixed data, such as save keys and card ids, comes from a
 * table indexed by the enum.
 */
#include "progression/basic_manager.h"

#include "board/game_manager.h"
#include "board/user_value.h"
#include "creatures/hero/hero_manager.h"
#include "engine/ports/ports.h"
#include "engine/ports/settings.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "framework/language/local_module.h"
#include "progression/level_text.h"
#include "progression/purchase.h"
#include "tables/cards_info.h"

namespace {

constexpr int kLevelPriceFactor = 10;

struct MasteryInfo {
    const char* key;
    int nameCardID;
    int messageCardID;
    int amountPerLevel;
};

// In the order of Mastery. The card table has the last two descriptions the other way round.
constexpr std::array<MasteryInfo, kMasteries.size()> kMasteryInfo{{
    {"NALevel", 4017, 4017, 1},
    {"RALevel", 4018, 4018, 1},
    {"BloodLevel", 4019, 4020, 1},
    {"HPLevel", 4020, 4019, 2},
}};

// The enum's value is the index, so the table must keep the order in which Mastery declares its
// values.
const MasteryInfo& InfoOf(Mastery mastery) {
    return kMasteryInfo.at(static_cast<std::size_t>(mastery));
}

UserValue SavedLevel(Mastery mastery) {
    return UserValue(InfoOf(mastery).key);
}

// An empty setting matches nobody, not even a user whose uid is empty too.
bool IsPrivilegedUser() {
    const std::string privileged = CurrentPorts().settings.String("privilegedUserID");
    return !privileged.empty() && privileged == GameManager::instance->uid;
}

void RefreshHeroPages() {
    for (const auto& hero :
         {AsHManager::instance, FiHManager::instance, PhHManager::instance, WaHManager::instance}) {
        hero->SetTextMessage();
    }
}

}  // namespace

void BasicManager::Start() {
    instance = this;
    LoadMessage();
}

// The result holds references: assigning to its level changes the manager's own member, even
// through a const MasteryFields. The braces fill the struct by position, so each list must follow
// its declaration order.
BasicManager::MasteryFields BasicManager::Fields(Mastery mastery) {
    switch (mastery) {
        case Mastery::Melee:
            return {normalArmsLevel, nAMax,         nAUp,        nANameText,
                    nAText,          nAMessageText, nAMoneyText, base1LevelUpEffect};
        case Mastery::Ranged:
            return {remoteArmsLevel, rAMax,         rAUp,        rANameText,
                    rAText,          rAMessageText, rAMoneyText, base2LevelUpEffect};
        case Mastery::Potion:
            return {bloodLevel, bloodMax,         bloodUp,        bloodNameText,
                    bloodText,  bloodMessageText, bloodMoneyText, base3LevelUpEffect};
        default:
            return {hpLevel, hpMax, hpUp, hPNameText, hPText, hPMessageText, hPMoneyText, base4LevelUpEffect};
    }
}

// Any number other than 1 or 2 gives the third effect.
Ref<SceneObject>& BasicManager::SkillLevelUpEffect(int number) {
    if (number == 1) return skill1LevelUpEffect;
    return number == 2 ? skill2LevelUpEffect : skill3LevelUpEffect;
}

// Grows with the square of the level being left: 10 coins from level 1, 250 from level 5, 3610
// from level 19.
int BasicManager::GetLevelUpMoney(int skillLevel) {
    return skillLevel * skillLevel * kLevelPriceFactor;
}

void BasicManager::LevelUp(Mastery mastery) {
    const MasteryFields fields = Fields(mastery);
    // Checked before payment, so a mastery at its cap costs nothing.
    if (fields.level >= fields.maxLevel) return;
    // The price is worked out from the old level before BuyLevel raises it through the reference.
    // A refused payment leaves nothing to save or redraw.
    if (!BuyLevel(fields.level, GetLevelUpMoney(fields.level), *fields.levelUpEffect)) return;
    SaveMessage();
    SetBasicText();
    if (mastery == Mastery::HitPoints) RefreshHeroPages();
}

void BasicManager::SetBasicText() {
    for (const Mastery mastery : kMasteries) {
        const MasteryFields fields = Fields(mastery);
        const MasteryInfo& info = InfoOf(mastery);
        // Level 3 gives 6 for hit points and 3 for the other masteries.
        const int amount = fields.level * info.amountPerLevel;
        fields.nameText->SetText(CardsInfo::GetData(info.nameCardID)->Name());
        fields.levelText->SetText(kLevelLine.Format(fields.level));
        fields.messageText->SetText(CardsInfo::GetData(info.messageCardID)->Message(amount));
        if (fields.level < fields.maxLevel) {
            fields.moneyText->SetNumber(GetLevelUpMoney(fields.level));
        } else {
            fields.up->Hide();
            fields.moneyText->SetText(RVGame::LocalModule::Local("最大"));
        }
    }
}

void BasicManager::LoadMessage() {
    const bool privileged = IsPrivilegedUser();
    // The melee key stands for all four: without it the user counts as new and every mastery is
    // saved at level 1. For the privileged user every load writes the maximum again.
    if (privileged || !SavedLevel(Mastery::Melee).Exists()) Reset(privileged);
    for (const Mastery mastery : kMasteries) {
        // After a Reset this reads back what was just saved.
        Fields(mastery).level = SavedLevel(mastery).Load();
    }
}

void BasicManager::SaveMessage() {
    for (const Mastery mastery : kMasteries) {
        SavedLevel(mastery).Save(Fields(mastery).level);
    }
}

void BasicManager::Reset(bool toMaximum) {
    for (const Mastery mastery : kMasteries) {
        const MasteryFields fields = Fields(mastery);
        fields.level = toMaximum ? fields.maxLevel : 1;
    }
    SaveMessage();
}
