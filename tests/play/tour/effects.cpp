// The effects of a run, each caught at its height.
#include "board/cards/flamethrower_cards.h"
#include "board/effects/out_effect_manager.h"
#include "content/cards/card_templates.h"
#include "play/journey.h"
#include "play/run_fixture.h"
#include "play/tour.h"

namespace {

// A hero with 60 hit points is still standing after a blow from the e20 and e30 cards laid below,
// so a scene isn't cut short by the hero's fall. The two fields are written directly, and
// UpdateText then brings the numbers on the card into line with them.
void OpenBoardWithSturdyHero(Game& game) {
    ReachHome(game);
    StartRun(game, {.level = 14});
    HeroCard::instance->hp = HeroCard::instance->maxHp = 60;
    HeroCard::instance->UpdateText();
}

// Lets the last scene play out and the next one come to rest.
void Stage(Game& game, const std::vector<std::string_view>& rows) {
    game.Wait(2);
    LayBoard(game, rows);
    game.Wait(0.3f);
}

// The time counts from the caller's last action, so it picks the moment of the effect that the
// picture catches.
void SnapAfter(Game& game, float seconds, const std::string& name) {
    game.Wait(seconds);
    Snap("effects_" + name);
}

// Calls UpdateAfter itself, so turns pass without a move of the hero. The wait comes before each
// turn and not after the last, which leaves the caller to choose how long after that turn the
// picture is taken.
void PassTurns(Game& game, int turns) {
    for (int turn = 0; turn < turns; ++turn) {
        game.Wait(1);
        GameManager::instance->UpdateAfter();
    }
}

}  // namespace

TOUR_STOP(effects_blows) {
    struct Blow {
        const char* name;
        AttackWay way;
        Property element;
    };
    OpenBoardWithSturdyHero(game);
    for (const Blow& blow :
         {Blow{"sword", AttackWay::Normal, Property::Null}, Blow{"bow", AttackWay::Remote, Property::Poison},
          Blow{"wand", AttackWay::Magic, Property::Ice},
          Blow{"spear", AttackWay::DoubleheadSpear, Property::Null},
          Blow{"hammer", AttackWay::Hammer, Property::Fire}}) {
        HeroCard::instance->SetArms(blow.element, blow.way, 8);
        Stage(game, {". . e20 .", "e20 H e20 e20", ". . e2"});
        // A cell is given as column and then row, both counted from 1: {3, 2} is the third card of
        // the second row, the e20 to the right of H.
        game.Tap(CellPoint({3, 2}));
        SnapAfter(game, 0.12f, blow.name);
    }
    // Follows on from the hammer, the last blow in the list: 0.12 s and then 0.2 s put this
    // picture 0.32 s after that tap.
    SnapAfter(game, 0.2f, "broken_weapon");
}

TOUR_STOP(effects_dangers) {
    OpenBoardWithSturdyHero(game);
    Stage(game, {". e20 . .", "H . . .", ". e20"});
    // The trap goes next to the hero, in column 2 between the e20 of row 1 and the e20 of row 3.
    // The cast is unchecked, so the template passed to PutCard has to be one that makes a
    // FlamethrowerCards.
    static_cast<FlamethrowerCards&>(PutCard(game, {2, 2}, FlamethrowerTemplate(TrapShape::Line))).ToUp();
    game.Tap(CellPoint({2, 2}));
    SnapAfter(game, 0.3f, "flame_jets");

    Stage(game, {". e30 . .", "H b c .", ". w"});
    PassTurns(game, 3);
    SnapAfter(game, 0.15f, "bomb");

    GameManager::instance->AddMoney(20);
    Stage(game, {"1009:9", "H . . 1017:9", ". . . .", "1018:9"});
    PassTurns(game, 2);
    SnapAfter(game, 0.15f, "shots_and_theft");
}

TOUR_STOP(effects_gains) {
    OpenBoardWithSturdyHero(game);
    Stage(game, {". . . .", ". . . .", "H c"});
    game.Tap(CellPoint({2, 3}));
    SnapAfter(game, 0.4f, "coins");

    Stage(game, {". . . .", ". H"});
    // Called directly, so the revival shows without a death before it.
    HeroCard::instance->Relive();
    SnapAfter(game, 0.5f, "revival");
}

TOUR_STOP(effects_sheet) {
    OpenBoardWithSturdyHero(game);
    Stage(game, {"H"});
    const OutEffectManager& effects = *OutEffectManager::instance;
    // The step of 2 comes before the first use, so the seven effects take the entries 2, 4 and so
    // on up to 14 of kAllCells, with an unused entry between neighbours.
    int place = 0;
    for (const Template& effect :
         {effects.fireballEffect, effects.disapperEffect, effects.appearEffect, effects.miss,
          effects.skillReadyEffect, effects.boomHitEffect, effects.unloockEffect}) {
        place += 2;
        Instantiate(effect, Vec3(Cards::GridToWorld(kAllCells[place]), 0));
    }
    SnapAfter(game, 0.15f, "sheet");
}
