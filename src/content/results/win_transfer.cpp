/*
 * Builds a hidden popup in which a shade and a beam of light fade in over the hero's card. One
 * animator state drives it: its pose sets position and opacity from the elapsed time, and its two
 * events call the GameWinTransfer component on the same root, at the start and at the end. The
 * finished root is handed to the game manager, and nothing here shows it.
 */
#include "board/game_manager.h"
#include "content/home_scene.h"
#include "content/kit/widgets.h"
#include "content/results/results.h"
#include "creatures/hero/hero_card.h"
#include "engine/motion/animator.h"
#include "engine/motion/particles.h"
#include "screens/results/game_win_transfer.h"

namespace {

// Length, pose and closing event all use this one value, so the fade is complete just as the last
// event fires.
constexpr float kSeconds = 1.3f;
constexpr Vec2 kBeamSize{150, 640};

// A column of light that stands on the hero's card, with sparks rising in it.
SceneObject& BuildBeam(SceneObject& spot) {
    SceneObject& light = spot.AddChild("Light");
    kit::Picture(light, "effects/glow", {.size = Vec2(260)}).color = kit::kPaleGold;
    // Centred 160 above the spot and 640 tall, the beam reaches from 160 below the card's middle
    // to 480 above it.
    Image& beam = kit::Picture(light, "effects/beam", {{0, 160}, kBeamSize});
    beam.color = kit::kPaleGold;
    spot.Add<ParticleSystem>(ParticleStyle{.sprite = "effects/star",
                                           .rate = 40,
                                           .life = {0.5f, 0.9f},
                                           .size = {14, 30},
                                           .speed = {200, 520},
                                           .direction = {90},
                                           .area = {120, 90},
                                           .from = kit::kGold,
                                           .to = kWhite});
    return light;
}

}  // namespace

void BuildWinTransfer(const HomeScene& scene) {
    SceneObject& root = kit::Hidden(kit::Screen(scene.popups, "GameWinTransfer"));
    SceneObject& shade = kit::Shade(root).Object();
    SceneObject& spot = root.AddChild("Spot");
    SceneObject& beam = BuildBeam(spot);

    // The beam runs ahead of the shade: at 0.25 s it is at 0.5, while the linear shade is at 0.25
    // / 1.3, about 0.19.
    const Curve growth{{0, 0}, {0.25f, 0.5f, Ease::OutQuad}, {kSeconds, 1}};
    const auto pose = [growth, shade = Ref(shade), spot = Ref(spot), beam = Ref(beam)](SceneObject&,
                                                                                       float time) {
        // The card is looked up on each call, so the light follows it; without a card the spot
        // stays where it was.
        if (HeroCard::instance) spot->SetPosition(Vec2(HeroCard::instance->Object().Position()));
        shade->opacity = time / kSeconds;
        beam->opacity = growth.Evaluate(time);
    };
    auto& transfer = root.Add<GameWinTransfer>();
    root.Add<Animator>().AddState(
        "Transfer", {.length = kSeconds,
                     .pose = pose,
                     .events = {{0, Bind(transfer, &GameWinTransfer::SetMusic_Transfer)},
                                {kSeconds, Bind(transfer, &GameWinTransfer::GameWinAnimEvent)}}});
    scene.game.GameWinTransfer = root;
}
