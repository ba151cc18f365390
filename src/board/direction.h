// The four directions on the screen, and the cells of the board that they lead between.
#pragma once

#include <array>

enum class Direction { Up, Down, Left, Right };

// The order in which neighbours are always looked at.
inline constexpr std::array kDirections{Direction::Up, Direction::Down, Direction::Left, Direction::Right};

// A quarter turn: up, right, down, left.
constexpr Direction Clockwise(Direction direction) {
    constexpr std::array kNext{Direction::Right, Direction::Left, Direction::Up, Direction::Down};
    return kNext[static_cast<int>(direction)];
}

constexpr Direction Opposite(Direction direction) {
    return Clockwise(Clockwise(direction));
}

// The counter-clockwise turn that makes a picture which points up point this way.
constexpr float DegreesFromUp(Direction direction) {
    constexpr std::array kDegrees{0.f, 180.f, 90.f, -90.f};
    return kDegrees[static_cast<int>(direction)];
}

constexpr int kBoardSize = 4;

// (1, 1) is the top left cell; y grows downwards.
struct Cell {
    int x = 0;
    int y = 0;

    constexpr Cell operator+(Cell other) const { return {x + other.x, y + other.y}; }
    bool operator==(const Cell&) const = default;
};

// One step that way, in cells.
constexpr Cell Offset(Direction direction) {
    constexpr std::array<Cell, 4> kSteps{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};
    return kSteps[static_cast<int>(direction)];
}

// Column by column, the order in which the board is read and filled.
constexpr auto kAllCells = [] {
    constexpr int kCount = kBoardSize * kBoardSize;
    std::array<Cell, kCount> cells;
    for (int i = 0; i < kCount; ++i) {
        cells[i] = {i / kBoardSize + 1, i % kBoardSize + 1};
    }
    return cells;
}();
