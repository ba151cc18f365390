// Watches every step of a game for what must never happen, and counts what the player got to see.
#pragma once

#include <map>
#include <stdexcept>
#include <string>

#include "play/game.h"
#include "play/soak/monkey/leftovers.h"

class Cards;
class HeroCard;

struct Violation : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Counts by name; "stages/12" is one of the group "stages".
using Tally = std::map<std::string, int>;

class Referee {
public:
    Referee(Game& game, Tally& tally) : game(game), tally(tally) {}

    // After every step. Throws Violation.
    void Watch();
    // Nothing has moved on for so long that the player should look for a way out.
    bool IsStalled() const;

private:
    // What the achievements have counted, which is what a run has banked.
    struct Counters {
        int wins = 0;
        int losses = 0;
        int coins = 0;
    };

    struct Run {
        Ref<HeroCard> hero;
        Ref<Cards> boss;
        Counters before;
        int reviveOffers = 0;
        bool offering = false;
        bool decided = false;
        bool inTurn = false;
        bool inSkill = false;
        int floor = 0;
        int hpAtRest = 0;  // 0 while a turn or a skill is under way
        const SceneObject* panel = nullptr;
    };

    static Counters ReadCounters();

    void CheckLog();
    void NoteNewWorld();
    void NoteRunBoundary();
    void CheckBoard();
    void CheckFighters();
    void CheckPicture();
    void CheckEnding();
    void CountPlay();
    void CheckWayForward();

    Game& game;
    Tally& tally;
    int step = 0;
    int lastProgress = 0;
    Ref<SceneObject> root;
    Leftovers leftovers;
    bool inRun = false;
    Run run;
};
