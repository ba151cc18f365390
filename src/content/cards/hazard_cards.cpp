/*
 * Puts together the spikes, flamethrower, bomb and rock cards. Each function returns a template, a
 * name with a build step that runs later on a root object, so the steps capture their arguments by
 * value. A build step adds the board component first, wraps it in a CardFace, and then hands the
 * component the pictures and texts that belong to it. Spikes also get an animator that turns them,
 * while a flamethrower gets one picture for each side.
 */
#include "content/cards/card_templates.h"

#include "board/cards/boom_card.h"
#include "board/cards/flamethrower_cards.h"
#include "board/cards/rock_cards.h"
#include "board/cards/stabs_cards.h"
#include "content/cards/card_face.h"
#include "content/cards/card_id.h"
#include "content/effects/effects.h"
#include "engine/motion/animator.h"
#include "engine/motion/ease.h"

namespace {

constexpr float kTrapSize = 94;  // its points stay well inside the card, whichever way it turns
constexpr float kTurnSeconds = 0.18f;
constexpr float kQuarterTurn = 90;

// In the order of TrapShape, and of Direction.
constexpr std::array kShapeNames{"one", "corner", "line"};
constexpr std::array kSideNames{"up", "down", "left", "right"};

std::string TrapPicture(const std::string& kind, TrapShape shape) {
    return "items/" + kind + "_" + kShapeNames[static_cast<int>(shape)];
}

// Corner and Line have to derive from Single, since all three come back as a Single&. A shape that
// is neither corner nor line falls through to Single.
template <class Single, class Corner, class Line>
Single& AddTrap(SceneObject& root, TrapShape shape) {
    if (shape == TrapShape::Corner) return root.Add<Corner>();
    if (shape == TrapShape::Line) return root.Add<Line>();
    return root.Add<Single>();
}

// Every trigger plays the same quarter turn, which ends where the trap now points.
Animator& TurningSpikes(SceneObject& figure, StabsCards& trap) {
    // The direction is read anew on each call, so the trap must already point its new way when the
    // turn plays. At time 0 toGo is 1 and the spikes stand 90 degrees off; at 0.18 seconds it is 0
    // and they are in line.
    const auto pose = [trap = Ref(trap)](SceneObject& spikes, float time) {
        const float toGo = 1 - Eased(Ease::OutQuad, time / kTurnSeconds);
        spikes.rotation = DegreesFromUp(trap->direction) + kQuarterTurn * toGo;
    };
    // Sets the rotation at once, without waiting for the animator to play a state.
    pose(figure, kTurnSeconds);

    auto& animator = figure.Add<Animator>();
    animator.AddState("Rest", {.pose = [pose](SceneObject& spikes, float) { pose(spikes, kTurnSeconds); }});
    animator.AddState("Turn", {kTurnSeconds, false, pose}, "Rest");
    for (const Direction side : kDirections) {
        animator.AddTrigger(StabsCards::TurnTrigger(trap.shape, side), "Turn");
    }
    return animator;
}

}  // namespace

Template SpikesTemplate(TrapShape shape, Direction direction) {
    const auto build = [shape, direction](SceneObject& root) {
        auto& card = AddTrap<StabsCards, StabsTwoCards, StabsVandHCards>(root, shape);
        CardFace face(card, CardId::Spikes, CardFamily::Hazard);
        // TurningSpikes poses the figure from this direction straight away, so it has to be set
        // first.
        card.direction = direction;
        card.role = face.Figure(TrapPicture("spikes", shape), kTrapSize);
        card.animator = TurningSpikes(*card.role, card);
        card.powerText = face.Number().text;
    };
    return {"Spikes", build};
}

Template FlamethrowerTemplate(TrapShape shape) {
    const auto build = [shape](SceneObject& root) {
        auto& card = AddTrap<FlamethrowerCards, FlamethowerTwoCard, FlamethrowerHandVCards>(root, shape);
        root.tag = Cards::flamethrowerTag;
        CardFace face(card, CardId::Flamethrower, CardFamily::Hazard);
        const auto picture = [&](Direction side) -> SceneObject& {
            const Sprite sprite =
                TrapPicture("flamethrower", shape) + "_" + kSideNames[static_cast<int>(side)];
            return kit::Hidden(face.Figure(sprite, kTrapSize));
        };
        card.ft_Up = picture(Direction::Up);
        card.ft_Down = picture(Direction::Down);
        card.ft_Left = picture(Direction::Left);
        // ft_Now starts as the right-hand picture, to agree with the ToRight call below.
        card.ft_Now = card.ft_Right = picture(Direction::Right);
        card.ToRight();
        card.apText = face.Number().text;
        card.fireEffect = FlameJetEffect();
    };
    return {"Flamethrower", build};
}

Template BombTemplate() {
    const auto build = [](SceneObject& root) {
        auto& card = root.Add<BoomCard>();
        CardFace face(card, CardId::Bomb, CardFamily::Hazard);
        card.role = face.Figure("items/bomb", 84);
        card.role->localPosition.y -= 7 * kit::kPixel;  // below the fuse marks
        card.boomPowerText = face.Number().text;
        card.time1 = face.FusePip(1);
        card.time2 = face.FusePip(2);
        card.time3 = face.FusePip(3);
        card.warningSign = face.Sign("signs/warning", CardFace::kLowerLeft);
    };
    return {"Bomb", build};
}

Template RockTemplate() {
    const auto build = [](SceneObject& root) {
        auto& card = root.Add<RockCards>();
        CardFace face(card, CardId::Rock, CardFamily::Hazard);
        card.role = face.Figure("items/rock");
        // One call to Number serves both fields, so the text and the object belong to the same
        // badge.
        const Badge hitsLeft = face.Number();
        card.hpText = hitsLeft.text;
        card.hpTextObj = hitsLeft.object;
        face.AddEffects();
    };
    return {"Rock", build};
}
