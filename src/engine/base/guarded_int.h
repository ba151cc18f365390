// An integer that never lies in memory as its plain value, which defeats memory-scanning cheat tools.
#pragma once

#include <cstdint>

class GuardedInt {
public:
    GuardedInt(int value = 0) : mask(NextMask()), hidden(static_cast<std::uint32_t>(value) ^ mask) {}

    operator int() const { return static_cast<int>(hidden ^ mask); }
    GuardedInt& operator+=(int amount) { return *this = *this + amount; }
    GuardedInt& operator-=(int amount) { return *this = *this - amount; }
    GuardedInt& operator++() { return *this += 1; }
    GuardedInt& operator--() { return *this -= 1; }

private:
    static std::uint32_t NextMask();

    std::uint32_t mask;
    std::uint32_t hidden;
};

// Lets fmt print it as the number it stands for.
inline int format_as(GuardedInt value) {
    return value;
}

// The sum, stopping at the ends of the integer range instead of wrapping.
int SaturatingAdd(int a, int b);
