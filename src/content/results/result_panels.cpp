/*
 * Builds the hidden panels that end a run: defeat, a cleared stage, the final victory and the end
 * of the endless mode. The helpers at the top make the strips for coins and progress and return
 * references to their changing parts. The builders store these references in UIManager or
 * GameManager, through which the rest of the program fills and shows the panels. Texts that depend
 * on the current state are read at the moment a panel appears, so those values must be settled
 * before it is shown.
 */
#include <array>

#include "board/game_manager.h"
#include "content/home/hero_looks.h"
#include "content/home_scene.h"
#include "content/kit/dialog.h"
#include "content/kit/idle_motion.h"
#include "content/kit/live.h"
#include "content/kit/phrases.h"
#include "content/results/results.h"
#include "progression/floor_reward_manager.h"
#include "screens/results/level99_gameover.h"
#include "screens/ui_manager.h"

namespace {

constexpr int kResultLayer = layer::kPopups + 60;

constexpr Tr kStageWon{"挑战成功", "挑戰成功", "Level cleared!"};
constexpr Tr kHome{"主页", "主頁", "Home"};
constexpr Tr kUpgrade{"升级", "升級", "Upgrade"};
constexpr Tr kRetry{"重来", "重來", "Retry"};
constexpr Tr kReplay{"重玩", "重玩", "Replay"};
constexpr Tr kNext{"下一关", "下一關", "Next"};
constexpr Tr kCollect{"领取 {0}", "領取 {0}", "Collect {0}"};
constexpr Tr kRewardRule{"每{0}层一份奖励", "每{0}層一份獎勵", "A gift every {0} floors"};
constexpr Tr kVictory{"恶魔王被打倒了！", "惡魔王被打倒了！", "The Demon King has fallen!"};
constexpr Tr kThanks{"大陆重归和平。感谢游玩！", "大陸重歸和平。感謝遊玩！",
                     "Peace returns to the land.\nThank you for playing!"};

// A strip of a result panel, with an icon at its left end and room for a button at its right.
constexpr float kStripHeight = 78;
constexpr float kStripInset = 82;
constexpr kit::Place kStripButton{{-96, 0}, {176, 56}, kit::kRight};

// The strip is a row of the dialog, so strips stack in the order in which they are added. The icon
// is centred in the inset, 41 units from the left edge.
SceneObject& Strip(kit::Dialog& dialog, Sprite icon) {
    SceneObject& strip = dialog.Row(kStripHeight);
    kit::Plate(strip, kit::Surface::Inset, {.size = strip.size});
    kit::Picture(strip, icon, {{kStripInset / 2, 0}, Vec2(56), kit::kLeft});
    return strip;
}

// References to the two parts that the caller has to store; the scene objects themselves belong to
// the strip.
struct CoinStrip {
    Text& amount;
    SceneObject& tripleButton;
};

CoinStrip AddCoins(kit::Dialog& dialog, std::function<void()> watchAd) {
    SceneObject& strip = Strip(dialog, "icons/coin");
    Button& triple = kit::TextButton(strip, "TripleButton", Key("三倍金币"), kit::Video, kStripButton);
    triple.onClick.Add(std::move(watchAd));
    const kit::TextLook look{.size = 40, .color = kit::kPaleGold, .align = Align::Left};
    // Places count from the centre, so the offset of 95 is half the width of 190: the amount
    // starts at 82, right at the inset.
    return {kit::Label(strip, "", {{kStripInset + 95, 0}, {190, 56}, kit::kLeft}, look), triple.Object()};
}

struct Progress {
    Text& line;
    Slider& bar;
};

Progress AddProgress(SceneObject& strip, float width, Color color) {
    // This turns the left edge into a centre. A width of 190 gives 82 + 95 = 177, so the line and
    // the bar run from 82 to 272 and leave the right end to a button.
    const float x = kStripInset + width / 2;
    return {kit::Label(strip, "", {{x, 16}, {width, 28}, kit::kLeft}, {.size = 20, .align = Align::Left}),
            kit::Bar(strip, {{x, -15}, {width, 26}, kit::kLeft}, color)};
}

// The claim button covers the prize until that is taken.
Progress AddFloorReward(kit::Dialog& dialog, UIManager& ui) {
    // Used by both the defeat and the victory panel. The prize and the claim button share the
    // right end of the strip; the button starts hidden.
    SceneObject& strip = Strip(dialog, "icons/gift");
    kit::AddPurse(strip, "Prize", "icons/coin", {{-90, 0}, {124, 40}, kit::kRight})
        .amount.SetText(Format("+{0}", FloorRewardManager::kRewardCoins));

    const std::string collect = kCollect.Format(FloorRewardManager::kRewardCoins);
    Button& claim = kit::Hidden(kit::TextButton(strip, "ClaimButton", collect, kit::Primary, kStripButton));
    // The manager is looked up at the click, so it need not exist yet when the panel is built.
    claim.onClick.Add([] { FloorRewardManager::instace->ClearFloorReward(); });
    // Buttons and signs are appended in step, one of each per panel. The defeat panel is built
    // first, so index 0 belongs to it and index 1 to the victory panel in both lists.
    ui.floorRewardButton.emplace_back(claim.Object());

    SceneObject& sign = kit::Picture(strip, "icons/alert", {{66, 22}, Vec2(28), kit::kLeft}).Object();
    kit::Bob(sign, 0.15f, 0.6f);
    ui.levelRewardSign.emplace_back(kit::Hidden(sign));
    const Progress progress = AddProgress(strip, 190, kit::kBlue);
    Text& rule = kit::Label(progress.bar.Object(), "", {.size = {176, 20}}, {.size = 15});
    // The goal can differ from one showing to the next, so the rule is written whenever the strip
    // appears.
    kit::WhenShown(strip, [rule = Ref(rule)] {
        rule->SetText(kRewardRule.Format(FloorRewardManager::instace->GetFloorRewardGoal()));
    });
    return progress;
}

SceneObject& Panel(const HomeScene& scene, std::string name) {
    return kit::Hidden(kit::Screen(scene.popups, std::move(name), kResultLayer));
}

void BuildGameOver(const HomeScene& scene) {
    UIManager& ui = scene.ui;
    ui.gameOverUI = Panel(scene, "gameOverUI");
    kit::Dialog dialog(*ui.gameOverUI, Key("游戏结束"), kit::Dialog::kWide);
    SceneObject& skull = dialog.Illustration("icons/skull", 112).Object();
    ui.gameOverUIBoss = kit::Picture(skull, "signs/boss", {{0, 0}, Vec2(48), kit::kTopRight}).Object();

    // This strip has no button, so its bar may take 362 units and reach from 82 to 444.
    const Progress stage = AddProgress(Strip(dialog, "icons/stairs"), 362, kit::kGreen);
    ui.gameoverLevelText = stage.line;
    ui.gameoverSlider = stage.bar;
    const CoinStrip coins = AddCoins(dialog, Bind(scene.game, &GameManager::AD_DoubleMoney_GameOver));
    ui.gameoverMoneyText = coins.amount;
    ui.doubleMoneyButton = coins.tripleButton;
    const Progress floors = AddFloorReward(dialog, ui);
    ui.gameoverFloorText = floors.line;
    ui.gameoverFloorSlider = floors.bar;

    auto buttons = dialog.ButtonRow();
    buttons.Add("HomeButton", kHome, kit::Plain).onClick.Add(Bind(ui, &UIManager::ExitGame));
    buttons.Add("UpgradeButton", kUpgrade, kit::Buy).onClick.Add(Bind(ui, &UIManager::GotoImprove));
    buttons.Add("RestartButton", kRetry, kit::Primary).onClick.Add(Bind(ui, &UIManager::GameRestart));
}

void BuildStageWon(const HomeScene& scene) {
    UIManager& ui = scene.ui;
    ui.gameWinUI = Panel(scene, "gameWinUI");
    kit::Dialog dialog(*ui.gameWinUI, kStageWon, kit::Dialog::kWide);
    dialog.Showpiece("icons/trophy");

    // The coin strip is the same as after a defeat, but with its own handler and its own fields,
    // so the two panels can be switched independently.
    const CoinStrip coins = AddCoins(dialog, Bind(scene.game, &GameManager::AD_DoubleMoney_GameWin));
    ui.gameWinMoneyText = coins.amount;
    ui.doubleMoneyButton_Win = coins.tripleButton;
    const Progress floors = AddFloorReward(dialog, ui);
    ui.gameWinFloorText = floors.line;
    ui.gameWinFloorSlider = floors.bar;

    auto buttons = dialog.ButtonRow();
    buttons.Add("HomeButton", kHome, kit::Plain).onClick.Add(Bind(ui, &UIManager::ExitGame));
    buttons.Add("RestartButton", kReplay, kit::Neutral).onClick.Add(Bind(ui, &UIManager::GameRestart));
    buttons.Add("NextButton", kNext, kit::Primary).onClick.Add(Bind(ui, &UIManager::NextLevel));
}

// It lies over the last stage's result, which its button uncovers.
void BuildFinal(const HomeScene& scene) {
    SceneObject& screen = Panel(scene, "finalUI");
    const Sprite scenery = kit::Backdrop(screen, "scenery/victory").sprite;
    // The sprite is taken from the backdrop just made, so both places use the same scenery. The
    // one under gamingUI is shown during the last level only.
    kit::ShowWhile(kit::UpcomingBackdrop(scene.gamingUI, scenery),
                   [] { return GameManager::instance->level == GameManager::kLastLevel; });
    kit::Label(screen, kVictory, {{0, 330}, {490, 70}}, {.size = 44, .color = kit::kPaleGold});

    SceneObject& panel =
        kit::Plate(screen, kit::Surface::Panel, {{0, 112}, {516, 200}, kit::kBottom}).Object();
    constexpr std::array kParty{kAssassinLook, kWarriorLook, kFireLook, kPharmacistLook};
    for (int i = 0; i < std::ssize(kParty); ++i) {
        const auto place = static_cast<float>(i);
        Image& hero =
            kit::Picture(panel, kParty[i].Figure(), {{-174 + 116 * place, 48}, Vec2(120), kit::kTop});
        // The last argument rises by a half from hero to hero: 0, 0.5, 1 and 1.5.
        kit::Bob(hero.Object(), 0.12f, 0.7f, place / 2);
    }
    kit::Label(panel, kThanks, {{0, 38}, {460, 68}}, {.size = 23, .wraps = true});
    kit::TextButton(panel, "ContinueButton", kit::kContinue, kit::Primary, {{0, -44}, {260, 64}})
        .onClick.Add(Bind(screen, &SceneObject::Hide));
    scene.ui.finalUI = screen;
}

void BuildEndlessGameOver(const HomeScene& scene) {
    constexpr float kShadeOverhang = 200;  // the panel's object slides in from below, shade and all
    SceneObject& root = Panel(scene, "gameoverUI_Level99");
    kit::Dialog dialog(root, Key("游戏结束"));
    // The dialog makes this shade, so it must be constructed first. The negative margin lets the
    // shade reach 200 units past the root on each side; otherwise a bare strip would show while
    // the panel slides in.
    root.FindChild("BlackBase")->Stretch(Vec2(-kShadeOverhang));
    dialog.Showpiece("icons/gem");
    Text& gems = dialog.Paragraph("", 1, {.size = 40, .color = kit::kPaleGold});
    // The sum is read when the panel appears, so moneyInLevel must still hold this run's gems at
    // that time.
    kit::WhenShown(
        root, [gems = Ref(gems)] { gems->SetText(Format("+{0}", GameManager::instance->moneyInLevel)); });

    auto& panel = root.Add<Level99_Gameover>();
    panel.messageText = dialog.Paragraph("", 1, {.size = 19, .color = kit::kSteel});
    panel.closeButton = dialog.ButtonRow().Add("HomeButton", kHome, kit::Primary, "icons/home");
    scene.game.gameoverUI_Level99 = root;
}

}  // namespace

// The final screen shares its layer with the stage results, so it is built after them in order to
// lie on top. Swapping the first two calls would also swap their indices in floorRewardButton and
// levelRewardSign.
void BuildResultPanels(const HomeScene& scene) {
    BuildGameOver(scene);
    BuildStageWon(scene);
    BuildFinal(scene);
    BuildEndlessGameOver(scene);
}
