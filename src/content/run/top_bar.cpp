// The top of the run's screen: the pause button, the stage with its floors, and the run's purse.
#include "board/effects/coin_fly.h"
#include "board/game_manager.h"
#include "content/kit/widgets.h"
#include "content/run/run.h"
#include "screens/run/run_display.h"
#include "screens/ui_manager.h"

namespace {

constexpr float kRow = -45;

void BuildStageLines(SceneObject& bar, GameManager& game) {
    game.lvText = kit::Label(bar, {}, {{0, kRow}, {200, 46}, kit::kTop}, {.size = 32});
    Slider& floors = kit::Bar(bar, {{0, -92}, {190, 30}, kit::kTop});
    game.levelSlider = floors;
    kit::Picture(floors.Object(), "icons/stairs", {{-2, 1}, Vec2(40), kit::kLeft});
    game.floorText = kit::Label(floors.Object(), {}, {.size = {130, 26}}, {.size = 19});
}

// The endless mode swaps the coin for a gem. Flying coins head for whichever is shown.
void BuildPurse(SceneObject& bar, GameManager& game) {
    const kit::Purse purse =
        kit::AddPurse(bar, "RunPurse", "icons/coin", {{-82, kRow}, {132, 46}, kit::kTopRight});
    SceneObject& coin = purse.icon.Object();
    const kit::Place place{Vec2(coin.localPosition), coin.size, coin.anchorMin};
    SceneObject& gem = kit::Hidden(kit::Picture(purse.object, "icons/gem", place).Object());
    coin.tag = gem.tag = kCoinPosTag;
    game.coinImage = coin;
    game.coinImage_Level99 = gem;
    game.moneyInLevelText = purse.amount;
}

}  // namespace

void BuildTopBar(const HomeScene& scene, RunDisplay& display) {
    SceneObject& bar = kit::Screen(scene.gamingUI, "TopBar");
    Button& pause = kit::IconButton(bar, "PauseButton", "icons/pause", kit::Neutral,
                                    {{47, kRow}, {58, 60}, kit::kTopLeft});
    pause.onClick.Add(Bind(scene.ui, &UIManager::ChooseSetting_GameUI));
    display.pauseButton = pause.Object();
    BuildStageLines(bar, scene.game);
    BuildPurse(bar, scene.game);
}
