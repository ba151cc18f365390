// The achievements, their goals and rewards, and the page that lists them.
#include <array>

#include "content/kit/live.h"
#include "content/progression/panel_pieces.h"
#include "content/progression/sections.h"
#include "engine/ui/scroll_view.h"
#include "progression/achievement.h"
#include "progression/achievement_manager.h"

using namespace kit;

namespace {

using enum Achievement::AchType;

struct Goal {
    int number;  // part of the saved key: never reuse one
    Achievement::AchType counter;
    // Must be above zero, since ShareDone divides by it.
    int goal;
    int reward;  // paid in coins of ten
};

// Goals on the same counter advance side by side: 300 kills complete numbers 1 and 2 and bring
// number 3 to 0.3 of its goal.
constexpr auto kGoals = std::to_array<Goal>({
    {1, KillCount, 25, 100},       {2, KillCount, 250, 300},       {3, KillCount, 1000, 800},
    {4, KillCount, 2500, 2000},    {5, CoinCount, 100, 100},       {6, CoinCount, 1000, 300},
    {7, CoinCount, 4000, 800},     {8, CoinCount, 10000, 2000},    {9, WinCount, 3, 100},
    {10, WinCount, 10, 400},       {11, WinCount, 25, 1000},       {12, WinCount, 40, 2000},
    {13, FailCount, 3, 100},       {14, FailCount, 10, 300},       {15, FailCount, 25, 800},
    {16, OpenBoxCount, 10, 100},   {17, OpenBoxCount, 50, 400},    {18, OpenBoxCount, 120, 1000},
    {19, BoxToEnemyCount, 3, 100}, {20, BoxToEnemyCount, 12, 400}, {21, BoxToEnemyCount, 25, 1000},
});

struct CounterLook {
    const char* icon;
    Tr heading;
};

// In the order of AchType.
constexpr std::array<CounterLook, 6> kCounterLooks{{
    {"enemies/slime", {"怪物猎人", "怪物獵人", "Monsters defeated"}},
    {"items/coin", {"积少成多", "積少成多", "Coins gathered"}},
    {"icons/trophy", {"过关斩将", "過關斬將", "Levels cleared"}},
    {"icons/skull", {"屡败屡战", "屢敗屢戰", "Runs lost"}},
    {"items/chest", {"寻宝专家", "尋寶專家", "Chests opened"}},
    {"enemies/chest_monster", {"箱中惊魂", "箱中驚魂", "Monsters found in chests"}},
}};

constexpr Vec2 kWindow{Sheet::kInnerWidth, 776};
constexpr Vec2 kRowSize{Sheet::kInnerWidth, 100};
constexpr float kRowPitch = 105;
constexpr float kBarLine = -28;  // from the middle of a row

float ShareDone(const Achievement& achievement) {
    // Capped at 1 because counters run on past a goal: 300 of 250 gives 1, not 1.2, which keeps
    // both the bar and Rank in range.
    return std::min(static_cast<float>(achievement.Count()) / static_cast<float>(achievement.goal), 1.f);
}

// What can be claimed comes first, then what is nearest to its goal, and what is done comes last.
int Rank(const SceneObject& row) {
    const auto& achievement = row.Get<Achievement>();
    // Lies above the other ranks, which run from -1000 to 0, so claimed rows sink to the bottom.
    if (achievement.state == Achievement::kClaimed) return 1;
    // Lower ranks come first, hence the minus: a finished goal gives -1000, 125 of 250 gives -500.
    // Shares under a thousandth, such as 1 of 2500, all give 0 and keep the table's order.
    return -static_cast<int>(ShareDone(achievement) * 1000);
}

// Builds the three faces of a row's right side in one place: the note in noGet, the claim button
// in white and the tick in getText. The button and the tick start hidden.
void AddReward(Achievement& achievement) {
    SceneObject& row = achievement.Object();
    achievement.noGet = Screen(row, "noGet");
    achievement.coin = Picture(row, "icons/coin", {{276, kBarLine}, Vec2(26), kLeft}).Object();
    // A child of noGet, so it goes when the note goes. The coin beside it hangs on the row itself
    // and therefore has a reference of its own.
    achievement.rewardText = Label(*achievement.noGet, "", {{326, kBarLine}, {66, 26}, kLeft},
                                   {.size = 19, .color = kPaleGold, .align = Align::Left});

    constexpr Place kState{{-70, 0}, {122, 52}, kRight};
    Label(*achievement.noGet, Tr{"未完成", "未完成", "Not yet"}, {kState.at, kState.size - 16.f, kRight},
          kHint);
    Button& claim = Hidden(TextButton(row, "Claim", "", Primary, kState));
    claim.onClick.Add(Bind(achievement, &Achievement::Reward));
    achievement.white = claim.Object();
    achievement.stateText = LabelOf(claim);
    achievement.stateText->style.wraps = false;

    SceneObject& claimed = Hidden(Group(row, "getText", kState));
    Picture(claimed, "icons/check", {{0, 12}, Vec2(34)});
    Label(claimed, Key("已领取"), {{0, -18}, {110, 22}}, {.size = 16, .color = kGreen});
    achievement.getText = claimed;
}

SceneObject& AddRow(SceneObject& list, const Goal& goal) {
    SceneObject& row = Plate(list, Surface::Row, FromTop(0, kRowSize)).Object();
    row.name = Format("Achievement{0}", goal.number);
    auto& achievement = row.Add<Achievement>();
    achievement.AchNum = goal.number;
    achievement.achType = goal.counter;
    achievement.goal = goal.goal;
    achievement.reward = goal.reward;

    // A counter without an entry throws std::out_of_range while the page is being built, instead
    // of showing a wrong picture.
    const CounterLook& look = kCounterLooks.at(static_cast<std::size_t>(goal.counter));
    Picture(row, look.icon, {{42, 0}, Vec2(64), kLeft});
    Label(row, look.heading, FromCorner(82, 7, {280, 26}), {.size = 19, .align = Align::Left});
    achievement.messageText = Label(row, "", FromCorner(82, 32, {276, 34}), DescriptionLook());
    achievement.messageText->style.lineHeight = 1.1f;
    Slider& bar = Bar(row, {{168, kBarLine}, {172, 20}, kLeft});
    // Reads the count whenever the row is shown, since the page is built once and progress is made
    // later.
    WhenShown(row,
              [bar = Ref(bar), achievement = Ref(achievement)] { bar->SetValue(ShareDone(*achievement)); });
    AddReward(achievement);
    return row;
}

// AchievementUI lets the content move by a fixed range, so the content lies in a space that is scaled
// to make that range as long as the list, and the list is scaled back.
SceneObject& AddScrolledList(SceneObject& page, float height) {
    // With 21 goals the list is 21 * 105 = 2205 high and has to travel 2205 - 776 = 1429. Moving
    // the content by kScrollRange inside the scaled space covers just that. The list must stay
    // taller than the window: at equal height the scale is 0 and its inverse below breaks down.
    const float scale = (height - kWindow.y) / AchievementUI::kScrollRange;
    SceneObject& space = ScrollList(page, FromTop(20, kWindow), 0);
    space.localScale.y = scale;
    SceneObject& content = space.AddChild("Scrolled");
    content.Add<AchievementUI>();
    // Each visit starts at the top of the list.
    WhenShown(content, [content = Ref(content)] { content->localPosition.y = 0; });

    auto& view = space.Parent()->Get<ScrollView>();
    // The view has to move the inner object, in whose scaled space the limits below are measured,
    // and not `space` itself.
    view.content = content;
    view.limits = {0, AchievementUI::kScrollRange};
    SceneObject& list = content.AddChild("Rows");
    list.localScale.y = 1 / scale;
    return list;
}

}  // namespace

void BuildAchievements(const HomeScene& scene, SceneObject& page) {
    auto& manager = AddManager<AchievementManager>(scene, "AchievementManager");
    SceneObject& list = AddScrolledList(page, kRowPitch * kGoals.size());
    for (const Goal& goal : kGoals) {
        // The manager keeps the table's order; sorting later changes only where the rows stand.
        manager.achievements.emplace_back(AddRow(list, goal));
    }
    // AddRow puts each row at the very top, so the rows lie on one another until this spreads them
    // out on showing.
    StackByRank(list, kRowPitch, Rank);
}
