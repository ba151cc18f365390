/*
 * Drives the game by random actions, one for each call of Act. An act may restart the game;
 * otherwise it may change how ads behave, then fumbles, moves on the board or taps a control, and
 * ends with a pause. Choices are weighted draws from the shared dice, shaped by the scenario's
 * percentages. Counts of earlier taps favour untried controls, and `lost`, set from outside, turns
 * the monkey towards finding a way out.
 */
#include "play/soak/monkey/monkey.h"

#include <fmt/core.h>

#include <array>

#include "play/run_fixture.h"
#include "play/sight.h"
#include "play/soak/monkey/favours.h"
#include "play/soak/monkey/situation.h"

namespace {

using Hero = GameManager::Hero;
using OnLoad = ScriptedAds::OnLoad;
using OnShow = ScriptedAds::OnShow;

// Percentages of all actions.
constexpr float kQuitChance = 0.04f;
constexpr float kFumbleChance = 10;
constexpr float kAdChangeChance = 3;

constexpr int kLongestRoam = 80;
constexpr std::array kKeys{KeyCode::W, KeyCode::S, KeyCode::A, KeyCode::D};

KeyCode KeyTowards(Vec2 way) {
    // Screen y grows downwards, so a negative y means W. A tie goes to the vertical keys: (10, 10)
    // gives S.
    if (std::abs(way.x) > std::abs(way.y)) return way.x < 0 ? KeyCode::A : KeyCode::D;
    return way.y < 0 ? KeyCode::W : KeyCode::S;
}

std::vector<const SceneObject*> ShownControls(const Game& game) {
    std::vector<const SceneObject*> controls;
    for (const Component* component : game.world->Root().FindAll<Component>()) {
        // Cards handle presses too, but are left to PlayBoard, which reaches them by gestures.
        const bool isControl =
            dynamic_cast<const PressHandler*>(component) && !dynamic_cast<const Cards*>(component);
        const SceneObject& object = component->Object();
        // Taps land on the centre, so a control whose centre is clipped away, as in a scrolled
        // list, does not count as shown.
        if (isControl && ClipOf(object).Contains(ScreenBox(object).Centre())) controls.push_back(&object);
    }
    return controls;
}

int StepsBetween(Cell a, Cell b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

// The stairs, or else a boss, or null.
const Cards* Destination() {
    const Cards* boss = nullptr;
    for (const Cards* card : GameManager::GetAllCards()) {
        if (card && card->HasTag(Cards::stairTag)) return card;
        if (card && card->HasTag(Cards::bossTag)) boss = card;
    }
    return boss;
}

}  // namespace

void Monkey::Act() {
    // While lost, nothing but a quit request restarts the game, so a stall is not ended by a
    // chance restart.
    if (game.world->IsQuitRequested() || (!lost && dice.Chance(kQuitChance))) return Restart();
    MeddleWithAds();
    ChooseErrand();
    if (dice.Chance(kFumbleChance)) {
        Fumble();
    } else if (IsInRun() && !PanelOverBoard() && dice.Chance(lost ? 50 : 85)) {
        PlayBoard();
    } else {
        TapControl();
    }
    Pause();
}

void Monkey::Restart() {
    onAction("quit and start again");
    ++restarts;
    // The ad belongs to the game that is ending; kept, it could be finished by MeddleWithAds in
    // the next one.
    game.ads.lastAd.reset();
    game.Restart();
    game.Step();
}

void Monkey::MeddleWithAds() {
    ScriptedAds& ads = game.ads;
    if (!dice.Chance(kAdChangeChance)) return;

    const std::shared_ptr<ScriptedAds::Ad> ad = ads.lastAd;
    const bool hangs = ad && ad->rewarded && AdmobManager::Instance()->IsAdPlaying();
    // The second roll happens only if the first fails: 80 % succeed, 19 % fail and 1 % hang.
    ads.onLoad = dice.Chance(80) ? OnLoad::Succeed : dice.Chance(95) ? OnLoad::Fail : OnLoad::Hang;
    ads.onShow =
        dice.Pick(std::array{OnShow::Reward, OnShow::Reward, OnShow::CloseEarly, OnShow::Fail, OnShow::Hang});
    ads.expired = dice.Chance(5);
    if (!hangs) return;
    // One that hangs on is left to time out.
    const OnShow outcome =
        dice.Pick(std::array{OnShow::Reward, OnShow::CloseEarly, OnShow::Fail, OnShow::Hang});
    onAction(fmt::format("the hanging ad has outcome {}", static_cast<int>(outcome)));
    ad->Finish(outcome);
}

void Monkey::ChooseErrand() {
    // exchange yields the old value and stores the new one, which the right side then reads, so
    // this holds only on the first act after coming home.
    const bool cameHome = !std::exchange(wasAtHome, IsAtHome()) && wasAtHome;
    if (cameHome) roamingLeft = dice.Chance(scenario.roaming) ? dice.Int(1, kLongestRoam) : 0;
    // No screen offers this hero, who steps in while the chosen one is on the way to the board.
    if (scenario.hero == Hero::Fate && !wasAtHome && !IsInRun() && game.Find("UI_HeroTran")) {
        GameManager::instance->hero = Hero::Fate;
    }
}

void Monkey::Pause() {
    if (dice.Chance(scenario.haste)) return game.Step(dice.Int(0, 8));
    if (!IsInRun()) return game.Step(dice.Int(5, 30));
    WaitForInput(game, 0.6f);
}

void Monkey::PlayBoard() {
    const GameManager& manager = *GameManager::instance;
    if (IsBoardOpen() && !manager.isInTutorial && !lost && dice.Chance(scenario.luck)) {
        onAction("a favour: " + GrantFavour(game, dice));
    }
    // Looked at after the favour, which may have changed the board. ChooseNeighbour needs at least
    // one neighbour to draw from.
    if (!IsInRun() || HeroCard::instance->Neighbours().empty()) return game.Step();
    MoveOnto(ChooseNeighbour());
}

const Cards& Monkey::ChooseNeighbour() {
    const HeroCard& hero = *HeroCard::instance;
    const Cards* destination = Destination();
    const std::vector<Cards*> neighbours = hero.Neighbours();
    std::vector<float> weights;
    for (const Cards* card : neighbours) {
        float weight = 1;
        // An unarmed hero mostly avoids enemies, but does not rule them out, since they may be the
        // only way on.
        if (card->IsEnemy()) weight = hero.GetAttackPower() > 0 ? 3 : 0.4f;
        if (card->HasTag(Cards::armTag) || card->HasTag(Cards::bloodTag)) weight = 3;
        const auto distance = [destination](const Cards& from) {
            return StepsBetween(from.GetCell(), destination->GetCell());
        };
        // The null test must come first, as the lambda dereferences the destination. An enemy on
        // the way there weighs 3 * 6 = 18 for an armed hero and 0.4 * 6 = 2.4 for an unarmed one,
        // against 1 for a plain card that leads away.
        if (destination && distance(*card) < distance(hero)) weight *= 6;
        weights.push_back(weight);
    }
    return *neighbours[dice.Weighted(weights)];
}

void Monkey::MoveOnto(const Cards& card) {
    enum { kTap, kSwipe, kKey, kLongPress };
    constexpr std::array kNames{"tap", "swipe to", "key to", "long press"};
    // The weights add up to 100, so they read as percentages; their order must follow the enum and
    // kNames.
    const std::size_t gesture = dice.Weighted(std::array{50.f, 22.f, 26.f, 2.f});
    const Cell cell = card.GetCell();
    const Vec2 from = CellPoint(HeroCard::instance->GetCell());
    const Vec2 to = CellPoint(cell);
    onAction(fmt::format("{} {} at ({}, {})", kNames[gesture], card.Object().name, cell.x, cell.y));
    if (gesture == kTap) return game.Tap(to);
    if (gesture == kSwipe) return game.Swipe(from, to - from);
    if (gesture == kKey) return game.Key(KeyTowards(to - from));
    game.Press(to);
    game.Step(dice.Int(40, 70));  // on either side of the time that brings the card's information
    game.Release();
}

void Monkey::TapControl() {
    const std::vector<const SceneObject*> controls = ShownControls(game);
    std::vector<float> weights;
    weights.reserve(controls.size() + 1);
    for (const SceneObject* control : controls) {
        weights.push_back(Appeal(*control));
    }
    // Doing nothing is a choice too, or the only control in reach would be tapped however dull it is.
    constexpr float kIdleAppeal = 0.3f;
    weights.push_back(kIdleAppeal);
    // The last weight stands for idling, so drawing index controls.size() ends the loop. A control
    // that cannot be tapped drops to 0 and the draw is repeated; the idle weight stays, so there
    // is a way out even if none can be tapped.
    for (std::size_t index = dice.Weighted(weights); index < controls.size();
         index = dice.Weighted(weights)) {
        if (game.CanTap(*controls[index])) return Tap(*controls[index]);
        weights[index] = 0;
    }
    // Stories and some panels go on at a tap anywhere.
    const Vec2 point = Lerp(game.device.screen / 2.f, Anywhere(), 0.4f);
    onAction(fmt::format("tap at {:.0f}, {:.0f}", point.x, point.y));
    game.Tap(point);
}

float Monkey::Appeal(const SceneObject& control) const {
    const std::string& name = control.name;
    if (name == "PauseButton") return lost ? 0 : 0.1f;
    const auto tried = taps.find(PathOf(control));
    // 1 for an untried control, 1/2 after one tap, 1/4 after three.
    const float novelty = 1.f / static_cast<float>(tried == taps.end() ? 1 : 1 + tried->second);
    if (lost) return 10 * novelty;
    if (name == "Skill1" || name == "Skill2") return 3;
    if (name == "LanguageButton") return 0.2f * novelty;  // a change of language closes the game
    // While roaming, an untried control weighs 5.5 and GoButton 0.2; once the taps of the roam are
    // used up, the buttons that lead into a run weigh 200.
    if (roamingLeft > 0 && IsAtHome()) return name == "GoButton" ? 0.2f : 0.5f + 5 * novelty;
    if (LeadsIntoRun(name)) return 200;
    return name.starts_with("Close") ? 6 : 1;
}

bool Monkey::LeadsIntoRun(const std::string& name) const {
    if (name == "EnterButton" || name == "GoButton" || name == "ReadyButton" || name == "SkipDialogue")
        return true;
    // The hero and mode buttons below count only at home, and only until a GoButton is there to
    // take over.
    if (!IsAtHome() || game.Find("GoButton")) return false;
    // Fate has no button of its own, so the Warrior is picked and ChooseErrand swaps the hero
    // later.
    const std::string hero = NameOf(scenario.hero == Hero::Fate ? Hero::Warrior : scenario.hero);
    return name == hero + "Button" || name == (scenario.endless ? "EndlessButton" : "StartButton");
}

void Monkey::Tap(const SceneObject& control) {
    // Path and point are taken before the press, which may remove the control from the scene.
    const std::string path = PathOf(control);
    const Vec2 point = ScreenBox(control).Centre();
    onAction("tap " + path);
    onTap(control);
    ++taps[path];
    roamingLeft = std::max(0, roamingLeft - 1);
    game.Press(point);
    if (dice.Chance(5)) {  // the world goes on under a finger that lingers
        game.Step(dice.Int(1, 60));
        game.Key(dice.Pick(kKeys));
    }
    game.Release();
    if (dice.Chance(8)) {
        onAction("and again");
        game.Tap(point);
    }
}

void Monkey::Fumble() {
    enum { kTap, kSwipe, kDrag, kHold, kKey, kTwoKeys, kWheel, kCancel };
    constexpr std::array kNames{"tap", "swipe",    "drag",  "hold",
                                "key", "two keys", "wheel", "lose the pointer"};
    // Out of a total of 22, a tap has 8, about 36 %. The order must match the enum, whose last
    // entry is handled by the default case.
    const std::size_t gesture = dice.Weighted(std::array{8.f, 4.f, 1.f, 1.f, 3.f, 2.f, 2.f, 1.f});
    const Vec2 from = Anywhere();
    const Vec2 to = Anywhere();
    onAction(fmt::format("{} at {:.0f}, {:.0f}", kNames[gesture], from.x, from.y));
    switch (gesture) {
        case kTap:
            return game.Tap(from);
        case kSwipe:
            return game.Swipe(from, to - from);
        case kDrag:
            return game.Drag(from, to);
        case kHold:
            game.Press(from);
            game.Step(dice.Int(10, 80));
            return game.Release();
        case kTwoKeys:
            // The first key goes down without a step of its own; falling through then presses a
            // second, which may be the same one.
            Input::Current().Feed({.kind = InputEvent::Kind::KeyDown, .key = dice.Pick(kKeys)});
            [[fallthrough]];
        case kKey:
            return game.Key(dice.Pick(kKeys));
        case kWheel:
            return game.Wheel(from, dice.Float(-5, 5));
        default:
            game.Press(from);
            // The press is ended by a cancel event in place of a release.
            Input::Current().Feed({.kind = InputEvent::Kind::Cancel, .position = from});
            return game.Step();
    }
}

Vec2 Monkey::Anywhere() {
    return game.device.screen * Vec2{dice.Float(0, 1), dice.Float(0, 1)};
}
