/*
 * Puts together the cards to pick up and the plain path cards. The item templates go through
 * ItemFace, which gives the card its face and picture and returns the face, so that the caller can
 * still add a number badge. Poison and keys ask for no number, and path cards get a face without a
 * figure.
 */
#include "content/cards/card_templates.h"

#include "board/cards/arms_cards.h"
#include "board/cards/blank_cards.h"
#include "board/cards/blood_cards.h"
#include "board/cards/coin_cards.h"
#include "board/cards/key_cards.h"
#include "board/cards/poison_cards.h"
#include "board/cards/tutorial_blank_card.h"
#include "content/cards/card_face.h"
#include "content/cards/card_id.h"

namespace {

CardFace ItemFace(Cards& card, int id, Sprite picture) {
    CardFace face(card, id, CardFamily::Item);
    card.role = face.Figure(picture);
    return face;
}

void BuildMoney(CoinCards& card, int id, Sprite picture) {
    card.coinText = ItemFace(card, id, picture).Number().text;
}

// A path needs only the face: constructing it does the work, and the variable is not used again.
template <class Blank>
void BuildPath(SceneObject& root) {
    const CardFace face(root.Add<Blank>(), CardId::Path, CardFamily::Path);
}

}  // namespace

Template WeaponTemplate(AttackWay way, Property element) {
    const auto build = [way, element](SceneObject& root) {
        auto& card = root.Add<ArmsCards>();
        root.tag = Cards::armTag;
        card.attackWay = way;
        card.property = element;
        // The id picks the row of the card table: a fire wand is kind 2 and element row 2, so 2001
        // + 2 * 4 + 2 = 2011.
        const Badge power = ItemFace(card, WeaponId(way, element), WeaponSprite(way, element)).Number();
        card.apText = power.text;
        card.apTextObj = power.object;
    };
    return {std::string(WeaponSprite(way, element).Name()), build};
}

Template PotionTemplate() {
    const auto build = [](SceneObject& root) {
        auto& card = root.Add<BloodCards>();
        root.tag = Cards::bloodTag;
        card.bloodPowerText = ItemFace(card, CardId::Potion, "items/potion").Number().text;
    };
    return {"Potion", build};
}

Template PoisonTemplate() {
    const auto build = [](SceneObject& root) {
        root.tag = Cards::poisonTag;
        ItemFace(root.Add<PoisonCards>(), CardId::Poison, "items/poison");
    };
    return {"Poison", build};
}

Template CoinTemplate() {
    return {"Coin", [](SceneObject& root) { BuildMoney(root.Add<CoinCards>(), CardId::Coin, "items/coin"); }};
}

Template GemTemplate() {
    // CoinCards99 passes as a CoinCards here, so BuildMoney fills in its coinText as well.
    return {"Gem", [](SceneObject& root) { BuildMoney(root.Add<CoinCards99>(), CardId::Gem, "items/gem"); }};
}

Template KeyTemplate() {
    return {"Key", [](SceneObject& root) { ItemFace(root.Add<KeyCards>(), CardId::None, "items/key"); }};
}

Template BlankTemplate() {
    return {"Blank", BuildPath<BlankCards>};
}

Template TutorialBlankTemplate() {
    return {"TutorialBlank", BuildPath<TutorialBlankCard>};
}
