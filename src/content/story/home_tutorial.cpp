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

constexpr Vec2 kRoomAroundControl{12, 12};
constexpr float kMirrorHandFrom = 180;  // right of the middle, where the hand would leave the screen

SceneObject& ButtonNamed(const SceneObject& root, std::string_view name) {
    for (const Button* button : root.FindAll<Button>(true)) {
        if (button->Object().name == name) return button->Object();
    }
    throw std::logic_error(Format("The tutorial finds no button named {0}", name));
}

// Keeps its object over the control of the pointer's step, and goes when the pointer does.
class Spotlight : public Component {
public:
    Spotlight(TutoriaInMainUI& guide, SceneObject& heroButton)
        : pointer(guide),
          controls{heroButton,
                   guide.basicButton_NALevelUp,
                   guide.heroMessageUI_Close,
                   guide.level1,
                   guide.chooseHero,
                   guide.chooseWaH,
                   guide.gameStart} {}

private:
    void LateUpdate() override {
        if (!pointer || pointer->Object().IsDoomed()) return Object().Hide();
        const Box control = BoxIn(*controls.at(pointer->step), *Object().Parent());
        Object().localPosition = {control.Centre(), 0};
        Object().size = control.Size() + kRoomAroundControl;
    }

    Ref<TutoriaInMainUI> pointer;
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
        hand->localScale.x = hand->Parent()->localPosition.x > kMirrorHandFrom ? -1 : 1;
    });
    return pointer;
}

}  // namespace

SceneObject& BuildHomeTutorial(const HomeScene& scene) {
    SceneObject& shadow = Hidden(Screen(scene.popups, "shadow", layer::kTutorial));
    scene.ui.shadow = shadow;

    SceneObject& spotlight = Group(shadow, "Spotlight", {});
    DimAround(spotlight);
    Button& button = BareButton(spotlight, "TutorialButton", {});
    button.Object().Stretch();
    GlowingFrame(*button.face);

    SceneObject& heroButton = ButtonNamed(scene.root, "HeroButton");
    TutoriaInMainUI& pointer = AddPointer(scene, shadow, heroButton);
    spotlight.Add<Spotlight>(pointer, heroButton);
    button.onClick.Add(Bind(pointer, &TutoriaInMainUI::TutorialButton));
    return spotlight;
}
