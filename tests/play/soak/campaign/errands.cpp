/*
 * Handles the home screen between runs: collecting rewards, spending them and choosing relics.
 * Shopping is greedy: OnSale lists what can still be improved, and BuyBestValue takes the entry
 * with the lowest price for its use, or waits if that one is too dear. Prices and levels are read
 * afresh from the managers for each purchase. Relics are worn by going down fixed lists of
 * preference.
 */
#include "play/soak/campaign/errands.h"

#include <fmt/core.h>

#include <algorithm>

#include "board/game_manager.h"
#include "play/soak/campaign/hands.h"
#include "progression/achievement.h"
#include "progression/achievement_manager.h"
#include "progression/basic_manager.h"
#include "progression/relics/relics.h"
#include "progression/relics/relics_box.h"
#include "progression/relics/relics_manager.h"
#include "screens/map/level_button.h"
#include "screens/ui_manager.h"

namespace campaign {
namespace {

constexpr float kRevealSeconds = 3.2f;

// The most wanted first.
constexpr std::array kWantedRelics{R_RecoverArms,     R_CureNewLevel, R_SwordUp,         R_MoneyUp,
                                   R_PowerUpNewLevel, R_BowUp,        R_CureWithoutArms, R_WandEffectUp,
                                   R_FireUp,          R_IceUp,        R_PoisonAddPower,  R_PoisonUp};
constexpr std::array kWantedRareRelics{R_Revival, R_MaxHPUp, R_IgnoreStabs, R_IgnorePoison};

struct Purchase {
    Ref<SceneObject> button;
    int price;
    float use;  // compared with a level of melee mastery

    // Puts unlike goods on one scale: 100 coins for a use of 0.5 count as 200, the same as a melee
    // level that costs 200. The use must not be 0.
    float PricePerUse() const { return static_cast<float>(price) / use; }
};

// Once every relic of that rarity is at its limit a draw could improve nothing, so this also ends
// the buying of rare ones.
bool CanDraw(bool rare) {
    return std::ranges::any_of(UIManager::instance->relics, [rare](const Ref<Relics>& relic) {
        return relic->rare == rare && relic->CanLevelUp();
    });
}

// Lists goods whether or not there are coins for them; BuyBestValue compares the price with the
// purse. Whatever has reached its highest level is left out, so an empty list means that nothing
// remains to buy.
std::vector<Purchase> OnSale(HeroManager& hero) {
    constexpr std::array kUseOfSkill{0.5f, 0.4f, 0.15f};
    constexpr float kUseOfFourthSkill = 2;
    constexpr float kUseOfRelic = 1;
    // Bows and staffs are rare at first and the rule in the end.
    const float lateness =
        static_cast<float>(std::min<int>(GameManager::instance->level, GameManager::kLastLevel)) /
        GameManager::kLastLevel;
    // Indexed by Mastery, so the order has to match that enumeration. The second entry grows with
    // the stage: 0.65 halfway and 1.15 at the end, where it overtakes the first entry's 1. The cap
    // on the level keeps it from growing further.
    const std::array useOfMastery{1.f, 0.15f + lateness, 0.5f, 0.8f};

    std::vector<Purchase> sale;
    for (const Mastery mastery : kMasteries) {
        const auto fields = BasicManager::instance->Fields(mastery);
        if (fields.level == fields.maxLevel) continue;
        sale.push_back({fields.up, BasicManager::GetLevelUpMoney(fields.level),
                        useOfMastery[static_cast<int>(mastery)]});
    }
    for (int number = 1; number <= HeroManager::kLevelledSkills; ++number) {
        const auto skill = hero.Skill(number);
        if (skill.level == skill.maxLevel) continue;
        // Skills count from 1 and the table from 0. The fourth skill has no levels and is offered
        // below as a single purchase.
        sale.push_back({skill.up, HeroManager::GetLevelUpMoney(skill.level), kUseOfSkill[number - 1]});
    }
    if (hero.skill4State == 0) {
        sale.push_back({hero.skill4UnlockButton, HeroManager::kSkill4Price, kUseOfFourthSkill});
    }
    const RelicsManager& relics = *RelicsManager::instance;
    if (CanDraw(false) && relics.dayCount < RelicsManager::maxDayCount) {
        sale.push_back({UIManager::instance->extractRelicsButton, relics.requireMoney, kUseOfRelic});
    }
    return sale;
}

void DrawRelic(Game& game, std::string_view tab, const SceneObject& button) {
    Press(game, "RelicButton");
    // The tab is pressed only if the panel has opened on the other kind of relic and hides the
    // button.
    if (!button.IsShown()) Press(game, tab);
    Press(game, button);
    // Gives the reveal time to finish before the panel is closed.
    game.Wait(kRevealSeconds);
    Press(game, "CloseRelicPanel");
}

// False when the player would rather save up.
bool BuyBestValue(Game& game, const HeroChoice& hero) {
    const std::vector<Purchase> sale = OnSale(*hero.manager);
    if (sale.empty()) return false;
    // On a tie the first entry wins, so masteries go before skills, and skills before relics.
    const Purchase best = std::ranges::min(sale, {}, &Purchase::PricePerUse);
    // The player doesn't settle for something cheaper. With 50 coins, a level at 90 for a use of 1
    // beats one at 40 for a use of 0.4, which counts as 100, so neither is bought and the coins
    // are kept.
    if (best.price > GameManager::instance->moneyInGame) return false;

    // The button's identity tells a relic draw from the upgrades, which are all reached through
    // the hero panel.
    if (best.button == UIManager::instance->extractRelicsButton) {
        DrawRelic(game, "normalRelicsButton", *best.button);
    } else {
        Press(game, "HeroButton");
        Press(game, hero.tab);
        Press(game, *best.button);
        Press(game, "CloseHeroPanel");
    }
    return true;
}

void Wear(Game& game, int slot, RelicNumber relic) {
    Press(game, fmt::format("RelicsBox{}", slot));
    PressInList(game, game.Get(fmt::format("RelicsList{}/Wear", static_cast<int>(relic))));
}

// Puts the first wanted relic that is free in place of one that is wanted less, or of none.
void Improve(Game& game, const RelicsBox& box, const auto& wanted) {
    const auto worn = std::ranges::find(wanted, box.relicsNum);
    // Searches only the relics ranked above the worn one: with the fourth on the list in the slot,
    // just the first three are candidates. An empty slot, or a relic that isn't on the list,
    // leaves the whole list open. If nothing better is free, the search stops at the worn one and
    // the slot stays as it is.
    const auto better = std::find_if(wanted.begin(), worn, RelicsBox::CanWear);
    if (better != worn) Wear(game, box.slot, *better);
}

}  // namespace

void CollectEarnings(Game& game) {
    for (const Ref<LevelButton>& stage : UIManager::instance->levelButton) {
        // Only boxes on show are pressed, so stages without a waiting chest are passed over.
        if (!stage->box->IsShown()) continue;
        PressInList(game, *stage->box);
        CollectReward(game);
    }
    Press(game, "RelicButton");
    Press(game, "AchievementsTab");
    for (const Ref<SceneObject>& row : AchievementManager::instance->achievements) {
        const SceneObject& claim = *row->Get<Achievement>().white;
        if (!claim.IsShown()) continue;
        PressInList(game, claim);
        CollectReward(game);
    }
    Press(game, "CloseRelicPanel");
}

void GoShopping(Game& game, const HeroChoice& hero) {
    // The purchase happens in the condition. Each one changes the coins and the prices, so the
    // best offer is worked out again every time.
    while (BuyBestValue(game, hero)) {
    }
    // Rare relics are paid from a purse of their own, so they never compete with the coin
    // purchases above.
    while (CanDraw(true) &&
           RelicsManager::instance->requireMoneyLevel99 <= GameManager::instance->moneyLevel99) {
        DrawRelic(game, "specialRelicsButton", *UIManager::instance->extractRelicsButton_Rare);
    }
}

// Presses the controls without looking at the price, so the caller must have saved enough first,
// as SaveUpFor does.
void UnlockHero(Game& game, const HeroChoice& hero) {
    for (const char* control : {"HeroButton", hero.tab, "UnlockHero", "CloseHeroPanel"}) {
        Press(game, control);
    }
}

void WearBestRelics(Game& game) {
    // The first two slots draw on the same list, and the first gets its pick before the second.
    // The third takes from the rare list only.
    Improve(game, *RelicsBox1::instance, kWantedRelics);
    Improve(game, *RelicsBox2::instance, kWantedRelics);
    Improve(game, *RelicsBox3::instance, kWantedRareRelics);
}

}  // namespace campaign
