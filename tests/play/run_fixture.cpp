/*
 * Starts a run by setting up the game manager directly instead of tapping through the hero choice,
 * then swaps cards on the live board. LayBoard and PutCard both clear cells with Vacate, fill them
 * with Spawn and run a step. It all works on GameManager::instance, so the home screen must have
 * been reached first, as the RunFixture constructor sees to.
 */
#include "play/run_fixture.h"

#include <map>
#include <sstream>
#include <stdexcept>

#include "board/arms_manager.h"
#include "board/cards/board_cards.h"
#include "content/creatures/creature_templates.h"
#include "engine/input/pointer_router.h"
#include "engine/scene/camera.h"
#include "play/board_invariants.h"
#include "play/journey.h"
#include "screens/ui_manager.h"

namespace {

constexpr int kStageWithoutDialogue = 2;
constexpr float kStartPatience = 30;
// The order must match manager.heroAV, since StartRun uses one index for both. Fate has no entry,
// so for that hero each of these avatars is switched off.
constexpr std::array kAvatars{GameManager::Hero::Assassin, GameManager::Hero::Fire,
                              GameManager::Hero::Pharmacist, GameManager::Hero::Warrior};

// Any card but the hero leaves its registry and the board at once.
void Vacate(Cell cell) {
    Cards* card = Cards::FindCard(cell);
    if (!card || card->HasTag(Cards::heroTag)) return;
    card->RemoveCard();
    card->Object().DestroyNow();
}

Cards& Spawn(Cell cell, const Template& recipe) {
    GameManager& manager = *GameManager::instance;
    SceneObject& object = Instantiate(recipe, Vec3(Cards::GridToWorld(cell), 0), manager.otherPrefabs.Get());
    // A card is entered in each registry whose kind of component it carries, so that code going
    // through the registries finds it.
    manager.ForEachRegistry([&object]<class Kind>(Registry<Kind>& registry) {
        if (Kind* card = object.Find<Kind>()) registry.emplace_back(card);
    });
    return object.Get<Cards>();
}

Template TemplateOf(const std::string& token) {
    const GameManager& manager = *GameManager::instance;
    if (token[0] == 'e') return EnemyTemplate(EnemyId::Slime);
    // The conversion stops at the colon, so "1002:5" gives 1002 here; Tame reads the 5 later.
    if (std::isdigit(token[0])) return EnemyTemplate(std::stoi(token));
    // Built anew on each call because some entries depend on the current mode and floor. An
    // unknown token makes the lookup throw.
    const std::map<std::string, Template> templates{
        {".", manager.blankCard},
        {"w", ArmsManager::instance->sword[0]},
        {"p", manager.bloodCard},
        {"x", manager.poisonCard},
        {"c", manager.IsEndless() ? manager.coinLevel99 : manager.coinCard},
        {"b", manager.boomCard},
        {"r", manager.rockCard},
        {"s", manager.stabsCard},
        {"f", manager.flamethrowerCard},
        {"C", manager.boxCard},
        {"F", manager.fateCard},
        {"S", manager.businessCard},
        {"T", manager.rollCard},
        {"K", manager.casinoCard},
        {"V", manager.caveCard},
        {">", manager.floor == manager.goal ? manager.stairCard_Goddess : manager.stairCard}};
    return templates.at(token);
}

std::string TokenAt(const std::vector<std::string_view>& rows, Cell cell) {
    // Cells count from 1, and y from the top. With the rows "H e5 . ." and "w . b .", cell (3, 2)
    // gives "b" and cell (1, 3), which has no row, gives a blank.
    std::istringstream row(cell.y <= std::ssize(rows) ? std::string(rows[cell.y - 1]) : "");
    std::string token;
    for (int x = 1; x <= cell.x; ++x) {
        if (!(row >> token)) return ".";
    }
    return token;
}

void Tame(EnemyCards& enemy, const std::string& token) {
    enemy.enemyWithKey = false;
    // Hit points follow the last "e" or colon: "e5" and "1002:5" both give 5. A bare "e" or "1002"
    // leaves the enemy the hit points it has.
    const std::size_t mark = token.find_last_of("e:");
    if (mark == std::string::npos || mark + 1 == token.size()) return;
    enemy.hp = enemy.maxHP = std::stoi(token.substr(mark + 1));
    enemy.UpdateText();
}

}  // namespace

void StartRun(Game& game, const RunOptions& options) {
    GameManager& manager = *GameManager::instance;
    manager.hero = options.hero;
    for (std::size_t avatar = 0; avatar < kAvatars.size(); ++avatar) {
        manager.heroAV[avatar]->SetActive(kAvatars[avatar] == options.hero);
    }
    // GameStart runs with this stage in place, and the wanted level follows only afterwards.
    // IsEndless is asked after that, so that the goal fits the wanted level.
    manager.level = kStageWithoutDialogue;
    UIManager::instance->GameStart();
    manager.level = options.level;
    manager.goal = manager.IsEndless() ? GameManager::kEndlessGoal : options.goal;
    // No screen offers this hero, so no transition starts its run.
    if (options.hero == GameManager::Hero::Fate) manager.GameStart();

    game.Await(
        "the hero", [] { return static_cast<bool>(HeroCard::instance); }, kStartPatience);
    UIManager::instance->introduceLevel99UI->Hide();
    game.Wait(0.2f);
    // The middle of the screen is the same point counted from the top or the bottom, so it needs
    // no flipping for the router.
    const Vec2 middle = game.device.screen / 2.f;
    game.Await(
        "the board", [&] { return manager.ismoving || !BlockerAt(middle); }, kStartPatience);
}

void LayBoard(Game& game, const std::vector<std::string_view>& rows) {
    for (const Cell cell : kAllCells) {
        Vacate(cell);
    }
    for (const Cell cell : kAllCells) {
        const std::string token = TokenAt(rows, cell);
        if (token == "H") {
            // The hero is moved, not made anew, so it keeps its state from earlier in the run.
            HeroCard::instance->Object().SetPosition(Cards::GridToWorld(cell));
        } else {
            Spawn(cell, TemplateOf(token));
        }
    }
    // Hit points are set after this step, so that nothing the cards set up in their first step can
    // overwrite them.
    game.Step();
    for (EnemyCards* enemy : GameManager::GetAllEnemy()) {
        Tame(*enemy, TokenAt(rows, enemy->GetCell()));
    }
    GameManager::instance->SignFollowingEnemy();
}

Cards& PutCard(Game& game, Cell cell, const Template& card) {
    Vacate(cell);
    Cards& placed = Spawn(cell, card);
    game.Step();
    return placed;
}

Vec2 CellPoint(Cell cell) {
    return Camera::main->WorldToPixels().Apply(Cards::GridToWorld(cell));
}

bool WaitForInput(Game& game, float seconds) {
    return game.WaitUntil([] { return !GameManager::instance->ismoving; }, seconds);
}

RunFixture::RunFixture(const RunOptions& run, GameOptions game) : Game(std::move(game)) {
    // The login is over when the constructor returns, so a prepared save has to come in through
    // the game options.
    ReachHome(*this);
    StartRun(*this, run);
}

void RunFixture::Play(int x, int y) {
    TapCell(x, y);
    if (!Settle()) throw std::runtime_error("the board stayed locked");
    // Checked only once the turn is over, when the cards are at rest.
    if (const std::string fault = BoardFault(); !fault.empty()) throw std::runtime_error(fault);
}
