// The random numbers that the rules draw. The same seed gives the same game on every machine.
#pragma once

#include <cstdint>

class RandomSource {
public:
    virtual ~RandomSource() = default;

    // Both bounds are included.
    virtual int Int(int lowest, int highest) = 0;
    virtual float Float(float lowest, float highest) = 0;
};

class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : state(seed) {}

    int Int(int lowest, int highest) override;
    float Float(float lowest, float highest) override;

private:
    std::uint64_t Next();

    std::uint64_t state;
};

// Draws from the running world's source.
namespace Random {

// Both bounds are included; `lowest` when the range is empty.
int Int(int lowest, int highest);
float Float(float lowest, float highest);

// One element of a list that is not empty.
template <class List>
auto& Pick(List& list) {
    return list[Int(0, static_cast<int>(list.size()) - 1)];
}

}  // namespace Random
