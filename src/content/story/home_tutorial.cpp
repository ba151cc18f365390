// The tutorial's second half: the home screen is dimmed but for one control, and only that takes a tap.
#include <array>
#include <stdexcept>

#include "content/kit/live.h"
#include "content/story/pointing.h"
#include "content/story/sections.h"
#include "screens/map/level_button.h"
#include "screens/story/tutoria_in_main_ui.h"
#include "screens/ui_manager.h"

using namespace kit;

namespace {

constexpr float kDarkness = 0.6f;
constexpr Vec2 kRoomAroundControl{12, 12};
constexpr float kMirrorHandFrom = 180;  // right of the middle, where the hand would leave the screen

// Returns the first match, so a name should be unique among the buttons under the root. The
// screens that own the buttons must be built before this runs: a missing or renamed one throws
// here, at building, and does not turn up as an empty reference in mid-tutorial.
SceneObject& ButtonNamed(const SceneObject& root, std::string_view name) {
    for (const Button* button : root.FindAll<Button>(true)) {
        if (button->Object().name == name) return button->Object();
    }
    throw std::logic_error(Format("The tutorial finds no button named {0}", name));
}

// Measures the target in the coordinates of the frame's parent, because localPosition is relative
// to that parent. The room is shared by both sides: a 100 by 50 control gets a 112 by 62 frame, 6
// more on each side.
void Surround(SceneObject& frame, const SceneObject& target) {
    const Box box = BoxIn(target, *frame.Parent());
    frame.localPosition = {box.Centre(), 0};
    frame.size = box.Size() + kRoomAroundControl;
}

// Keeps its object, and the tutorial button in it, over the control of the pointer's step. It goes when
// the pointer does.
class Spotlight : public Component {
public:
    // The array is indexed by pointer->step, so its order is that of the tutorial, from 0 for the
    // hero button to 6 for gameStart. It takes the guide's references now, so AddPointer must have
    // filled them.
    Spotlight(TutoriaInMainUI& guide, SceneObject& heroButton, SceneObject& button)
        : pointer(guide),
          button(button),
          controls{heroButton,
                   guide.basicButton_NALevelUp,
                   guide.heroMessageUI_Close,
                   guide.level1,
                   guide.chooseHero,
                   guide.chooseWaH,
                   guide.gameStart} {}

private:
    void LateUpdate() override {
        // A pointer that is about to be destroyed can still be reached, so IsDoomed is asked as
        // well.
        if (!pointer || pointer->Object().IsDoomed()) return Object().Hide();
        const SceneObject& control = *controls.at(pointer->step);
        // A price means nothing without the tile that says what it buys.
        const bool isPrice = &control == pointer->basicButton_NALevelUp.Get();
        Surround(Object(), isPrice ? *control.Parent() : control);
        // This comes after the spotlight has moved, for the button is its child and is measured in
        // its coordinates. For a price, the light covers the whole tile but the button only the
        // price.
        Surround(*button, control);
    }

    Ref<TutoriaInMainUI> pointer;
    Ref<SceneObject> button;
    std::array<Ref<SceneObject>, 7> controls;
};

TutoriaInMainUI& AddPointer(const HomeScene& scene, SceneObject& shadow, SceneObject& heroButton) {
    SceneObject& object = Group(shadow, "TutorialPointer", {});
    auto& pointer = object.Add<TutoriaInMainUI>();
    pointer.basicButton_NALevelUp = ButtonNamed(scene.root, "nAUp");
    pointer.heroMessageUI_Close = ButtonNamed(scene.root, "CloseHeroPanel");
    pointer.level1 = scene.ui.levelButton.front()->Object();
    pointer.chooseHero = ButtonNamed(scene.root, "StartButton");
    pointer.chooseWaH = scene.ui.buttonAv.front();
    pointer.gameStart = ButtonNamed(scene.root, "GoButton");

    WhenShown(object,
              [self = Ref(object), first = Ref(heroButton)] { self->SetPosition(first->Position()); });
    SceneObject& hand = TappingHand(object);
    WhileShown(hand, [hand = Ref(hand)] {
        // The picture in the hand reaches 78 to the right of the pointer (44 + 68 / 2), so beyond
        // 180 it is flipped to the left side.
        hand->localScale.x = hand->Parent()->localPosition.x > kMirrorHandFrom ? -1 : 1;
    });
    return pointer;
}

}  // namespace

SceneObject& BuildHomeTutorial(const HomeScene& scene) {
    SceneObject& shadow = Hidden(Screen(scene.popups, "shadow", layer::kTutorial));
    scene.ui.shadow = shadow;

    SceneObject& spotlight = Group(shadow, "Spotlight", {});
    DimAround(spotlight, kDarkness);
    // Invisible, it covers the lit area itself, so that a tap beside the button, such as on the
    // tile around a price, does not reach the home screen.
    Shade(spotlight, 0);
    Button& button = BareButton(spotlight, "TutorialButton", {});
    GlowingFrame(*button.face);

    SceneObject& heroButton = ButtonNamed(scene.root, "HeroButton");
    TutoriaInMainUI& pointer = AddPointer(scene, shadow, heroButton);
    spotlight.Add<Spotlight>(pointer, heroButton, button.Object());
    button.onClick.Add(Bind(pointer, &TutoriaInMainUI::TutorialButton));
    return spotlight;
}
