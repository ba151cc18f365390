// The top of the run's screen: the pause button, the stage with its floors, and the run's purse.
#include "board/effects/coin_fly.h"
#include "board/game_manager.h"
#include "content/kit/live.h"
#include "content/kit/widgets.h"
#include "content/run/run.h"
#include "screens/ui_manager.h"

namespace {

constexpr float kRow = -45;
constexpr Color kEndlessPurple = Color::Hex(0x9a63d6);

// The tutorial cannot be left or restarted, and a resumed run begins with its picks.
bool CanPause() {
    const GameManager& game = *GameManager::instance;
    return game.IsRunUnderWay() && !game.isInTutorial && !game.ismoving.IsHeldBy(InputLock::Start);
}

// Floors without an end would leave the bar empty for ever.
void AddEndlessFill(SceneObject& floors) {
    Slider& endless = kit::Bar(floors, {.size = floors.size}, kEndlessPurple);
    endless.SetValue(1);
    kit::Picture(endless.Object(), "icons/infinity", {{-24, 0}, Vec2(32), kit::kRight});
    kit::ShowWhile(endless.Object(), [] { return GameManager::instance->IsEndless(); });
}

void BuildStageLines(SceneObject& bar, GameManager& game) {
    game.lvText = kit::Label(bar, {}, {{0, kRow}, {200, 46}, kit::kTop}, {.size = 32});
    Slider& floors = kit::Bar(bar, {{14, -92}, {170, 30}, kit::kTop});
    game.levelSlider = floors;
    kit::Picture(floors.Object(), "icons/stairs", {{-19, 1}, Vec2(36), kit::kLeft});
    AddEndlessFill(floors.Object());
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

void BuildTopBar(const HomeScene& scene) {
    SceneObject& bar = kit::Screen(scene.gamingUI, "TopBar");
    Button& pause = kit::IconButton(bar, "PauseButton", "icons/pause", kit::Neutral,
                                    {{47, kRow}, {58, 60}, kit::kTopLeft});
    pause.onClick.Add(Bind(scene.ui, &UIManager::ChooseSetting_GameUI));
    kit::ShowWhile(pause.Object(), CanPause);
    BuildStageLines(bar, scene.game);
    BuildPurse(bar, scene.game);
}
