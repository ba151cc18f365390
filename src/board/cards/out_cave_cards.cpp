/*
 * Leaving a cave empties and hides its layer, shows the main board again, and puts the hero back
 * at heroPos.
 */
#include "board/cards/out_cave_cards.h"

#include "board/discard.h"
#include "board/game_manager.h"
#include "creatures/hero/hero_card.h"
#include "engine/base/log.h"

void OutCaveCards::Test() {
    Log::Debug("success");
}

void OutCaveCards::OnPress(const PointerEvent&) {
    if (CanMove() && !GameManager::instance->ismoving) OutCave();
}

void OutCaveCards::OutCave() {
    GameManager& game = *GameManager::instance;
    for (SceneObject* card : game.cavePrefabs->Children()) {
        card->Destroy();
    }
    game.cavePrefabs->Hide();
    game.otherPrefabs->Show();
    game.isLastStepInCave = true;
    // Destruction waits for the end of the step, so heroPos and cavePos can still be read below.
    Discard(Object());

    // The hero goes first, so that the probe cannot take it for the cave.
    HeroCard::instance->Object().SetPosition(heroPos);
    const Cell cell{static_cast<int>(cavePos.x), static_cast<int>(cavePos.y)};
    // If no card is found, or it declines to leave, the blank is still placed.
    if (Cards* cave = FindCard(cell); cave && cave->BeginLeaving()) cave->RemoveCard();
    game.InsBlankCards(GridToWorld(cell), game.otherPrefabs);
}
