// The exit of a cave board that has been laid over the main board.
#pragma once

#include "board/cards/cards.h"

class OutCaveCards : public Cards {
public:
    void Test() override;
    void OnPress(const PointerEvent&) override;
    // The press alone leads out. The base's event would lock the board and never open it.
    void CardEvent() override {}

    // Brings the main board back, with a blank card where the cave was.
    void OutCave();

    Vec2 cavePos{0};  // the cave's cell
    Vec3 heroPos{0};
};
