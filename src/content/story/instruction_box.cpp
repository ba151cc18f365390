// The box in which Alvin talks the player through both halves of the tutorial.
#include "board/game_manager.h"
#include "content/story/pointing.h"
#include "content/story/sections.h"

using namespace kit;

namespace {

// It rests on the skill bar, and so keeps the skills from upsetting the scripted board.
constexpr Vec2 kPlateSize{532, 180};
constexpr float kBottomMargin = 4;
constexpr Vec2 kTextSize = kPlateSize - Vec2(52, 40);
constexpr float kFontUnitsPerPixel = 7;
constexpr float kPortraitSize = 84;
constexpr float kPortraitOverlap = 6;  // hidden behind the plate's rim
constexpr Vec2 kBoxSize = kPlateSize + Vec2(0, kPortraitSize - kPortraitOverlap);

// Around the control that is pointed at; below it is the hand, and above it often the heading that names it.
constexpr Vec2 kRoomAbove{0, 40};
constexpr Vec2 kRoomBelow{0, 50};

// Moves its object up or down from its parent's place just far enough to leave the spotlight free. It then
// stays there, so as not to hide what the last tap did, until it is in the way again or the parent moves.
class StepAside : public Component {
public:
    StepAside(SceneObject& spotlight, SceneObject& screen) : spotlight(spotlight), screen(screen) {}

private:
    void LateUpdate() override {
        if (!spotlight->IsShown()) return;
        const Box lit = BoxIn(*spotlight, *screen);
        const Box rest = BoxIn(*Object().Parent(), *screen);
        if (rest == lastRest && !BoxIn(Object(), *screen).Overlaps(lit)) return;
        lastRest = rest;
        Object().localPosition.y = WayOut(rest, {lit.min - kRoomBelow, lit.max + kRoomAbove});
    }

    float WayOut(const Box& rest, const Box& kept) const {
        if (!rest.Overlaps(kept)) return 0;
        const float up = kept.max.y - rest.min.y;
        return rest.max.y + up <= screen->Rect().max.y ? up : kept.min.y - rest.max.y;
    }

    Ref<SceneObject> spotlight;
    Ref<SceneObject> screen;
    Box lastRest;
};

}  // namespace

void BuildInstructionBox(const HomeScene& scene, SceneObject& spotlight) {
    SceneObject& place = Hidden(
        Group(scene.popups, "tutorialMessage", {{0, kBottomMargin + kBoxSize.y / 2}, kBoxSize, kBottom}));
    place.layer = layer::kTutorial;
    scene.game.tutorialMessage = place;

    SceneObject& box = Screen(place, "InstructionBox");
    box.Add<StepAside>(spotlight, scene.popups);
    Picture(box, "portraits/speaker_4", {{0, -kPortraitSize / 2}, Vec2(kPortraitSize), kTop});
    SceneObject& plate =
        Plate(box, Surface::Parchment, {{0, kPlateSize.y / 2}, kPlateSize, kBottom}).Object();

    const TextLook look{.size = 23, .color = kInk, .align = Align::Left, .wraps = true, .outlined = false};
    scene.game.tutorialText = FineLabel(plate, {{0, 2}, kTextSize}, look, kFontUnitsPerPixel);
}
