// The endless mode's offer of three cards, and the summary of the picks taken.
#include "progression/picks/picks.h"

#include <array>

#include "board/effects/run_scoped.h"
#include "board/game_manager.h"
#include "content/kit/dialog.h"
#include "content/kit/idle_motion.h"
#include "content/kit/live.h"
#include "content/progression/panel_pieces.h"
#include "content/progression/sections.h"
#include "progression/picks/strengthen_card.h"
#include "progression/picks/strengthen_manager.h"
#include "progression/picks/strengthen_message.h"

using namespace kit;

namespace {

constexpr int kCardsOnOffer = 3;
constexpr Vec2 kCardSize{172, 258};
// At a card width of 172 this leaves 4 units between neighbours.
constexpr float kCardPitch = 176;

constexpr Tr kOfferTitle{"选择一项增益", "選擇一項增益", "Choose a boost"};
constexpr Tr kOfferNote{"效果持续到本局结束", "效果持續到本局結束", "It lasts until the end of this run"};
constexpr Tr kTake{"选择", "選擇", "Take"};
constexpr Tr kSummaryTitle{"已获得的增益", "已獲得的增益", "Your boosts"};
constexpr Tr kNoneYet{"每通过5层，即可选择一项增益。", "每通過5層，即可選擇一項增益。",
                      "None yet. You choose one on every fifth floor."};

// By pick. One that does what a relic does shows that relic.
constexpr std::array<const char*, Picks::kCount> kPictures{
    "relics/dew_bottle",  "relics/whetstone",    "masteries/melee",       "masteries/ranged",
    "relics/fire_bead",   "relics/ice_bead",     "relics/poisonous_bead", "relics/ruby_ring",
    "relics/voodoo_doll", "relics/stone_shield", "relics/goddess_statue", "masteries/hp",
    "masteries/potion",   "skills/forge",        "relics/magic_stone"};

// Builds one card around the middle of the screen: index 0, 1 and 2 stand at x = -176, 0 and 176.
// The object names count from 1, so index 0 becomes Pick1 with the button TakePick1.
SceneObject& AddCard(SceneObject& screen, int index) {
    SceneObject& place =
        Group(screen, Format("Pick{0}", index + 1), {.at = {kCardPitch * static_cast<float>(index - 1), 20}});
    auto& card = place.Add<StrengthenCard>();
    SceneObject& turning = Group(place, "Card", {.size = kCardSize});
    SceneObject& back = Picture(turning, "ui/card_back", {.size = kCardSize}).Object();
    SceneObject& front = Hidden(Picture(turning, "ui/card_face", {.size = kCardSize})).Object();
    // The turn needs both faces. The front starts hidden, so a fresh card shows its back.
    card.anim = CardTurn(turning, back, front);

    Image& picture = Picture(front, {}, FromTop(28, Vec2(78)));
    // The picture is looked up when the front comes to light, because the pick is not known while
    // the card is built. strengthenID counts from 1, so ID 1 takes kPictures[0]. It must be set
    // before the front is shown, since at() throws for 0 or for an ID beyond the table.
    WhenShown(front, [picture = Ref(picture), card = Ref(card)] {
        picture->sprite = kPictures.at(card->strengthenID - 1);
    });
    card.logText = Hidden(Label(front, "", FromTop(110, {136, 110}),
                                {.size = 18, .color = kInk, .wraps = true, .outlined = false}));
    // The button hangs on the place and not on the turning part, so the turn does not carry it
    // along.
    card.comfirmButton =
        Hidden(TextButton(place, Format("TakePick{0}", index + 1), kTake, Primary, {{0, -174}, {148, 62}}));
    return place;
}

// This is handed over as a function and gets nothing but the root, so whatever it builds has to
// hang beneath that root and cannot refer to the home scene.
void BuildOffer(SceneObject& root) {
    root.Add<RunScoped>();
    auto& offer = root.Add<StrengthenManager>();
    SceneObject& screen = Canvas(root, layer::kPopups);
    Shade(screen, 0.93f);
    SceneObject& ribbon = Plate(screen, Surface::Ribbon, {{0, 240}, {400, 64}}).Object();
    Label(ribbon, kOfferTitle, {{0, 7}, {290, 38}}, {.size = 27});
    Label(screen, kOfferNote, {{0, 186}, {480, 28}}, {.size = 19, .color = kSteel});
    // Cards are appended from left to right, so a position in strengthenCards is also the position
    // on the screen.
    for (int index = 0; index < kCardsOnOffer; ++index) {
        offer.strengthenCards.emplace_back(AddCard(screen, index));
    }
    offer.timeText = Hidden(Label(screen, "", {{0, -244}, {480, 32}}, {.color = kPaleGold}));
}

void AddSummary(const HomeScene& scene, StrengthenMessage& summary) {
    SceneObject& root = Hidden(Screen(scene.gamingUI, "messagePanel", layer::kPopups));
    Dialog dialog(root, kSummaryTitle, Dialog::kWide);
    SceneObject& row = dialog.Row(480);
    SceneObject& paper = Plate(row, Surface::Parchment, {.size = row.size}).Object();
    // This leaves a margin of 24 units on each side of the paper.
    const Place inside{.size = row.size - 48.f};
    Text& text = Label(paper, "", inside,
                       {.size = 19, .color = kInk, .align = Align::Left, .wraps = true, .outlined = false});
    text.style.verticalAlign = VerticalAlign::Top;
    text.style.lineHeight = 1.45f;
    // The note takes the same place as the list of picks and is shown only while dic has no entry.
    ShowWhile(Label(paper, kNoneYet, inside, {.color = kInk, .wraps = true, .outlined = false}).Object(),
              [summary = Ref(summary)] { return summary->dic.empty(); });

    summary.messagePanel = root;
    summary.messageText = text;
    summary.closeButton = dialog.CloseButton("ClosePicks");
}

}  // namespace

void BuildPicks(const HomeScene& scene) {
    // BuildOffer is stored here under its name, not called.
    scene.game.strengthenUI = {"strengthenUI", BuildOffer};

    auto& summary = AddManager<StrengthenMessage>(scene, "StrengthenMessage");
    // With a left edge of 18 and a top of 82, the centre of this 58-unit button lies at (47, -111)
    // from the corner.
    Button& open = Hidden(IconButton(scene.gamingUI, "strengthenMessageButton", "icons/list", Neutral,
                                     FromCorner(18, 82, {58, 58})));
    summary.messageButton = open;
    scene.game.strengthenMessageButton = open.Object();
    AddSummary(scene, summary);
}
