/*
 * Builds the panel in which a card turns over to show the drawn fate. BuildFatePanel puts a
 * FateManager on the root, lays out shade, card, ribbon and result, and hands the manager the
 * card's animation and the result's text. The fate is not read while building: an event in the
 * turning clip reads fateNum and paints the face. The plate behind the result starts hidden and
 * follows the text, so showing logText brings up the plate as well.
 */
#include "content/panels/panels.h"

#include "board/panels/fate_manager.h"
#include "content/kit/idle_motion.h"
#include "content/kit/live.h"
#include "content/kit/widgets.h"

namespace {

constexpr Vec2 kCardAt{0, 70};
constexpr Vec2 kResultAt{0, -180};
constexpr Vec2 kCardSize{220, 330};
constexpr float kDressAt = 0.1f;  // seconds into the turn, while the face is still hidden
constexpr Color kLuckyInk = Color::Hex(0x23793a);
constexpr Color kUnluckyInk = Color::Hex(0xb3203c);

constexpr Tr kTitle{"命运", "命運", "Fate"};
constexpr Tr kContinue{"点击任意位置继续", "點擊任意位置繼續", "Tap to continue"};
constexpr Tr kBlessing{"祝福", "祝福", "Blessing"};
constexpr Tr kCurse{"诅咒", "詛咒", "Curse"};

struct FateLook {
    const char* picture;
    const char* mark;  // in the picture's corner; may be null
    bool lucky;
};

// In the order of the fates' numbers.
constexpr std::array<FateLook, FateManager::kFateCount> kLooks{{
    {"signs/heart", "icons/plus", true},
    {"weapons/sword_normal", "icons/arrow_up", true},
    {"items/coin", nullptr, true},
    {"enemies/slime", "signs/attack", true},
    {"items/bomb", "signs/attack", true},
    {"weapons/hammer_normal", "icons/arrow_up", true},
    {"items/potion", nullptr, true},
    {"icons/skull", nullptr, false},
    {"enemies/slime", "signs/heart", false},
    {"items/poison", nullptr, false},
}};

// Paints the drawn fate on the card's face.
void Dress(SceneObject& front, const FateLook& look) {
    kit::Picture(front, look.picture, {{0, 30}, Vec2(150)});
    if (look.mark) kit::Picture(front, look.mark, {{52, -22}, Vec2(60)});
    kit::Label(front, look.lucky ? kBlessing : kCurse, {{0, -92}, {160, 42}},
               {.size = 30, .color = look.lucky ? kLuckyInk : kUnluckyInk, .outlined = false});
}

void BuildCard(SceneObject& canvas, FateManager& fate) {
    Image& rays = kit::Picture(canvas, "ui/rays", {kCardAt, Vec2(520)});
    rays.color = kit::kPaleGold;
    rays.Object().opacity = 0.55f;

    SceneObject& card = kit::Group(canvas, "Card", {kCardAt, kCardSize});
    SceneObject& back = kit::Picture(card, "ui/card_back", {.size = kCardSize}).Object();
    SceneObject& front = kit::Hidden(kit::Picture(card, "ui/card_face", {.size = kCardSize}).Object());
    fate.anim = kit::CardTurn(card, back, front);
    // Runs after BuildCard has returned, so it holds Refs instead of the local references.
    const auto dress = [front = Ref(front), fate = Ref(fate)] {
        // fateNum counts from 1: fate 8 takes kLooks[7], the skull. A number outside the table,
        // such as 0, throws std::out_of_range.
        Dress(*front, kLooks.at(fate->fateNum - 1));
    };
    // CardTurn has to supply a clip of this name, and fateNum has to be set before the clip
    // reaches kDressAt.
    fate.anim->FindClip("FateCard")->events.push_back({kDressAt, dress});
}

}  // namespace

void BuildFatePanel(SceneObject& root) {
    auto& fate = root.Add<FateManager>();
    SceneObject& canvas = RunPanelCanvas(root);
    kit::Shade(canvas, 0.86f);
    BuildCard(canvas, fate);

    SceneObject& ribbon = kit::Plate(canvas, kit::Surface::Ribbon, {{0, 310}, {300, 64}}).Object();
    kit::Label(ribbon, kTitle, {{0, 7}, {200, 38}}, {.size = 27});

    SceneObject& plate =
        kit::Hidden(kit::Plate(canvas, kit::Surface::Panel, {kResultAt, {500, 120}}).Object());
    fate.logText = kit::Hidden(
        kit::Label(canvas, {}, {kResultAt, {450, 84}}, {.size = 26, .color = kit::kPaleGold, .wraps = true}));
    // The plate is only ever shown here, never hidden again, which is enough because the panel is
    // made anew for each visit.
    kit::WhenShown(fate.logText->Object(), [&plate] { plate.Show(); });
    // A child of the result, so that it appears only once a tap counts.
    kit::Glow(kit::Label(fate.logText->Object(), kContinue, {{0, -95}, {400, 32}}).Object());
}
