// The cut-scenes: a view of the region, its narration on parchment, and then the speakers in turn.
#include <algorithm>
#include <array>

#include "content/kit/idle_motion.h"
#include "content/kit/live.h"
#include "content/kit/phrases.h"
#include "content/kit/widgets.h"
#include "content/story/sections.h"
#include "screens/story/animation_event_test.h"
#include "screens/story/talk_manager.h"
#include "screens/ui_manager.h"

using namespace kit;

namespace {

constexpr std::array<Tr, 5> kRegions{{
    {"恶魔海岸", "惡魔海岸", "The Demon Shore"},
    {"恶魔森林", "惡魔森林", "The Demon Forest"},
    {"恶魔沼泽", "惡魔沼澤", "The Demon Swamp"},
    {"城堡外墙", "城堡外牆", "The Castle Walls"},
    {"恶魔城堡", "惡魔城堡", "The Demon Castle"},
}};
constexpr Tr kSkip{"跳过", "跳過", "Skip"};

// Too short to be noticed, and long enough to find out whether the introduction has opened too.
constexpr float kOpeningSeconds = 0.04f;

constexpr Vec2 kPlateSize{520, 214};
constexpr Place kPlatePlace{{0, 14 + kPlateSize.y / 2}, kPlateSize, kBottom};
constexpr Place kTextPlace{{0, 14}, kPlateSize - Vec2(60, 72)};
constexpr float kPortraitSize = 256;
constexpr float kPortraitShift = 120;   // to the speaker's side
constexpr float kPortraitOverlap = 16;  // hidden behind the plate, also while it rises

// A spoken line begins with its speaker's name and a colon, which this sets off in gold.
class SpeakerName : public Component, public MeshEffect {
public:
    void ModifyMesh(std::vector<Glyph>& glyphs) const override {
        const auto colon = std::ranges::find(glyphs, U':', &Glyph::character);
        if (colon == glyphs.end()) return;
        std::for_each(glyphs.begin(), colon + 1, [](Glyph& glyph) {
            glyph.color = kGold;
            glyph.marked = true;
        });
    }
};

SceneObject& AddBackground(SceneObject& panel, int number) {
    SceneObject& background = Hidden(Screen(panel, Format("Background{0}", number)));
    Backdrop(background, Format("scenery/story_{0}", number));
    SceneObject& ribbon = Plate(background, Surface::Ribbon, {{0, -56}, {400, 64}, kTop}).Object();
    Label(ribbon, kRegions.at(number - 1), {{0, 7}, {300, 38}}, {.size = 27});
    return background;
}

SceneObject& AddPortrait(SceneObject& panel, int role) {
    const bool onTheLeft = role == Talk::kMartin || role == Talk::kFreud;
    const Vec2 at{onTheLeft ? -kPortraitShift : kPortraitShift,
                  kPlatePlace.at.y + (kPlateSize.y + kPortraitSize) / 2 - kPortraitOverlap};
    SceneObject& portrait =
        Picture(panel, Format("portraits/speaker_{0}", role), {at, Vec2(kPortraitSize), kBottom}).Object();
    RiseIn(portrait);
    return Hidden(portrait);
}

Text& AddTextPlate(SceneObject& panel, Surface surface, TextLook look, Color hintColor) {
    SceneObject& plate = Plate(panel, surface, kPlatePlace).Object();
    SceneObject& hint = Group(plate, "Hint", {{-32, 32}, {0, 0}, kBottomRight});
    Label(hint, kTapToContinue, {{-114, 0}, {200, 24}},
          {.size = 16, .color = hintColor, .align = Align::Right, .outlined = look.outlined});
    Picture(hint, "icons/next", {.size = Vec2(20)});
    Glow(hint, 0.7f);

    look.align = Align::Left;
    look.wraps = true;
    Text& text = Label(plate, "", kTextPlace, look);
    text.style.verticalAlign = VerticalAlign::Top;
    return text;
}

void AddTexts(SceneObject& panel, TalkManager& talk) {
    talk.talkText0 =
        AddTextPlate(panel, Surface::Parchment, {.size = 23, .color = kInk, .outlined = false}, kPanel);
    talk.talkText = AddTextPlate(panel, Surface::Panel, {.size = 25}, kSteel);
    talk.talkText->Object().Add<SpeakerName>();

    ShowWhile(*talk.talkText0->Object().Parent(), [talk = Ref(talk)] { return talk->talkIndex == 1; });
    ShowWhile(*talk.talkText->Object().Parent(), [talk = Ref(talk)] { return talk->talkIndex > 1; });
}

// It asks for the first line at once and never pauses, so that every tap does something to be seen.
void AddCutScene(const HomeScene& scene, SceneObject& panel) {
    SceneObject& cutScene = Group(panel, "CutScene", {});
    auto& events = cutScene.Add<AnimationEventTest>();
    events.animator = cutScene.Add<Animator>();
    const AnimationEvent firstLine{kOpeningSeconds, Bind(events, &AnimationEventTest::ShowText)};
    events.animator->AddState("Opening", {.length = 2 * kOpeningSeconds, .events = {firstLine}});

    // The very first dialogue opens beneath the introduction, and waits until that has been read.
    WhileShown(panel, [animator = events.animator, ui = Ref(scene.ui)] {
        animator->SetEnabled(!ui->introduceUI->IsActive());
    });
}

}  // namespace

void BuildDialogue(const HomeScene& scene) {
    SceneObject& panel = Hidden(Screen(scene.covers, "conversationUI"));
    scene.ui.conversationUI = panel;
    auto& talk = panel.Add<TalkManager>();

    for (int number = 1; number <= std::ssize(kRegions); ++number) {
        talk.bgAvs.emplace_back(AddBackground(panel, number));
    }
    for (int role = 1; role <= std::ssize(talk.avs); ++role)
        talk.avs[role - 1] = AddPortrait(panel, role);
    AddTexts(panel, talk);
    AddCutScene(scene, panel);

    Button& skip = Hidden(
        TextButton(panel, "SkipDialogue", kSkip, Plain, {{-78, -130}, {128, 52}, kTopRight}, "icons/skip"));
    skip.onClick.Add(Bind(talk, &TalkManager::Skip));
    talk.skipButton = skip.Object();
}
