// The stops of the program `tour`, which saves a picture of every screen and checks it for flaws.
// Each file in tour/ adds its own:
//
//     TOUR_STOP(store) {
//         game.Wait(5);
//         game.Tap("StoreTab");
//         Snap("store");
//     }
#pragma once

#include <map>

#include "play/game.h"

// Saves the screen as NAME.png and reports its flaws.
void Snap(const std::string& name);

struct TourStop {
    using Visit = void (*)(Game&);
    using Install = void (*)(World&);

    // Joins the tour.
    TourStop(const char* name, Visit visit, Install install) : name(name), visit(visit), install(install) {
        All().emplace(name, this);
    }

    static std::multimap<std::string, const TourStop*>& All() {
        static std::multimap<std::string, const TourStop*> stops;
        return stops;
    }

    std::string name;
    Visit visit;
    Install install;
};

// The body gets `game`: a new game in the tour's language and size, before its first step.
#define TOUR_STOP(name) TOUR_STOP_IN(name, InstallContent)

// The same with other content than the game's.
#define TOUR_STOP_IN(name, install)                                  \
    static void Visit_##name(Game& game);                            \
    static const TourStop stop_##name(#name, Visit_##name, install); \
    static void Visit_##name(Game& game)
