/*
 * Builds the full-screen transition that presents a hero. BuildHeroTranFrame makes one picture for
 * each hero and lists them in HeroTranUI. In each, the splash art and the caption sweep through
 * from opposite sides over a coloured band, both timed by HeroTranUI::kSeconds.
 */
#include "content/frames/frames.h"
#include "content/home/hero_looks.h"
#include "content/kit/widgets.h"
#include "content/run/run.h"
#include "engine/motion/animator.h"
#include "engine/motion/curve.h"
#include "engine/motion/particles.h"
#include "screens/frames/hero_tran_ui.h"

namespace {

// Rushes in from one side, drifts, and leaves by the other.
void Sweep(SceneObject& object, float fromX) {
    // The slow part in the middle goes from one side of the centre to the other. From -480 the
    // object reaches -12 at 0.25 s, creeps to 12 until 0.2 s before the end, then leaves for 480.
    // The keys stay in order as long as kSeconds is above 0.45.
    const float drift = fromX / 40;
    const Curve path{{0, fromX},
                     {0.25f, drift, Ease::OutQuad},
                     {HeroTranUI::kSeconds - 0.2f, -drift},
                     {HeroTranUI::kSeconds, -fromX, Ease::InQuad}};
    const auto pose = [path](SceneObject& sweeping, float time) {
        // Sets x outright, so a horizontal position given when the object was built is lost; y is
        // kept.
        sweeping.localPosition.x = path.Evaluate(time);
    };
    object.Add<Animator>().AddState("Sweep", {HeroTranUI::kSeconds, false, pose});
}

void BuildBand(SceneObject& parent, Color color) {
    constexpr Vec2 kBand{548, 300};
    // The gold picture is 12 taller than the band laid over it, which leaves a rim of 6 above and
    // below.
    kit::Picture(parent, {}, {{0, 50}, kBand + Vec2(0, 12)}).color = kit::kGold;
    Image& band = kit::Picture(parent, {}, {{0, 50}, kBand});
    band.color = color;
    // The burst puts streaks on the band at once, and the rate keeps them coming. They start
    // within 250 of the band's 300 in height, so they stay clear of its rims.
    band.Object().Add<ParticleSystem>(ParticleStyle{.sprite = "effects/streak",
                                                    .burst = 10,
                                                    .rate = 30,
                                                    .life = {0.4f},
                                                    .size = {40, 80},
                                                    .speed = {500, 900},
                                                    .direction = {0},
                                                    .area = {640, kBand.y - 50},
                                                    .from = kWhite.WithAlpha(0.5f)});
}

SceneObject& BuildHeroPicture(SceneObject& parent, const HeroLook& look) {
    SceneObject& picture = kit::Screen(parent, look.art);
    BuildBand(picture, look.color);
    Sweep(kit::Picture(picture, look.Splash(), {{0, 90}, Vec2(384)}).Object(), -480);

    SceneObject& caption = kit::Group(picture, "Caption", {.at = {0, -180}});
    kit::Label(caption, look.name, {.size = {460, 70}}, {.size = 52, .color = kit::kPaleGold});
    kit::Label(caption, look.motto, {{0, -58}, {460, 36}}, {.size = 24});
    Sweep(caption, 480);
    return picture;
}

}  // namespace

void BuildHeroTranFrame(SceneObject& root) {
    root.Stretch();
    kit::Shade(root).color = kit::kInk;
    AnnounceRegion(root);
    auto& frame = root.Add<HeroTranUI>();
    // The order here becomes the order of frame.hero.
    for (const HeroLook& look : {kWarriorLook, kAssassinLook, kPharmacistLook, kFireLook}) {
        frame.hero.emplace_back(BuildHeroPicture(root, look));
    }
}
