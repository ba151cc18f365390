// Random numbers that a test can decide beforehand.
#pragma once

#include <deque>
#include <map>
#include <utility>

#include "engine/ports/random.h"

class RiggedRandom : public SeededRandom {
public:
    using SeededRandom::SeededRandom;

    // The next draw from exactly this range gives `value`; draws from other ranges are not disturbed.
    void Rig(int lowest, int highest, int value) { rigged[{lowest, highest}].push_back(value); }

    int Int(int lowest, int highest) override {
        const auto found = rigged.find({lowest, highest});
        if (found == rigged.end() || found->second.empty()) return SeededRandom::Int(lowest, highest);
        const int value = found->second.front();
        found->second.pop_front();
        return value;
    }

private:
    std::map<std::pair<int, int>, std::deque<int>> rigged;
};
