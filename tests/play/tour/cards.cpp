// Every card that is no creature, and the buildings' panels.
#include "board/cards/flamethrower_cards.h"
#include "content/cards/card_id.h"
#include "content/cards/card_templates.h"
#include "play/journey.h"
#include "play/run_fixture.h"
#include "play/tour.h"

namespace {

constexpr std::array kShapes{TrapShape::Single, TrapShape::Corner, TrapShape::Line};

void OpenBoard(Game& game) {
    ReachHome(game);
    StartRun(game, {.level = 14});
    game.Wait(2);
}

// Puts the hero next to a building and steps onto it by a tap: in "H S" he stands at column 1 and
// the S at column 2. The wait comes first because the previous panel may still be closing.
void Visit(Game& game, std::string_view row) {
    WaitForInput(game);
    LayBoard(game, {row, "e w p c", "s . b .", ". r . x"});
    game.Tap(CellPoint({2, 1}));
    game.Wait(0.3f);
}

}  // namespace

TOUR_STOP(cards_on_the_board) {
    OpenBoard(game);
    // The last row gives only its first cell; the three cards put below fill the rest of it.
    LayBoard(game, {"H p x c", "b r C F", "S T K V", ">"});
    PutCard(game, {2, 4}, GoddessStairsTemplate());
    PutCard(game, {3, 4}, GemTemplate());
    PutCard(game, {4, 4}, KeyTemplate());
    game.Wait(0.3f);
    Snap("cards_items");

    LayBoard(game, {"H b"});
    GameManager::instance->UpdateAfter();
    GameManager::instance->UpdateAfter();
    PutCard(game, {3, 1}, CaveExitTemplate());
    for (int y = 2; y <= kBoardSize; ++y) {
        // Rows 2 to 4 take the three shapes in turn, so the board may not be higher than four rows
        // without another shape.
        const TrapShape shape = kShapes[y - 2];
        PutCard(game, {1, y}, SpikesTemplate(shape, Direction::Up));
        PutCard(game, {2, y}, SpikesTemplate(shape, Direction::Right));
        static_cast<FlamethrowerCards&>(PutCard(game, {3, y}, FlamethrowerTemplate(shape))).ToUp();
        static_cast<FlamethrowerCards&>(PutCard(game, {4, y}, FlamethrowerTemplate(shape))).ToRight();
    }
    game.Wait(0.3f);
    Snap("cards_hazards");

    for (int kind = 1; kind <= 5; ++kind) {
        for (int row = 1; row <= 3; ++row) {
            // Kind 1 starts at index 1 and kind 5 ends at 4 * 3 + 3 = 15, so index 0 is left as it
            // is.
            const Cell cell = kAllCells[(kind - 1) * 3 + row];
            PutCard(game, cell, WeaponTemplate(static_cast<AttackWay>(kind), kWeaponElements[row]));
        }
    }
    game.Wait(0.3f);
    Snap("cards_weapons");
}

TOUR_STOP(cards_panels) {
    OpenBoard(game);
    // The coins and the weapon are in place before any panel opens; the casino's stakes of money
    // and arms are raised later in the same run.
    GameManager::instance->ModifymoneyInLevel(20);
    HeroCard::instance->SetArms(Property::Null, AttackWay::Normal, 3);
    // Chance is rigged before the visit that draws on it, which keeps the picture the same from
    // one tour to the next.
    game.random.Rig(0, 4, 3);
    game.random.Rig(0, 2, 0);
    game.random.Rig(3, 8, 8);
    Visit(game, "H S");
    Snap("panel_shop");
    game.Tap("LeaveShop");

    for (const int fate : {5, 9}) {
        // Of the draws from 1 to 10, a 5 shows the blessing and a 9 the curse.
        game.random.Rig(1, 10, fate);
        Visit(game, "H F");
        game.Wait(0.5f);
        Snap(fate == 5 ? "panel_fate_blessing" : "panel_fate_curse");
        game.Tap(CellPoint({1, 1}));
        game.Wait(2);
    }

    Visit(game, "H K");
    game.Tap("Money/More");
    game.Tap("Arms/More");
    Snap("panel_casino");
    // Here 0 wins the toss and 1 loses it. Each result closes its panel, so the second toss needs
    // a new visit.
    game.random.Rig(0, 1, 0);
    game.Tap("Toss");
    game.Wait(0.3f);
    Snap("panel_casino_won");
    game.Tap("Win");

    Visit(game, "H K");
    game.random.Rig(0, 1, 1);
    game.Tap("Toss");
    game.Wait(0.3f);
    Snap("panel_casino_lost");
    game.Tap("Lose");

    Visit(game, "H V");
    Snap("panel_cave");
    game.Tap("Ways/Left");
    game.Tap("Ways/Right");
    Snap("panel_cave_ending");
}
