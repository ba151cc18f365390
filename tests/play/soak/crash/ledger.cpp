/*
 * Reads a save's keys into totals and compares two such readings. For coins and gems alike, the
 * constructor adds up what is held and the prices of what is owned, so an honest purchase moves
 * value from held to spent and leaves Earned() unchanged. Values that pass through Keep also enter
 * a map, which LossSince compares key by key.
 */
#include "play/soak/crash/ledger.h"

#include <fmt/core.h>

#include "board/game_manager.h"
#include "creatures/hero/hero_manager.h"
#include "play/journey.h"
#include "progression/basic_manager.h"
#include "progression/relics/relics.h"

namespace {

constexpr int kHeroPrice = 20'000;

// What it costs to rise from `first` to `reached`.
int Cost(int first, int reached, int (*priceAt)(int)) {
    // Each price is asked at the level being left: from 1 to 3 the sum is priceAt(1) + priceAt(2),
    // and nothing when both levels are equal.
    int sum = 0;
    for (int level = first; level < reached; ++level) {
        sum += priceAt(level);
    }
    return sum;
}

// Integer division raises the price on every second draw: 200, 200, 400, 400, so three draws cost
// 800.
int DrawPrice(int drawn) {
    return (drawn / 2 + 1) * 200;
}

// Grows with the square: 20, 80, 180, so two rare draws cost 100 gems.
int RareDrawPrice(int drawn) {
    return (drawn + 1) * (drawn + 1) * 20;
}

}  // namespace

Ledger::Ledger(const Saves& saves) {
    const PreferenceStore& store = saves.guarded;
    // Widened before the addition, so two large ints cannot overflow. Coins still owed count as
    // held, so paying them out changes no total.
    coins.held = std::int64_t{store.GetInt(PlayerKey("moneyInGame"))} + store.GetInt(PlayerKey("RewardOwed"));
    gems.held = store.GetInt(PlayerKey("moneyLevel99"));
    for (int stage = 1; stage <= GameManager::kLastLevel; ++stage) {
        const std::string key = PlayerKey("Level", std::to_string(stage));
        Keep(key, store.GetInt(key));
    }
    for (const char* mastery : {"NALevel", "RALevel", "BloodLevel", "HPLevel"}) {
        // The fallback of 1 matches the level Cost starts from, so a mastery absent from the save
        // costs nothing.
        const int level = Keep(mastery, store.GetInt(PlayerKey(mastery), 1));
        coins.spent += Cost(1, level, BasicManager::GetLevelUpMoney);
    }
    ReadHeroes(saves);
    ReadRelics(saves);
}

int Ledger::Keep(const std::string& key, int value) {
    return progress[key] = value;
}

void Ledger::ReadHeroes(const Saves& saves) {
    for (const std::string hero : {"WaH", "AsH", "FiH", "PhH"}) {
        const auto read = [&](const char* name, int fallback) {
            return Keep(name + hero, saves.guarded.GetInt(PlayerKey(name, hero), fallback));
        };
        for (const char* skill : {"Skill1Level", "Skill2Level", "Skill3Level"}) {
            coins.spent += Cost(1, read(skill, 1), HeroManager::GetLevelUpMoney);
        }
        if (read("Skill4State", 0) != 0) coins.spent += HeroManager::kSkill4Price;
        if (read("State", 0) != 0 && hero != "WaH") coins.spent += kHeroPrice;
    }
}

void Ledger::ReadRelics(const Saves& saves) {
    const auto read = [&](const std::string& key) { return Keep(key, saves.guarded.GetInt(key)); };
    const int draws = read(PlayerKey("RCount"));
    const int rareDraws = read(PlayerKey("RCount_Rare"));
    coins.spent += Cost(0, draws, DrawPrice);
    gems.spent += Cost(0, rareDraws, RareDrawPrice);
    // Each draw has to be matched by one relic level: two draws, one rare draw and levels summing
    // to 3 give 0.
    relicsNotDrawn = -draws - rareDraws;
    for (int number = 0; number < kRelicCount; ++number) {
        relicsNotDrawn +=
            read(PlayerKey("Relics", std::to_string(Relics(static_cast<RelicNumber>(number)).id)));
    }
}

std::string Ledger::LossSince(const Ledger& earlier) const {
    for (const auto& [key, value] : progress) {
        // at() throws for an unknown key. The constructor notes its keys whatever their values, so
        // an entry absent from the save is still found here.
        const int before = earlier.progress.at(key);
        if (value < before) return fmt::format("{} fell from {} to {}", key, before, value);
    }
    if (coins.Earned() < earlier.coins.Earned()) return "coins are gone and nothing was bought for them";
    if (gems.Earned() < earlier.gems.Earned()) return "gems are gone and nothing was bought for them";
    // Compared for equality, since a level without a draw is as wrong as a draw without a level.
    if (relicsNotDrawn != earlier.relicsNotDrawn) return "the relics do not match the draws";
    return {};
}

std::string Ledger::HalfPurchaseSince(const Ledger& previous) const {
    const std::int64_t coinsOff = coins.Earned() - previous.coins.Earned();
    const std::int64_t gemsOff = gems.Earned() - previous.gems.Earned();
    if (!HasPurchaseSince(previous) || (coinsOff == 0 && gemsOff == 0)) return {};
    return fmt::format("a purchase is saved with {} coins and {} gems of its price unpaid", coinsOff,
                       gemsOff);
}

bool Ledger::HasPurchaseSince(const Ledger& earlier) const {
    return coins.spent > earlier.coins.spent || gems.spent > earlier.gems.spent;
}
