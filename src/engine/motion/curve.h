// A value over time, drawn through keys. Before the first key and after the last it holds their values.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/motion/ease.h"

class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        Ease ease = Ease::Linear;  // of the way here from the key before
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : keys(keys) {}

    bool IsEmpty() const { return keys.empty(); }
    float Evaluate(float time) const;

private:
    std::vector<Key> keys;
};
