// The two panels that the player opens during a run: its settings, and what a card or a skill does.
#include "board/game_manager.h"
#include "board/music_manager.h"
#include "content/kit/dialog.h"
#include "content/kit/live.h"
#include "content/kit/phrases.h"
#include "content/run/run.h"
#include "screens/run/show_card_message.h"
#include "screens/ui_manager.h"

namespace {

constexpr Tr kPaused{"暂停", "暫停", "Paused"};
constexpr Tr kMusic{"音乐", "音樂", "Music"};
constexpr Tr kSound{"音效", "音效", "Sound"};
constexpr Tr kResume{"继续游戏", "繼續遊戲", "Resume"};
constexpr Tr kRestart{"重新开始", "重新開始", "Restart"};
constexpr Tr kHome{"返回主页", "返回主頁", "Home"};
constexpr Tr kForfeit{"重新开始或返回主页会失去本局的金币。", "重新開始或返回主頁會失去本局的金幣。",
                      "Restart and Home forfeit this run's coins."};
constexpr Tr kHint{"长按卡牌或技能可查看说明。", "長按卡牌或技能可查看說明。",
                   "Hold a card or a skill to read what it does."};
constexpr Tr kUndescribed{"见过它的人都没能留下记载。", "見過牠的人都沒能留下記載。",
                          "Nobody who has met this one came back to describe it."};

// For the forfeit warning under the Restart and Home buttons.
constexpr kit::TextLook kSmallPrint{.size = 16, .color = kit::kSteel};
constexpr kit::TextLook kHandwriting{.size = 21, .color = kit::kInk, .wraps = true, .outlined = false};

// The button's icon is crossed out while the switch is off.
void MakeSwitch(Button& button, int MusicManager::*state, void (MusicManager::*toggle)()) {
    // The icon is taken to be the last image found under the face. It must be looked up before the
    // cross is added, since the cross is an image under the face too.
    SceneObject& icon = button.face->FindAll<Image>(true).back()->Object();
    SceneObject& sign = kit::Picture(icon, "icons/off", {.size = icon.size * 1.15f}).Object();
    // The member pointers let one function serve both music and sound. The state is read from the
    // manager whenever the condition is evaluated, so the cross and the grey follow the setting
    // itself and not the clicks on this button.
    const auto isOff = [state] { return *MusicManager::instance.*state == MusicManager::kOff; };
    kit::ShowWhile(sign, isOff);
    kit::GreyWhile(button, isOff);
    // The click only asks the manager to toggle; the look is left to the conditions above.
    button.onClick.Add([toggle] { (*MusicManager::instance.*toggle)(); });
}

// Needs the UI manager for its handlers, while the two switches and the warning reach their
// managers through the global instances when they are used.
void BuildSettings(SceneObject& root, UIManager& ui) {
    kit::Dialog dialog(root, kPaused);
    dialog.Paragraph(kHint, 1, {.size = 18, .color = kit::kPaleGold});

    kit::ButtonRow switches = dialog.ButtonRow();
    MakeSwitch(switches.Add("MusicSwitch", kMusic, kit::Neutral, "icons/music"), &MusicManager::musicState,
               &MusicManager::ChangeMusicState);
    MakeSwitch(switches.Add("SoundSwitch", kSound, kit::Neutral, "icons/sound"), &MusicManager::effectState,
               &MusicManager::ChangeEffectState);

    kit::ButtonRow ways = dialog.ButtonRow();
    ways.Add("Restart", kRestart, kit::Plain, "icons/restart").onClick.Add(Bind(ui, &UIManager::GameRestart));
    ways.Add("Home", kHome, kit::Plain, "icons/home").onClick.Add(Bind(ui, &UIManager::ExitGame));
    // The endless mode's gems are safe from the moment they are picked up.
    kit::ShowWhile(dialog.Paragraph(kForfeit, 1, kSmallPrint).Object(),
                   [] { return !GameManager::instance->IsEndless(); });

    // The Resume button and the dialog's close button share this handler, so both ways out leave
    // the pause in the same manner.
    const auto resume = Bind(ui, &UIManager::ChooseSetting_GameUI_Exit);
    dialog.ButtonRow().Add("Resume", kResume, kit::Primary, "icons/play").onClick.Add(resume);
    dialog.CloseButton().onClick.Add(resume);
}

// The component is added first because the dialog's title and the message label are stored in its
// fields, and the Close button is bound to it.
void BuildCardInformation(SceneObject& root) {
    auto& panel = root.Add<ShowCardMessage>();
    kit::Dialog dialog(root, " ");
    panel.cardNameText = dialog.Title();

    SceneObject& row = dialog.Row(170);
    SceneObject& page = kit::Plate(row, kit::Surface::Parchment, {.size = row.size}).Object();
    const kit::Place writing{.size = row.size - Vec2(48, 32)};
    panel.cardMessageText = kit::Label(page, {}, writing, kHandwriting);
    // The card table has no words for a creature or two, and an empty page would look broken.
    kit::ShowWhile(kit::Label(page, kUndescribed, writing, kHandwriting).Object(),
                   [message = panel.cardMessageText] { return message->GetText().empty(); });
    dialog.ButtonRow()
        .Add("Close", kit::kGotIt, kit::Primary)
        .onClick.Add(Bind(panel, &ShowCardMessage::ClosePanel));
}

}  // namespace

// Each panel is stored in the UI manager before it is filled, because the builder gets its root by
// dereferencing that field. Both start hidden.
void BuildRunPanels(const HomeScene& scene) {
    UIManager& ui = scene.ui;
    ui.showCardMessagePanel = kit::Hidden(kit::Screen(scene.popups, "showCardMessagePanel"));
    BuildCardInformation(*ui.showCardMessagePanel);
    ui.settingUI_GameUI = kit::Hidden(kit::Screen(scene.popups, "settingUI_GameUI"));
    BuildSettings(*ui.settingUI_GameUI, ui);
}
