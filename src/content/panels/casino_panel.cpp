/*
 * Lays out a betting table and its two result popups, and wires them to a Casino component that
 * holds the rules. Three stake rows each bind a lowering and a raising method and give Casino the
 * text between the buttons to write to. The win and loss popups come from one function fed with an
 * Outcome, start hidden, and are handed to Casino as objects. No bet is counted here; this code
 * only connects.
 */
#include "content/panels/panels.h"

#include "board/panels/casino.h"
#include "content/kit/dialog.h"

namespace {

constexpr Tr kTitle{"赌场", "賭場", "Casino"};
constexpr Tr kRules{"抛一次硬币：赢了赌注翻倍，输了全部失去。", "拋一次硬幣：贏了賭注翻倍，輸了全部失去。",
                    "One toss of a coin. Win and your stake is doubled; lose and it is gone."};
constexpr Tr kMoney{"钱袋", "錢袋", "Purse"};
constexpr Tr kWeapon{"武器", "武器", "Weapon"};
constexpr Tr kHealth{"生命", "生命", "Health"};
constexpr Tr kClear{"清空赌注", "清空賭注", "Clear stakes"};
constexpr Tr kToss{"抛硬币", "拋硬幣", "Toss!"};

// What differs between winning and losing. The name serves twice: "Win" names the button, and with
// "UI" added, the popup's root.
struct Outcome {
    const char* name;
    const char* picture;
    Tr title;
    Tr message;
    Tr button;
    kit::ButtonStyle style;
    // A pointer to a member, bound to the Casino of the panel when the button is made, so that the
    // outcomes themselves can be constants.
    void (Casino::*settle)();
};

constexpr Outcome kWin{.name = "Win",
                       .picture = "icons/trophy",
                       .title = {"你赢了！", "你贏了！", "You win!"},
                       .message = {"好运站在你这边。", "好運站在你這邊。", "Luck is on your side."},
                       .button = {"领取", "領取", "Collect"},
                       .style = kit::Primary,
                       .settle = &Casino::Win};
constexpr Outcome kLoss{.name = "Lose",
                        .picture = "icons/skull",
                        .title = {"你输了", "你輸了", "You lose"},
                        .message = {"赌注归庄家所有。", "賭注歸莊家所有。", "The house takes your stake."},
                        .button = {"认输", "認輸", "Pay up"},
                        .style = kit::Danger,
                        .settle = &Casino::Lose};

// Built while the panel is, unlike the constant outcomes, because the icon for money comes from a
// call to RunCurrency().
struct Stake {
    const char* name;
    Sprite icon;
    Tr label;
    void (Casino::*lower)();
    void (Casino::*raise)();
};

// Returns the line between the two buttons.
Text& AddStake(kit::Dialog& dialog, Casino& casino, const Stake& stake) {
    constexpr Vec2 kButtonSize{52, 54};
    SceneObject& row = dialog.Row(76, stake.name);
    // The plate goes in first, as the ground for the icon, label and buttons that follow.
    kit::Plate(row, kit::Surface::Row, {.size = row.size});
    kit::Picture(row, stake.icon, {{40, 0}, Vec2(50), kit::kLeft});
    kit::Label(row, stake.label, {{132, 0}, {116, 32}, kit::kLeft}, {.align = Align::Left});

    // Measured from the row's right edge, this button covers -252 to -200, the well -194 to -72
    // and the raising button -66 to -14. That leaves 6 pixels between neighbours, so a change to
    // one width means moving the others.
    kit::IconButton(row, "Less", "icons/minus", kit::Neutral, {{-226, 0}, kButtonSize, kit::kRight})
        .onClick.Add(Bind(casino, stake.lower));
    kit::IconButton(row, "More", "icons/plus", kit::Neutral, {{-40, 0}, kButtonSize, kit::kRight})
        .onClick.Add(Bind(casino, stake.raise));
    SceneObject& well = kit::Plate(row, kit::Surface::Pill, {{-133, 0}, {122, 44}, kit::kRight}).Object();
    // The label starts out empty; its text is the one that AddStake returns.
    return kit::Label(well, {}, {.size = {106, 36}}, {.size = 24, .color = kit::kPaleGold});
}

// It lies over the table and takes all input.
SceneObject& AddOutcome(SceneObject& canvas, Casino& casino, const Outcome& outcome) {
    // A child of the canvas and not of the table, so the popup can be shown and hidden
    // independently of it.
    SceneObject& root = canvas.AddChild(std::string(outcome.name) + "UI");
    kit::Dialog dialog(root, outcome.title, 400);
    dialog.Illustration(outcome.picture);
    dialog.Paragraph(outcome.message, 1);
    dialog.ButtonRow()
        .Add(outcome.name, outcome.button, outcome.style)
        .onClick.Add(Bind(casino, outcome.settle));
    // Hidden only after everything is in place, so the caller gets a finished popup that is not
    // yet seen.
    return kit::Hidden(root);
}

}  // namespace

void BuildCasinoPanel(SceneObject& root) {
    // Comes before the layout because every button below is bound to this component.
    auto& casino = root.Add<Casino>();
    SceneObject& canvas = RunPanelCanvas(root);
    kit::Dialog dialog(canvas.AddChild("Table"), kTitle, kit::Dialog::kWide);
    dialog.Illustration("items/casino", 112);
    dialog.Paragraph(kRules, 2, {.size = 20});

    // The three calls also set the order of the rows from top to bottom, as each takes the next
    // strip of the dialog.
    casino.moneyText = AddStake(
        dialog, casino, {"Money", RunCurrency(), kMoney, &Casino::Minus_Money, &Casino::AddBet_Money});
    casino.armsText = AddStake(dialog, casino,
                               {"Arms", "signs/attack", kWeapon, &Casino::Minus_Arms, &Casino::AddBet_Arms});
    casino.hpText =
        AddStake(dialog, casino, {"HP", "signs/heart", kHealth, &Casino::Minus_HP, &Casino::AddBet_HP});

    kit::ButtonRow buttons = dialog.ButtonRow();
    buttons.Add("ClearBet", kClear, kit::Plain).onClick.Add(Bind(casino, &Casino::ClearBet));
    // Tossing goes through ComFirm; the stake is settled by the button of the popup, through Win
    // or Lose.
    buttons.Add("Toss", kToss, kit::Primary).onClick.Add(Bind(casino, &Casino::ComFirm));
    dialog.CloseButton("CloseCasino").onClick.Add(Bind(casino, &Casino::CloseCasino));

    casino.winUI = AddOutcome(canvas, casino, kWin);
    casino.LoseUI = AddOutcome(canvas, casino, kLoss);
}
