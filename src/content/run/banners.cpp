// What is announced across the board: a new floor, and the hero's revival.
#include "board/game_manager.h"
#include "content/kit/idle_motion.h"
#include "content/kit/widgets.h"
#include "content/run/run.h"
#include "screens/frames/relive_sign.h"
#include "screens/ui_manager.h"

namespace {

constexpr Tr kRevived{"复活！", "復活！", "Revived!"};

// It lets presses through. Returns its text.
Text& Ribbon(SceneObject& parent, Vec2 size, const kit::Wording& wording) {
    Image& ribbon = kit::Plate(parent, kit::Surface::Ribbon, {.size = size});
    ribbon.blocksPointer = false;
    const kit::Place band{{0, size.y * 0.11f}, {size.x - 110, size.y * 0.62f}};
    return kit::Label(ribbon.Object(), wording, band, {.size = size.y * 0.45f});
}

// The stairs in rays of light. The hero, who may stand anywhere behind them, is all but shaded out.
void BuildFloorBanner(const HomeScene& scene) {
    SceneObject& root = kit::Hidden(kit::Screen(scene.gamingUI, "levelUpPanel", layer::kInterface + 1));
    Image& shade = kit::Picture(root, "ui/pill_white", {{0, BoardLift()}, Vec2(472)});
    shade.border = Vec2(18);
    shade.color = kit::kInk.WithAlpha(0.92f);

    SceneObject& banner = kit::Group(root, "Banner", {{0, BoardLift() - 58}});
    kit::RiseIn(banner);
    constexpr Vec2 kEmblem{0, 100};
    kit::Picture(banner, "ui/rays", {kEmblem, Vec2(370)}).color = kit::kPaleGold;
    kit::Bob(kit::Picture(banner, "items/stairs", {kEmblem, Vec2(156)}).Object());
    scene.game.levelUpText = Ribbon(banner, {400, 80}, {});
    scene.game.levelUpPanel = root;
}

// Small, between the floor line and the board, because play goes on at once.
void BuildRevivalBanner(const HomeScene& scene) {
    SceneObject& root = kit::Hidden(kit::Screen(scene.gamingUI, "reliveSign", layer::kInterface + 1));
    root.Add<ReliveSign>();
    SceneObject& banner = kit::Group(root, "Banner", {{0, BoardLift() + 278}});
    kit::RiseIn(banner);
    Ribbon(banner, {330, 62}, kRevived).Object().localPosition.x += 28;
    kit::Bob(kit::Picture(banner, "signs/revive", {{-82, 10}, Vec2(78)}).Object());
    scene.ui.reliveSign = root;
}

}  // namespace

void BuildRunBanners(const HomeScene& scene) {
    BuildFloorBanner(scene);
    BuildRevivalBanner(scene);
}
