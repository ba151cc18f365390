// The run's screen in each region, and what opens over it.
#include "play/journey.h"
#include "play/run_fixture.h"
#include "play/tour.h"
#include "screens/ui_manager.h"

using Hero = GameManager::Hero;

TOUR_STOP(run_regions) {
    struct Region {
        std::string name;
        RunOptions run;
    };
    ReachHome(game);
    for (const Region& region :
         {Region{"shore", {4, Hero::Warrior, 3}}, Region{"forest", {13, Hero::Assassin, 8}},
          Region{"swamp", {21, Hero::Fire, 10}}, Region{"walls", {29, Hero::Pharmacist, 12}},
          Region{"castle", {39, Hero::Warrior, 15}}, Region{"endless", {99, Hero::Fire}}}) {
        StartRun(game, region.run);
        HeroCard& hero = *HeroCard::instance;
        // Puts the first skill's counter at its set value and the second's at a third of it, so
        // one picture shows both states. The fields are plain numbers, and SetSkillText carries
        // them to the screen.
        hero.skillCD = hero.skillCD_Set;
        hero.secondSkillCD = hero.skill2CD_Set / 3;
        hero.SetSkillText();
        // Reads like a question but is called for its effect on the hero; the result is not used.
        if (region.name == "walls") hero.IsSealed();
        // Scaling by the level varies the length of the number on show: 4 * 32 is 128 and 99 * 32
        // is 3168.
        GameManager::instance->AddMoney(region.run.level * 32);
        game.Wait(1.5f);
        Snap("run_" + region.name);
        // Back to the home screen, with time to arrive, because the next StartRun sets out from
        // there.
        UIManager::instance->ExitGame();
        game.Wait(3);
    }
}

TOUR_STOP(run_panels) {
    ReachHome(game);
    StartRun(game);
    LayBoard(game, {"e p . 1037", "w H > C", "s . c b", "1022 T f S"});
    game.Wait(1);

    const auto read = [&game](Cell cell, const char* picture) {
        // Holding the card for 1.3 s opens its panel. The finger is lifted before the picture, and
        // the panel is closed so that the next card can be reached.
        game.Press(CellPoint(cell));
        game.Wait(1.3f);
        game.Release();
        Snap(picture);
        game.Tap("showCardMessagePanel/Dialog/Panel/Buttons/Close");
    };
    read({4, 3}, "run_card_information");
    read({1, 4}, "run_card_undescribed");

    game.Tap("PauseButton");
    game.Wait(0.4f);
    game.Tap("MusicSwitch");
    Snap("run_settings");
    game.Tap("Resume");

    // The stairs, written as > to the right of H.
    game.Tap(CellPoint({3, 2}));
    game.Wait(0.6f);
    Snap("run_floor_banner");
    WaitForInput(game);

    // Shown directly, without a fall and a revival to bring it up.
    UIManager::instance->reliveSign->Show();
    game.Wait(0.4f);
    Snap("run_revived");
}
