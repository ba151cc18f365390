// What is announced across the board: a new floor, and the hero's revival.
#include "board/game_manager.h"
#include "content/kit/idle_motion.h"
#include "content/kit/widgets.h"
#include "content/run/run.h"
#include "screens/frames/relive_sign.h"
#include "screens/ui_manager.h"

namespace {

constexpr Tr kRevived{"复活！", "復活！", "Revived!"};

// An emblem in rays of light over a ribbon. It lets presses through. Returns the ribbon's text.
Text& Banner(SceneObject& root, Vec2 at, Sprite emblem, const kit::Wording& wording) {
    SceneObject& banner = kit::Group(root, "Banner", {at});
    kit::RiseIn(banner);
    constexpr Vec2 kEmblem{0, 86};
    Image& rays = kit::Picture(banner, "ui/rays", {kEmblem, Vec2(300)});
    rays.color = kit::kPaleGold;
    kit::Glow(rays.Object(), 0.6f);
    kit::Bob(kit::Picture(banner, emblem, {kEmblem, Vec2(132)}).Object());

    Image& ribbon = kit::Plate(banner, kit::Surface::Ribbon, {.size = {400, 80}});
    ribbon.blocksPointer = false;
    return kit::Label(ribbon.Object(), wording, {{0, 9}, {290, 50}}, {.size = 36});
}

}  // namespace

void BuildRunBanners(const HomeScene& scene) {
    SceneObject& floor = kit::Hidden(kit::Screen(scene.gamingUI, "levelUpPanel", layer::kInterface + 1));
    kit::Shade(floor, 0.45f).blocksPointer = false;
    scene.game.levelUpPanel = floor;
    scene.game.levelUpText = Banner(floor, {0, BoardLift() - 44}, "items/stairs", {});

    SceneObject& revival = kit::Hidden(kit::Screen(scene.gamingUI, "reliveSign", layer::kInterface + 1));
    revival.Add<ReliveSign>();
    // Small and above the board, where play goes on at once.
    SceneObject& above = kit::Group(revival, "Above", {{0, BoardLift() + 268}});
    above.localScale = {0.7f, 0.7f, 1};
    Banner(above, Vec2(0), "signs/revive", kRevived);
    scene.ui.reliveSign = revival;
}
