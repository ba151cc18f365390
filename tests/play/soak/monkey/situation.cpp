/*
 * Tells where the player is by looking at the live managers, and keeps nothing between calls, so
 * an answer holds only for the moment. IsAtHome and IsInRun may be asked at any time, while
 * PanelOverBoard needs both managers to exist.
 */
#include "play/soak/monkey/situation.h"

#include "board/game_manager.h"
#include "creatures/hero/hero_card.h"
#include "play/game.h"
#include "progression/picks/strengthen_manager.h"
#include "screens/frames/relive_ui.h"
#include "screens/frames/rv_frame_manager.h"
#include "screens/ui_manager.h"

namespace {

std::vector<ReliveUI*> ReviveOffers() {
    std::vector<ReliveUI*> offers = RVFrameManager::shared->Object().FindAll<ReliveUI>();
    // A doomed offer is still found until it is gone; counted, it could pass for a second one.
    std::erase_if(offers, [](const ReliveUI* offer) { return offer->Object().IsDoomed(); });
    return offers;
}

}  // namespace

bool IsAtHome() {
    return GameManager::instance && GameManager::instance->mainUI->IsShown();
}

bool IsOnTheMap(const Game& game) {
    const SceneObject* start = IsAtHome() ? game.Find("StartButton") : nullptr;
    return start && game.CanTap(*start);
}

bool IsInRun() {
    return static_cast<bool>(HeroCard::instance);
}

bool IsBoardOpen() {
    // Any lock on the input closes the board, whoever holds it.
    return IsInRun() && !GameManager::instance->ismoving;
}

const SceneObject* PanelOverBoard() {
    const GameManager& game = *GameManager::instance;
    const UIManager& ui = *UIManager::instance;
    for (const Ref<SceneObject>* panel :
         {&game.shop, &game.fateShop, &game.casino, &game.cave, &game.levelUpPanel, &game.GameWinTransfer,
          &game.gameoverUI_Level99, &ui.settingUI_GameUI, &ui.showCardMessagePanel, &ui.gameOverUI,
          &ui.gameWinUI, &ui.finalUI, &ui.introduceLevel99UI}) {
        // The first match wins, and a reference may still be null.
        if (*panel && (*panel)->IsShown() && !(*panel)->IsDoomed()) return panel->Get();
    }
    // This panel has no field in either manager, so it is looked for among the root's children.
    for (const SceneObject* top : World::Current().Root().Children()) {
        if (top->IsShown() && !top->IsDoomed() && top->Find<StrengthenManager>()) return top;
    }
    const std::vector<ReliveUI*> offers = ReviveOffers();
    return offers.empty() ? nullptr : &offers.front()->Object();
}

int ReviveOffersShown() {
    return static_cast<int>(ReviveOffers().size());
}
