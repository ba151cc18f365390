// Where a seed's monkey starts, and what sort of player it is.
#pragma once

#include <string>

#include "board/game_manager.h"
#include "play/game.h"
#include "play/soak/monkey/dice.h"

struct Scenario {
    enum class Save { Empty, New, MidGame, LateGame };

    static Scenario Draw(Dice& dice);

    // Before the game's first step.
    void PrepareSave(Game& game, Dice& dice) const;
    std::string SaveName() const;
    std::string Describe() const;

    Save save = Save::New;
    int stage = 1;  // the first that is not cleared
    bool endless = false;
    int checkpoint = 0;  // none
    GameManager::Hero hero = GameManager::Hero::Warrior;
    SystemLanguage language = SystemLanguage::Other;
    Vec2 screen{540, 960};
    bool builtInAds = false;  // in place of the scripted ones

    // Percentages.
    float roaming = 30;  // of visits to the home screen that are spent on its panels
    float luck = 0;      // of turns that begin with a favour: a cure, a weapon, a card nearby
    float haste = 50;    // of actions that do not wait for the last one to end
};

const char* NameOf(GameManager::Hero hero);
