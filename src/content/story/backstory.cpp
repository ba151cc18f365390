// The opening story, told in the stormy sky over the island.
#include "screens/story/backstory.h"

#include "board/music_manager.h"
#include "content/kit/idle_motion.h"
#include "content/kit/live.h"
#include "content/kit/widgets.h"
#include "content/story/sections.h"
#include "engine/motion/particles.h"
#include "screens/ui_manager.h"

using namespace kit;

namespace {

constexpr Tr kTitle{"序章", "序章", "Prologue"};
constexpr Tr kBegin{"踏上征途", "踏上征途", "Set sail"};
constexpr Place kButtonPlace{{0, 58}, {280, 68}, kBottom};

// Drops start all over a 620 by 1260 area and not just along its top, for a single drop travels
// only between 190 (380 × 0.5) and 416 (520 × 0.8) units in its life, far less than the height.
void AddRain(SceneObject& panel) {
    Group(panel, "Rain", {})
        .Add<ParticleSystem>(ParticleStyle{.sprite = "effects/dot",
                                           .rate = 50,
                                           .life = {0.5f, 0.8f},
                                           .size = {3, 6},
                                           .speed = {380, 520},
                                           .direction = {256, 258},
                                           .area = {620, 1260},
                                           .from = kSteel.Faded(0.5f)});
}

// Stands where the button will, so that the player sees that the wait has an end.
void AddTellingBar(SceneObject& panel) {
    Slider& bar = Bar(panel, {kButtonPlace.at, {200, 18}, kButtonPlace.anchor}, kGold);
    const auto fill = [](SceneObject& object, float time) {
        // The slider takes a share from 0 to 1: a quarter of the way through kTellingSeconds it
        // stands at 0.25.
        object.Get<Slider>().SetValue(time / Backstory::kTellingSeconds);
    };
    bar.Object().Add<Animator>().AddState("Telling", {Backstory::kTellingSeconds, false, fill});
}

}  // namespace

void BuildBackstory(const HomeScene& scene) {
    SceneObject& panel = Hidden(Screen(scene.covers, "backstoryUI"));
    scene.ui.backstoryUI = panel;
    auto& backstory = panel.Add<Backstory>();
    // Tied to the panel being shown, not to its building, since it is built hidden.
    WhenShown(panel, MusicManager::Music_Map4);

    Backdrop(panel, "scenery/backstory");
    AddRain(panel);
    Label(panel, kTitle, {{0, 410}, {400, 56}}, {.size = 40, .color = kGold});
    Text& text = Label(panel, "", {{-4, 140}, {424, 440}},
                       {.size = 24, .color = kBone, .align = Align::Left, .wraps = true});
    text.style.lineHeight = 1.5f;
    // Set from the top, so that the first line keeps its place however many lines follow.
    text.style.verticalAlign = VerticalAlign::Top;
    backstory.backstoryText = text;

    // The bar goes in before the button at the same spot, so that the 280 by 68 button, once
    // shown, lies over the 200 by 18 bar.
    AddTellingBar(panel);
    Button& begin = Hidden(TextButton(panel, "CloseBackstory", kBegin, Primary, kButtonPlace));
    RiseIn(begin.Object());
    begin.onClick.Add(Bind(backstory, &Backstory::CloseBackstory));
    // Backstory receives the button still hidden; a tap on it runs CloseBackstory.
    backstory.skip = begin.Object();
}
