/*
 * Waits until a control can be tapped, taps it and pauses, and the helpers for names, lists and
 * rewards all build on that.
 */
#include "play/soak/campaign/hands.h"

namespace campaign {
namespace {

constexpr float kPauseSeconds = 0.3f;

}  // namespace

void Press(Game& game, const SceneObject& control) {
    game.WaitUntil([&] { return game.CanTap(control); });
    game.Tap(control);
    game.Wait(kPauseSeconds);
}

void Press(Game& game, std::string_view name) {
    // Find comes first, since the control may not exist yet when the wait begins.
    game.WaitUntil([&] { return game.Find(name) && game.CanTap(game.Get(name)); });
    Press(game, game.Get(name));
}

void PressInList(Game& game, const SceneObject& control) {
    if (!game.CanTap(control)) game.ScrollTo(control);
    Press(game, control);
}

void CollectReward(Game& game) {
    constexpr float kFlightSeconds = 3;
    Press(game, "CollectButton");
    game.Wait(kFlightSeconds);
}

}  // namespace campaign
