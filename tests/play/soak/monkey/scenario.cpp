/*
 * Draws a random player and starting point, and writes a save to match. Draw settles the broad
 * facts, such as the stage, the hero and the player's habits; PrepareSave then rolls the details
 * within bounds that the stage sets, and must run before the game's first step. The kind of save
 * decides how much is written: nothing for an empty one, the cleared stages and the heroes for a
 * new one, and purses, upgrades and relics as well for the later ones. Both take their rolls from
 * the dice in sequence, so adding or moving a roll changes what follows it.
 */
#include "play/soak/monkey/scenario.h"

#include <fmt/core.h>

#include <array>
#include <climits>

#include "board/game_manager.h"
#include "creatures/hero/hero_manager.h"
#include "play/journey.h"
#include "progression/basic_manager.h"
#include "progression/relics/relics.h"
#include "screens/map/level99_button.h"
#include "screens/map/level_button.h"

namespace {

using Save = Scenario::Save;

constexpr int kLastNewStage = 4;
constexpr int kLastMidGameStage = Level99Button::kUnlockingStage;
constexpr int kHeroKinds = 5;
constexpr int kLastCheckpoint = 100;
constexpr int kHighestRelicLevel = 3;
constexpr int kRelicSlots = 3;

int BossStageFrom(int stage) {
    constexpr int kApart = GameManager::kStagesPerBoss;
    // Rounds up to a multiple of kApart. If that were 4, stage 5 would give (5 + 3) / 4 * 4 = 8,
    // and stage 8 would stay 8.
    return (stage + kApart - 1) / kApart * kApart;
}

// Somewhere between the first level and the share of the highest that the player's progress suggests.
int LevelFor(int stage, int highest, Dice& dice) {
    // For a highest level of 10, a player halfway through the stages draws from 1 to 6. At the
    // last stage the sum is 11, which the minimum cuts back to 10.
    return dice.Int(1, std::min(highest, 1 + highest * stage / GameManager::kLastLevel));
}

void FillPurses(PreferenceStore& store, int stage, Dice& dice) {
    // One roll decides for all three purses. A brimming one is at most 50 short of the largest
    // int, so that earning more meets the limit; otherwise stage 7 allows up to 7000.
    const bool brimming = dice.Chance(3);
    for (const char* key : {"moneyInGame", "moneyLevel99", "diamond"}) {
        store.SetInt(PlayerKey(key), brimming ? INT_MAX - dice.Int(0, 50) : dice.Int(0, 1000 * stage));
    }
    for (const char* key : {"KillCount", "CoinCount", "WinCount", "FailCount", "OpenBoxCount"}) {
        store.SetInt(key, dice.Int(0, 20 * stage));
    }
}

void BuyUpgrades(PreferenceStore& store, int stage, Dice& dice) {
    for (const char* mastery : {"NALevel", "RALevel", "BloodLevel", "HPLevel"}) {
        store.SetInt(PlayerKey(mastery), LevelFor(stage, BasicManager::hpMax, dice));
    }
}

void TrainHeroes(PreferenceStore& store, const Scenario& scenario, Dice& dice) {
    constexpr std::array kCodes{"WaH", "AsH", "FiH", "PhH", "FaH"};  // in the order of GameManager::Hero
    for (int hero = 0; hero < kHeroKinds; ++hero) {
        const auto save = [&](const char* key, int value) {
            store.SetInt(PlayerKey(key, kCodes[hero]), value);
        };
        // The scenario's own hero is always given state 1, or the monkey might be sent out with
        // one it cannot choose. No dice are rolled for him.
        save("State", hero == static_cast<int>(scenario.hero) || dice.Chance(50));
        save("Skill1Level", LevelFor(scenario.stage, HeroManager::skill1MaxLevel, dice));
        save("Skill2Level", LevelFor(scenario.stage, HeroManager::skill2MaxLevel, dice));
        save("Skill3Level", LevelFor(scenario.stage, HeroManager::skill3MaxLevel, dice));
        save("Skill4State", dice.Chance(60));
    }
}

void WearRelics(PreferenceStore& store, Dice& dice) {
    std::vector<int> ordinary;
    std::vector<int> rare;
    for (int number = 0; number < kRelicCount; ++number) {
        const Relics relic(static_cast<RelicNumber>(number));
        const int level = dice.Int(0, kHighestRelicLevel);
        store.SetInt(PlayerKey("Relics", std::to_string(relic.id)), level);
        // Level 0 means that the relic is not owned, so it cannot be worn either.
        if (level > 0) (relic.rare ? rare : ordinary).push_back(number);
    }
    for (int slot = 1; slot <= kRelicSlots; ++slot) {
        // The last slot takes a rare relic and the others ordinary ones. A relic leaves the list
        // once worn, so no two slots share it; a slot whose list has run out is not written at
        // all.
        std::vector<int>& owned = slot == kRelicSlots ? rare : ordinary;
        if (owned.empty()) continue;
        const int worn = dice.Pick(owned);
        std::erase(owned, worn);
        store.SetInt(PlayerKey("RelicsBox" + std::to_string(slot)), worn);
    }
}

void LeaveChests(PreferenceStore& store, int lastCleared, Dice& dice) {
    for (int stage = 1; stage <= lastCleared; ++stage) {
        if (dice.Chance(50))
            store.SetInt(PlayerKey("Level+", std::to_string(stage) + "Box"), LevelButton::Waiting);
    }
}

}  // namespace

const char* NameOf(GameManager::Hero hero) {
    constexpr std::array kNames{"Warrior", "Assassin", "Fire", "Pharmacist", "Fate"};
    // The names follow the order of GameManager::Hero; a value past the end throws
    // std::out_of_range.
    return kNames.at(static_cast<std::size_t>(hero));
}

Scenario Scenario::Draw(Dice& dice) {
    Scenario drawn;
    drawn.language = dice.Pick(std::array{SystemLanguage::Other, SystemLanguage::ChineseSimplified,
                                          SystemLanguage::ChineseTraditional});
    drawn.screen.y = dice.Pick(std::array{960.f, 960.f, 1080.f, 1260.f});
    drawn.builtInAds = dice.Chance(25);
    drawn.roaming = dice.Pick(std::array{0.f, 25.f, 60.f});
    drawn.luck = dice.Pick(std::array{0.f, 10.f, 30.f, 50.f});
    drawn.haste = dice.Pick(std::array{10.f, 50.f, 90.f});
    if (dice.Chance(10)) {
        // An empty save goes with the defaults, which are stage 1 and the Warrior, so nothing more
        // is drawn.
        drawn.save = Save::Empty;
        return drawn;
    }

    drawn.hero = static_cast<GameManager::Hero>(dice.Int(0, kHeroKinds - 1));
    drawn.endless = dice.Chance(20);
    // Endless play needs its unlocking stage cleared, so the first stage not cleared must lie
    // beyond it.
    drawn.stage = dice.Int(drawn.endless ? kLastMidGameStage + 1 : 1, GameManager::kLastLevel);
    if (dice.Chance(25)) drawn.stage = BossStageFrom(drawn.stage);
    // A multiple of ten from 10 to 100. It does not depend on `endless`: a player set on an
    // ordinary stage may have a checkpoint too.
    if (drawn.stage > kLastMidGameStage && dice.Chance(50))
        drawn.checkpoint = 10 * dice.Int(1, kLastCheckpoint / 10);
    // Up to stage 4 the save keeps its default, New.
    if (drawn.stage > kLastNewStage)
        drawn.save = drawn.stage > kLastMidGameStage ? Save::LateGame : Save::MidGame;
    return drawn;
}

void Scenario::PrepareSave(Game& game, Dice& dice) const {
    if (save == Save::Empty) return;
    PreferenceStore& store = game.saves.guarded;
    MarkTutorialDone(game);
    MarkStagesCleared(game, stage - 1);
    LeaveChests(store, stage - 1, dice);
    TrainHeroes(store, *this, dice);
    // The checkpoint goes into the plain store, unlike the other values written here.
    if (checkpoint > 0) game.saves.plain.SetInt(PlayerKey("Level99"), checkpoint);
    if (save == Save::New) return;
    FillPurses(store, stage, dice);
    BuyUpgrades(store, stage, dice);
    WearRelics(store, dice);
}

std::string Scenario::SaveName() const {
    constexpr std::array kNames{"empty", "new", "mid-game", "late-game"};
    return kNames.at(static_cast<std::size_t>(save));
}

std::string Scenario::Describe() const {
    return fmt::format(
        "{} save, {}, {}, {} ads, roaming {}%, luck {}%, haste {}%", SaveName(),
        endless ? fmt::format("endless from floor {}", checkpoint) : fmt::format("stage {}", stage),
        NameOf(hero), builtInAds ? "built-in" : "scripted", roaming, luck, haste);
}
