/*
 * Builds what is seen between the launch and the home screen and hands the references to the
 * components that run it. BuildStartup is the entry: it lays the title picture at the back, puts a
 * dark canvas over it that lifts by itself, and prepares a logo screen and two transitions on
 * scene.covers. Those three start hidden and are passed on through scene.game. Their movement is
 * worked out from the time an Animator passes in, so no state is kept between frames.
 */
#include "content/startup/startup.h"

#include <algorithm>

#include "board/game_manager.h"
#include "content/home_scene.h"
#include "content/kit/widgets.h"
#include "engine/motion/animator.h"
#include "framework/language/language_manager.h"
#include "screens/startup/open_logo.h"
#include "screens/startup/open_ui.h"
#include "screens/startup/start_ui.h"
#include "screens/startup/transitions.h"

namespace {

constexpr Tr kSettingSail{"正在前往恶魔岛……", "正在前往惡魔島……", "Setting sail..."};

constexpr const char* kEnglishLogo = "logo/logo_en";
constexpr const char* kChineseLogo = "logo/logo_zh";
constexpr kit::Place kLogoPlace{{0, 255}, {480, 260}};

SceneObject& TitleScenery(SceneObject& parent) {
    Image& scenery = kit::Backdrop(parent, "scenery/title");
    scenery.blocksPointer = false;
    return scenery.Object();
}

// The title lies beneath everything else for as long as the opening lasts, so that its pauses never show
// an empty window.
void BuildOpening(const HomeScene& scene) {
    SceneObject& opening = scene.root.AddChild("OpenUI");
    BuildTitlePicture(kit::Canvas(opening, layer::kBackdrop - 1));

    auto& open = opening.Add<OpenUI>();
    open.game = kit::Hidden(scene.root.AddChild("GameStartManager").Add<GameStartManager>()).Object();
    open.openLogo = kit::Hidden(scene.root.AddChild("openLogo").Add<Logo_Orlenza>()).Object();
}

// The first scene ends in the dark, out of which the title rises.
void BuildDawn(const HomeScene& scene) {
    constexpr float kSeconds = 0.35f;
    SceneObject& canvas = kit::Canvas(scene.root.AddChild("Dawn"), layer::kToasts);
    Image& dark = kit::Shade(canvas);
    dark.color = kit::kInk;
    // Taps go through the dark while it is still lifting.
    dark.blocksPointer = false;
    // Opacity falls in a straight line: 1 at the start, 0.5 at 0.175 s and 0 at 0.35 s, where the
    // event then hides the canvas altogether.
    const auto lift = [](SceneObject& lifting, float time) { lifting.opacity = 1 - time / kSeconds; };
    canvas.Add<Animator>().AddState(
        "Lift", {.length = kSeconds, .pose = lift, .events = {{kSeconds, Bind(canvas, &SceneObject::Hide)}}});
}

void BuildOpeningLogo(const HomeScene& scene) {
    SceneObject& cover = kit::Hidden(kit::Screen(scene.covers, "Logo_Open"));
    // Transparent, but it is there for the pointer, which the scenery laid over it lets through.
    kit::Shade(cover, 0);
    TitleScenery(cover);
    kit::UpcomingBackdrop(cover, "scenery/backstory");
    auto& logo = cover.Add<OpenLogo>();
    // Both logos are built hidden and handed over, whereas BuildTitlePicture picks one while
    // building.
    logo.eng = kit::Hidden(kit::Picture(cover, kEnglishLogo, kLogoPlace)).Object();
    logo.chi = kit::Hidden(kit::Picture(cover, kChineseLogo, kLogoPlace)).Object();

    kit::Label(cover, kSettingSail, {{0, -234}, {460, 34}});
    SceneObject& bar = kit::Bar(cover, {{0, -272}, {300, 26}}, kit::kGold).Object();
    const auto fill = [](SceneObject& filling, float time) {
        // The bar follows the clock and not any real progress: halfway through OpenLogo::kSeconds
        // it reads 0.5.
        filling.Get<Slider>().SetValue(time / OpenLogo::kSeconds);
    };
    bar.Add<Animator>().AddState("Fill", {OpenLogo::kSeconds, false, fill});
    scene.game.Logo_Open = cover;
}

// The emblem on a dark screen that clears to show what lies beneath.
SceneObject& BuildTransition(SceneObject& parent, std::string name) {
    constexpr float kFadeSeconds = 0.3f;
    SceneObject& cover = kit::Hidden(kit::Screen(parent, std::move(name)));
    kit::Shade(cover).color = kit::kInk;
    kit::Picture(cover, "logo/emblem", {.size = Vec2(192)});
    const auto fade = [](SceneObject& fading, float time) {
        // The cap keeps the cover opaque until 0.3 s remain; with 0.15 s left the opacity is 0.5,
        // and at the end it is 0.
        fading.opacity = std::min((Transition::kSeconds - time) / kFadeSeconds, 1.f);
    };
    cover.Add<Animator>().AddState("Fade", {Transition::kSeconds, false, fade});
    cover.Add<Transition>();
    return cover;
}

}  // namespace

void BuildTitlePicture(SceneObject& parent) {
    // The language is read once, at building; nothing here swaps the logo afterwards.
    const bool english = LanguageManager::GetLanguageType() == LanguageManager::LanguageType::English;
    kit::Picture(TitleScenery(parent), english ? kEnglishLogo : kChineseLogo, kLogoPlace);
}

void BuildStartup(const HomeScene& scene) {
    BuildOpening(scene);
    BuildDawn(scene);
    BuildOpeningLogo(scene);
    scene.game.transition = BuildTransition(scene.covers, "transition");
    scene.game.logo_Transition = BuildTransition(scene.covers, "logo_Transition");
}
