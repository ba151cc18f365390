/*
 * Leads the player through a tree of places by two choices of three ways, showing the name of each
 * place reached, and then swaps the ways for the confirm button. The endings act on the hero alone
 * and use none of the panel's state.
 */
#include "board/panels/cave_manager.h"

#include "board/cards/cave_cards.h"
#include "board/game_manager.h"
#include "creatures/hero/hero_card.h"
#include "engine/base/log.h"
#include "engine/ui/text.h"

namespace {

constexpr int kWays = 3;

}  // namespace

void CaveManager::Start() {
    caveEvents = {"主", "左", "中", "右", "左1", "左2", "左3", "中1", "中2", "中3", "右1", "右2", "右3"};
    eventText->SetText(caveEvents[eventNum]);
}

void CaveManager::Choose(int way) {
    // The places behind place n are 3n + 1 to 3n + 3, so the order of caveEvents matters: way 2
    // from 0 leads to 2, and way 3 from there to 9.
    eventNum = eventNum * kWays + way;
    eventText->SetText(caveEvents.at(eventNum));
    if (++eventRound < kForks) return;
    caveCard->Hide();
    ConfirmButton->Show();
}

void CaveManager::Exit_Cave() {
    GameManager::instance->caveNow->CaveOver();
}

void CaveManager::Ending_Cure() {
    HeroCard::instance->AddHp(HeroCard::instance->maxHp);
    Log::Debug("洞穴:回满血");
}

void CaveManager::Ending_ReturnHalftheHp() {
    HeroCard& hero = *HeroCard::instance;
    // Half of what is missing, rounded down: 13 of 20 gives 3.
    hero.AddHp((hero.maxHp - hero.hp) / 2);
    Log::Debug("洞穴:回复一半血量");
}

void CaveManager::Ending_Poison() {
    HeroCard::instance->SetPoison();
    Log::Debug("洞穴:中毒");
}

void CaveManager::Ending_LostArms() {
    HeroCard::instance->ArmsBroken();
    Log::Debug("洞穴:失去武器");
}
