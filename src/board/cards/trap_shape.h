// Spikes and flamethrowers come in the same three shapes, which turn clockwise with every world turn.
#pragma once

#include <vector>

#include "board/direction.h"

enum class TrapShape { Single, Corner, Line };

// The sides on which a trap that points this way is dangerous.
inline std::vector<Direction> ArmedSides(TrapShape shape, Direction direction) {
    if (shape == TrapShape::Single) {
        return {direction};
    }
    return {direction, shape == TrapShape::Corner ? Clockwise(direction) : Opposite(direction)};
}
