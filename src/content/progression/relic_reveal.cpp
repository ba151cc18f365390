// The chest from which a drawn relic rises.
#include "progression/relics/relic_reveal.h"

#include <cmath>

#include "content/kit/idle_motion.h"
#include "content/kit/live.h"
#include "content/kit/phrases.h"
#include "content/progression/panel_pieces.h"
#include "content/progression/sections.h"
#include "engine/motion/particles.h"
#include "screens/run/show_card_message.h"
#include "screens/ui_manager.h"

using namespace kit;

namespace {

// The light and the relic's picture share this centre, so the relic appears in the middle of its
// rays.
constexpr Vec2 kRelicCentre{0, 110};

// It rattles harder and harder, and then springs open.
void AddChest(SceneObject& parent) {
    constexpr float kShakesPerSecond = 8;
    constexpr float kWidestShake = 12;
    // The swing grows in step with the time: halfway through, it reaches at most 12 * 0.5 = 6
    // units to either side, rounded to whole units. From share 1 on, the chest stands at x = 0 and
    // is empty. The closed sprite is set again below share 1, so a replay starts with a full
    // chest.
    const auto rattle = [](SceneObject& chest, float time) {
        const float share = time / RelicsAnim::kSecondsInChest;
        const bool open = share >= 1;
        chest.localPosition.x =
            open ? 0 : std::round(kWidestShake * share * std::sin(2 * kPi * kShakesPerSecond * time));
        chest.Get<Image>().sprite = open ? "items/chest_empty" : "items/chest";
    };
    SceneObject& chest = Picture(parent, "items/chest", {{0, -90}, Vec2(240)}).Object();
    chest.Add<Animator>().AddState("Rattle", {RelicsAnim::kSecondsInChest, false, rattle});
}

SceneObject& AddLight(SceneObject& parent) {
    // Besides showing the rays, the light's active flag tells the reveal's button that the relic
    // is out.
    SceneObject& light = Hidden(Group(parent, "lightEffect", {.at = kRelicCentre}));
    Image& rays = Picture(light, "ui/rays", {.size = Vec2(500)});
    rays.color = kPaleGold;
    Glow(rays.Object(), 0.6f);
    Picture(light, "effects/glow", {.size = Vec2(320)}).color = kGold;
    light.AddChild("Sparks").Add<ParticleSystem>(ParticleStyle{.sprite = "effects/spark",
                                                               .burst = 18,
                                                               .rate = 10,
                                                               .life = {0.7f, 1.2f},
                                                               .size = {16, 34},
                                                               .speed = {140, 320},
                                                               .drag = 1.2f,
                                                               .from = kPaleGold});
    return light;
}

// Repeats the name, the level and the effect from the information panel, which the reveal covers.
void AddCaption(SceneObject& light, ShowCardMessage& information) {
    // These places count from the light, which is 110 above the centre of the screen: -340 here is
    // -230 on the screen, at the foot of the chest.
    Text& name = Label(light, "", {{0, -340}, {480, 48}}, {.size = 36, .color = kGold});
    Text& level = Label(light, "", {{0, -380}, {480, 32}}, {.size = 24});
    Text& effect = Label(light, "", {{0, -444}, {440, 84}}, {.size = 20, .color = kBone, .wraps = true});
    Label(light, kTapToContinue, {{0, -530}, {480, 28}}, kHint);
    // The texts are copied when the light appears, so the information panel must already describe
    // the drawn relic by then.
    WhenShown(light,
              [name = Ref(name), level = Ref(level), effect = Ref(effect), information = Ref(information)] {
                  name->SetText(information->cardNameText->GetText());
                  level->SetText(information->cardLevelText->GetText());
                  effect->SetText(information->cardMessageText->GetText());
              });
}

}  // namespace

// The information panel must be built before this, since its ShowCardMessage is handed to the
// caption.
void BuildRelicReveal(const HomeScene& scene, SceneObject& panel) {
    UIManager& ui = scene.ui;
    SceneObject& reveal = Hidden(Screen(panel, "openBoxEffect"));
    Shade(reveal, 1).color = kInk;
    Picture(reveal, "effects/glow", {{0, -70}, Vec2(520)}).color = Color::Hex(0x8b62c9, 0.6f);
    // The whole screen is the button. Taps are ignored while the light is off, so the rattling
    // cannot be cut short.
    reveal.Add<Button>().onClick.Add([ui = Ref(ui)] {
        if (ui->lightEffect->IsActive()) HideRelicReveal();
    });
    reveal.Add<OpenRelicsBox>();
    ui.openBoxEffect = reveal;

    // The order sets what lies in front: the light is behind the chest, and the relic's picture is
    // added last, before both.
    ui.lightEffect = AddLight(reveal);
    AddCaption(*ui.lightEffect, ui.showRelicsMessagePanel->Get<ShowCardMessage>());
    AddChest(reveal);
    ui.OpenBox_Relics = Picture(reveal, {}, {kRelicCentre, Vec2(220)});
    ui.OpenBox_Relics->Object().Add<RelicsAnim>();
}
