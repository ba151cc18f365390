/*
 * Describes the building cards as templates: a name and a function that fills an empty root object
 * when a card is made. Each function goes through AddBuilding, which adds the card component and
 * then its face, so the cards differ in type, id, picture and extras. Chest, fate, casino and cave
 * cards also carry a further template, for a monster or a panel, which is only stored here and not
 * instantiated.
 */
#include "content/cards/card_templates.h"

#include "board/cards/box_cards.h"
#include "board/cards/business_cards.h"
#include "board/cards/casino_cards.h"
#include "board/cards/cave_cards.h"
#include "board/cards/fate_cards.h"
#include "board/cards/out_cave_cards.h"
#include "board/cards/roll_cards.h"
#include "board/cards/stairs_cards.h"
#include "content/cards/card_face.h"
#include "content/cards/card_id.h"
#include "content/creatures/creature_templates.h"
#include "content/panels/panels.h"

namespace {

// The component comes first because CardFace needs a card to work on. The CardFace itself is a
// temporary; what it builds stays in the scene under `root`, and the card keeps the figure as its
// role.
template <class Kind>
Kind& AddBuilding(SceneObject& root, int id, Sprite picture) {
    auto& card = root.Add<Kind>();
    card.role = CardFace(card, id, CardFamily::Building).Figure(picture);
    return card;
}

Template Stairs(Sprite picture) {
    // Captured by value, because the function runs after Stairs has returned and a reference to
    // `picture` would dangle.
    const auto build = [picture](SceneObject& root) {
        // Plain and goddess stairs share tag, id and component, so only the picture tells them
        // apart here.
        root.tag = Cards::stairTag;
        AddBuilding<StairsCards>(root, CardId::Stairs, picture);
    };
    return {"Stairs", build};
}

}  // namespace

Template StairsTemplate() {
    return Stairs("items/stairs");
}

Template GoddessStairsTemplate() {
    return Stairs("items/stairs_goddess");
}

Template ChestTemplate() {
    const auto build = [](SceneObject& root) {
        AddBuilding<BoxCards>(root, CardId::Chest, "items/chest").boxEnemy =
            EnemyTemplate(EnemyId::ChestMonster);
    };
    return {"Chest", build};
}

Template ShopTemplate() {
    return {"Shop", [](SceneObject& root) { AddBuilding<BusinessCards>(root, CardId::Shop, "items/shop"); }};
}

Template TransferTemplate() {
    const auto build = [](SceneObject& root) {
        AddBuilding<RollCards>(root, CardId::Transfer, "items/transfer");
    };
    return {"Transfer", build};
}

Template FateTemplate() {
    const auto build = [](SceneObject& root) {
        AddBuilding<FateCards>(root, CardId::Fate, "items/fate").fateUI = {"FatePanel", BuildFatePanel};
    };
    return {"Fate", build};
}

Template CasinoTemplate() {
    const auto build = [](SceneObject& root) {
        AddBuilding<CasinoCards>(root, CardId::Casino, "items/casino").casinoUI = {"CasinoPanel",
                                                                                   BuildCasinoPanel};
    };
    return {"Casino", build};
}

Template CaveTemplate() {
    const auto build = [](SceneObject& root) {
        // The cave and its exit both have the id None, so code must tell them apart by component,
        // not by id.
        AddBuilding<CaveCards>(root, CardId::None, "items/cave").caveUI = {"CavePanel", BuildCavePanel};
    };
    return {"Cave", build};
}

Template CaveExitTemplate() {
    const auto build = [](SceneObject& root) {
        AddBuilding<OutCaveCards>(root, CardId::None, "items/cave_exit");
    };
    return {"CaveExit", build};
}
