// The monkey's own random numbers, apart from the game's.
#pragma once

#include <iterator>

#include "engine/ports/random.h"

class Dice : public SeededRandom {
public:
    using SeededRandom::SeededRandom;

    bool Chance(float percent) { return Float(0, 100) < percent; }

    // One element of a list that is not empty.
    template <class List>
    auto Pick(const List& list) {
        return list[Int(0, static_cast<int>(std::size(list)) - 1)];
    }

    // The index of one of these weights, each as likely as it is heavy.
    template <class Weights>
    std::size_t Weighted(const Weights& weights) {
        float total = 0;
        for (const float weight : weights) {
            total += weight;
        }
        float left = Float(0, total);
        std::size_t index = 0;
        while (index + 1 < std::size(weights) && (left -= weights[index]) >= 0) {
            ++index;
        }
        return index;
    }
};
