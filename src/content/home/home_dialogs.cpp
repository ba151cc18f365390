/*
 * Builds three popups of the home screen: the warning before a boss, the question where to resume
 * the endless mode, and the reward. Each starts hidden on the layer just below the purses and is
 * filled from top to bottom through a Dialog. The builders set up layout and references; the texts
 * left empty here and the moment of showing are up to the managers and components that receive
 * them.
 */
#include "board/game_manager.h"
#include "content/home/home.h"
#include "content/home_scene.h"
#include "content/kit/dialog.h"
#include "content/kit/idle_motion.h"
#include "content/kit/live.h"
#include "screens/results/level99_jump.h"
#include "screens/rewards/get_money_in_main_ui.h"
#include "screens/ui_manager.h"
#include "screens/widgets/warning_ui.h"

namespace {

constexpr Tr kBossAhead{"强敌当前", "強敵當前", "Boss ahead"};
constexpr Tr kBossAdvice{"本关有终极敌人，\n建议升级你的角色之后挑战。",
                         "本關有終極敵人，\n建議升級你的角色之後挑戰。",
                         "A boss guards the last floor.\nIt is wise to upgrade your hero first."};
constexpr Tr kUpgrade{"去升级", "去升級", "Upgrade"};
constexpr Tr kReady{"准备好了", "準備好了", "I'm ready"};

constexpr Tr kFromFloor{"从第{0}层开始", "從第{0}層開始", "From floor {0}"};

constexpr Tr kReward{"奖励", "獎勵", "Reward"};
constexpr Tr kCollect{"领取", "領取", "Collect"};

SceneObject& Popup(const HomeScene& scene, std::string name) {
    return kit::Hidden(kit::Screen(scene.popups, std::move(name), kBelowPursesLayer));
}

void BuildBossWarning(const HomeScene& scene) {
    UIManager& ui = scene.ui;
    ui.warning = Popup(scene, "warning");
    kit::Dialog dialog(*ui.warning, kBossAhead);
    kit::Bob(dialog.Illustration("bosses/crab", 150).Object(), 0.04f);
    dialog.Paragraph(kBossAdvice, 2, {.size = 21});
    auto buttons = dialog.ButtonRow();
    buttons.Add("UpgradeButton", kUpgrade, kit::Buy, "icons/arrow_up")
        .onClick.Add(Bind(ui, &UIManager::Warning_GotoImprove));
    buttons.Add("ReadyButton", kReady, kit::Primary).onClick.Add(Bind(ui, &UIManager::Warning_GameStart));
    // The cross gets no handler here; WarningUI is given the button itself.
    ui.warning->Add<WarningUI>().CloseButton = dialog.CloseButton();
}

void BuildResumeQuestion(const HomeScene& scene) {
    scene.ui.level99Jump = Popup(scene, "level99Jump");
    auto& question = scene.ui.level99Jump->Add<Level99Jump>();
    kit::Dialog dialog(*scene.ui.level99Jump, Key("无尽模式"), kit::Dialog::kWide);
    dialog.Illustration("items/stairs", 112);
    question.messageText = dialog.Paragraph("", 3, {.size = 23});
    auto buttons = dialog.ButtonRow();
    // The cancel button is a real choice, to begin again at floor 1, and its wording never
    // changes. The dialog has no cross, so these two buttons are its answers.
    question.cancelButton = buttons.Add("StartOverButton", kFromFloor.Format(1), kit::Plain);
    question.comfirmButton = buttons.Add("ResumeButton", "", kit::Primary);
    // The checkpoint is unknown at build time and moves on later, so the label is written at each
    // showing: a checkpoint of 20 gives "From floor 20". comfirmButton must be set before this
    // line, which dereferences it.
    kit::WhenShown(*scene.ui.level99Jump, [label = Ref(kit::LabelOf(*question.comfirmButton))] {
        label->SetText(kFromFloor.Format(GameManager::instance->Checkpoint()));
    });
}

void BuildRewardPopup(const HomeScene& scene) {
    // The manager lives under gameScripts, apart from its popup, so hiding the popup does not
    // switch the manager off.
    auto& reward = scene.gameScripts.AddChild("GetMoneyInMainUI").Add<GetMoneyInMainUI>();
    reward.ShowReward = Popup(scene, "ShowReward");
    kit::Dialog dialog(*reward.ShowReward, kReward);
    dialog.Showpiece("items/chest_open");
    reward.moneyText = dialog.Paragraph("", 1, {.size = 26, .color = kit::kPaleGold});

    auto buttons = dialog.ButtonRow();
    Button& doubled = buttons.Add("DoubleButton", Key("双倍"), kit::Video);
    doubled.onClick.Add(Bind(reward, &GetMoneyInMainUI::Double_AD));
    // The object is handed over, not the button, so that it can be hidden as a whole. The row then
    // lays out the active buttons alone, and Collect moves to the middle.
    reward.DoubleMoneyButton = doubled.Object();
    buttons.Add("CollectButton", kCollect, kit::Primary)
        .onClick.Add(Bind(reward, &GetMoneyInMainUI::Comfirm));
}

}  // namespace

void BuildHomeDialogs(const HomeScene& scene) {
    BuildBossWarning(scene);
    BuildResumeQuestion(scene);
    BuildRewardPopup(scene);
}
