// The game's small general tools.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/ports/random.h"

namespace MyTool {

// Opens the message frame, which closes by itself.
void ShowMessage(std::string message);

// "01:01:01"
std::string TimeFormat(int seconds);
// True `rate` times in a hundred.
bool RandomSucess_100(int rate);
// Halves round away from zero.
int ToIntMidpointRounding(float num);
bool HasCommonElements(const std::vector<int>& list1, const std::vector<int>& list2);

SeededRandom ClockSeededRandom();

// Shuffles in place, without drawing from the game's own random numbers.
template <class T>
std::vector<T>& ListRandom(std::vector<T>& sources) {
    SeededRandom random = ClockSeededRandom();
    const int count = static_cast<int>(sources.size());
    for (int i = 0; i < count; ++i) {
        const int j = random.Int(0, count - 1);
        if (j != i) std::swap(sources[i], sources[j]);
    }
    return sources;
}

}  // namespace MyTool
