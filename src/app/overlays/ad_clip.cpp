/*
 * Plays a short clip on a canvas of its own and reports how it ended. Play builds the whole
 * picture once; from then on Update counts steps and Pose works out the moving parts from that
 * count alone. The last step calls Finish, which emits onWatched and offers the continue button.
 * Both buttons lead to Close, which emits onClosed.
 */
#include "app/overlays/ad_clip.h"

#include <array>
#include <cmath>

#include "app/overlays/overlay.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/language/tr.h"

using namespace overlay;

namespace {

constexpr int kClipSteps = 5 * kStepsPerSecond;

constexpr Tr kHeading{"休息一下", "休息一下", "A Short Break"};
constexpr Tr kStandIn{"这段短片用来代替广告。", "這段短片用來代替廣告。", "This clip stands in for an ad."};
constexpr Tr kCountdown{"{0} 秒后获得奖励", "{0} 秒後獲得獎勵", "Reward in {0} s"};
constexpr Tr kEarned{"已获得奖励！", "已獲得獎勵！", "Reward earned!"};
constexpr Tr kContinue{"继续", "繼續", "Continue"};

constexpr std::array kDancers{"heroes/assassin", "heroes/warrior", "heroes/fire", "heroes/pharmacist"};
constexpr float kDancerSpacing = 116;
constexpr float kFloorY = -70;
constexpr float kHopHeight = 22;
constexpr float kHopsPerSecond = 2;
constexpr float kRayDegreesPerSecond = 14;
constexpr float kRattleDegrees = 6;
constexpr float kRattlesPerSecond = 4;

}  // namespace

// The clip is built inside the callback, so the caller gets it complete and can add its listeners
// at once.
AdClip& AdClip::Play() {
    return Open("AdClip", kAdLayer, [](SceneObject& canvas) { canvas.Add<AdClip>().Build(); }).Get<AdClip>();
}

void AdClip::Build() {
    SceneObject& backdrop = Object().AddChild("Backdrop");
    backdrop.Stretch();
    auto& fill = backdrop.Add<Image>();
    fill.color = Color::Hex(0x332b4a);
    // The backdrop covers the whole canvas, so a tap beside the buttons ends here and does not
    // reach the game.
    fill.blocksPointer = true;
    BuildStage();
    BuildNotice();
    BuildControls();
    // Poses step 0, because until then the dancers all stand in the middle and the countdown is
    // blank.
    Pose();
}

void AdClip::BuildStage() {
    constexpr Vec2 kChestPlace{0, 120};
    Image& light = AddPicture(Object(), "ui/rays", kChestPlace, Vec2(420));
    light.color = kGold.WithAlpha(0.6f);
    rays = light.Object();
    chest = AddPicture(Object(), "items/chest", kChestPlace, Vec2(210));
    for (const char* hero : kDancers) {
        dancers.emplace_back(AddPicture(Object(), hero, Vec2(0), Vec2(120)).Object());
    }
    AddLabel(Object(), kHeading.Text(), 44, {0, 330}, {480, 64}).color = kGold;
}

// In all three languages, the player's first.
void AdClip::BuildNotice() {
    SceneObject& panel = AddPicture(Object(), "ui/panel", {0, -232}, {460, 150}, 32).Object();
    const std::string own = kStandIn.Text();
    AddLabel(panel, own, 24, {0, 32}, {410, 36});
    float y = -6;
    for (const std::string_view other : {kStandIn.english, kStandIn.chinese, kStandIn.traditional}) {
        // The player's own text is already on top in larger type. Skipping it here leaves two
        // lines, at y -6 and -34.
        if (other == own) continue;
        AddLabel(panel, std::string(other), 17, {0, y}, {410, 26}).color = Color::Hex(0xc9c0e4);
        y -= 28;
    }
}

void AdClip::BuildControls() {
    SceneObject& pill = AddPicture(Object(), "ui/pill", {-146, -44}, {212, 48}, 20).Object();
    pill.Anchor(kTop);
    countdown = AddLabel(pill, {}, 21, Vec2(0), {190, 36});

    Button& close = AddCloseButton(Object(), {226, -44});
    close.Object().Anchor(kTop);
    close.onClick.Add(Bind(*this, &AdClip::Close));

    // The progress bar and the continue button share this place, so just one of them may be
    // visible: the button stays hidden until Finish hides the bar.
    constexpr Vec2 kFoot{0, -376};
    progressBar = AddPicture(Object(), "ui/bar_back", kFoot, {400, 28}, 12).Object();
    progress = AddPicture(*progressBar, "ui/bar_fill", Vec2(0), {394, 22}, 12);
    progress->color = Color::Hex(0xffc94a);

    Button& proceed = AddButton(Object(), "Continue", "ui/button_green", kFoot, {260, 68});
    AddLabel(*proceed.face, kContinue.Text(), 28, {0, 3}, {220, 44});
    proceed.onClick.Add(Bind(*this, &AdClip::Close));
    continueButton = proceed.Object();
    continueButton->Hide();
}

void AdClip::OnEnable() {
    playing = this;
    Input::Current().captured = true;
}

void AdClip::OnDisable() {
    playing = nullptr;
    Input::Current().captured = false;
}

void AdClip::Update() {
    // Tested for equality because steps goes on counting after the end: the reward must be given
    // once, while the dancers keep hopping.
    if (++steps == kClipSteps) Finish();
    Pose();
}

void AdClip::Pose() {
    const float seconds = static_cast<float>(steps) * kStepSeconds;
    for (std::size_t i = 0; i < dancers.size(); ++i) {
        // Centres the row: four dancers get the places -1.5, -0.5, 0.5 and 1.5, which puts them at
        // x -174, -58, 58 and 174.
        const float place = static_cast<float>(i) - (kDancers.size() - 1) / 2.f;
        // The absolute value turns each half wave into a hop, which makes two a second. Each
        // dancer is a quarter of a hop ahead of the one to its left.
        const float hop = std::abs(std::sin((seconds * kHopsPerSecond + place / 4) * kPi));
        dancers[i]->localPosition = {place * kDancerSpacing, kFloorY + hop * kHopHeight, 0};
    }
    // Finish has set the last look of the chest and the countdown, and the lines below would
    // overwrite it.
    if (steps >= kClipSteps) return;

    rays->rotation = -seconds * kRayDegreesPerSecond;
    const float share = static_cast<float>(steps) / kClipSteps;
    progress->fillAmount = share;
    // The swing grows with the share played, from none at the start to nearly 6 degrees just
    // before the chest opens.
    chest->Object().rotation = share * kRattleDegrees * std::sin(seconds * kRattlesPerSecond * 2 * kPi);
    // Rounds up to whole seconds: it shows 5 until a full second has passed and 1 during the last
    // second, never 0.
    countdown->SetText(kCountdown.Format((kClipSteps - steps + kStepsPerSecond - 1) / kStepsPerSecond));
}

void AdClip::Finish() {
    chest->sprite = "items/chest_open";
    chest->Object().rotation = 0;
    countdown->SetText(kEarned.Text());
    countdown->color = kGold;
    progressBar->Hide();
    continueButton->Show();
    onWatched.Emit();
}

void AdClip::Close() {
    Object().Hide();
    // The signal below is a member of this component, so this relies on Destroy leaving the object
    // alive until the call is over.
    Object().Destroy();
    onClosed.Emit();
}
