// What a save says that the player has earned, bought and cleared, read from its keys alone.
#pragma once

#include <cstdint>
#include <map>
#include <string>

class Saves;

class Ledger {
public:
    explicit Ledger(const Saves& saves);

    // A cleared stage, a level or a coin that `earlier` has and this has not, or nothing.
    std::string LossSince(const Ledger& earlier) const;
    // For the save as it was one step ago: how a price and its goods differ, or nothing.
    std::string HalfPurchaseSince(const Ledger& previous) const;
    bool HasPurchaseSince(const Ledger& earlier) const;

private:
    struct Account {
        std::int64_t held = 0;
        std::int64_t spent = 0;  // the prices of all that is owned

        std::int64_t Earned() const { return held + spent; }
    };

    // Notes a value that may never fall, and returns it.
    int Keep(const std::string& key, int value);
    void ReadHeroes(const Saves& saves);
    void ReadRelics(const Saves& saves);

    std::map<std::string, int> progress;
    Account coins;
    Account gems;
    int relicsNotDrawn = 0;  // levels less draws
};
