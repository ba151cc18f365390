#include "content/cards/card_face.h"

#include <array>
#include <cmath>

#include "board/cards/cards.h"
#include "board/effects/effect_manager.h"
#include "content/cards/creature_image.h"
#include "content/effects/effects.h"
#include "content/kit/idle_motion.h"
#include "engine/motion/ease.h"
#include "engine/scene/collider.h"
#include "engine/scene/time.h"

namespace {

constexpr float kFaceSize = 110;
constexpr float kBadgeRestScale = 0.3f;
constexpr float kDealSeconds = 0.2f;
constexpr float kDealtFrom = 0.4f;  // of its size
constexpr float kIconSize = 36;
// The room of a corner's number: an endless enemy's thousands shrink to stay on the card.
constexpr Vec2 kBadgeRoom{44, 30};
constexpr float kFigureLift = 5;  // the face's lower edge is a lip, so its middle lies a little higher

// In the order of CardFamily.
constexpr std::array kFaces{"cards/card_hero",   "cards/card_enemy",    "cards/card_boss", "cards/card_item",
                            "cards/card_hazard", "cards/card_building", "cards/card_path"};

// A card learns its numbers in its first step, so that step shows nothing of it.
void DealIn(SceneObject& body, float time) {
    const float share = time / kDealSeconds;
    const float scale = Lerp(kDealtFrom, 1.f, Eased(Ease::OutBack, share));
    body.localScale = {scale, scale, 1};
    body.opacity = time > kStepSeconds ? 1 : 0;
}

}  // namespace

CardFace::CardFace(Cards& card, int id, CardFamily family)
    : root(card.Object()),
      body(root.AddChild("Body")),
      base(kit::PixelSpace(body)),
      badges(kit::PixelSpace(body)),
      card(card) {
    card.id = id;
    root.Add<Collider>(Vec2(Cards::cardX, Cards::cardY));
    body.Add<Animator>().AddState("DealIn", {.length = kDealSeconds, .pose = DealIn});
    base.name = "Base";
    // Paths lie lowest, so that a card which slides over one is never hidden by it.
    base.layer = family == CardFamily::Path ? layer::kCards - 1 : layer::kCards;
    badges.name = "Badges";
    badges.layer = layer::kBadges;
    kit::Picture(base, kFaces[static_cast<int>(family)], {.size = Vec2(kFaceSize)});
}

SceneObject& CardFace::FigurePlace(Sprite sprite, float size) {
    const kit::Place place{Vec2(0, kFigureLift) * kit::kPixel, Vec2(size * kit::kPixel)};
    SceneObject& figure = kit::Group(body, std::string(sprite.Name()), place);
    figure.layer = layer::kFigures;
    return figure;
}

SceneObject& CardFace::Figure(Sprite sprite, float size) {
    return FigurePlace(sprite, size).Add<Image>(sprite).Object();
}

SceneObject& CardFace::LivingFigure(Sprite sprite, float size) {
    SceneObject& figure = FigurePlace(sprite, size).Add<CreatureImage>(sprite).Object();
    // The golden ratio scatters the creatures' rhythms without drawing on the rules' random numbers.
    const double turns =
        static_cast<double>(Time::Current().frame +
                            std::ssize(root.Parent() ? root.Parent()->Children() : root.Children())) *
        0.618;
    kit::Bob(figure, 0.025f, 1.6f, static_cast<float>(turns - std::floor(turns)));
    return figure;
}

Badge CardFace::Number() {
    return AddBadge(kLowerRight + Vec2(-4, 3), {}, Vec2(0), {.size = 25, .color = kit::kPaleGold},
                    kBadgeRoom);
}

Badge CardFace::HitPoints() {
    return AddBadge(kLowerRight, "signs/heart", {0, -1}, {.size = 21}, kBadgeRoom);
}

Badge CardFace::Attack() {
    return AddBadge(kLowerLeft + Vec2(10, 0), "signs/attack", {-16, 1}, {.size = 21, .color = kit::kGold},
                    kBadgeRoom);
}

Badge CardFace::AddBadge(Vec2 at, Sprite icon, Vec2 iconOffset, const kit::TextLook& look, Vec2 room) {
    SceneObject& object = kit::Group(badges, "Badge", {at});
    object.localScale = {kBadgeRestScale, kBadgeRestScale, 1};
    SceneObject& contents = object.AddChild("Contents");
    contents.localScale = {1 / kBadgeRestScale, 1 / kBadgeRestScale, 1};

    Ref<Image> picture;
    const bool beside = std::abs(iconOffset.x) > kIconSize / 4;
    if (icon)
        picture =
            kit::Picture(contents, icon, {iconOffset, Vec2(beside ? kIconSize * 0.75f : kIconSize + 4)});
    return {object, kit::Label(contents, {}, {.size = room}, look), picture};
}

SceneObject& CardFace::Sign(Sprite sprite, Vec2 at, float size) {
    return kit::Hidden(kit::Picture(badges, sprite, {at, Vec2(size)}).Object());
}

SceneObject& CardFace::FusePip(int number, float height) {
    constexpr float kPitch = 17;
    return kit::Picture(badges, "signs/fuse", {{static_cast<float>(number - 2) * kPitch, height}, Vec2(19)})
        .Object();
}

void CardFace::AddEffects() {
    card.effect = CardEffects(root);
}
