// A player who taps, swipes, drags and types at random moments, and leans just enough towards going on
// to see the whole game.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "play/soak/monkey/scenario.h"

class Cards;

class Monkey {
public:
    Monkey(Game& game, const Scenario& scenario, Dice& dice) : game(game), scenario(scenario), dice(dice) {}

    // Does one thing, which takes at least one step.
    void Act();

    // Hear of each action before it is taken, and of each control that is tapped.
    std::function<void(const std::string&)> onAction = [](const std::string&) {};
    std::function<void(const SceneObject&)> onTap = [](const SceneObject&) {};
    // The game has not moved on for a while: the monkey neither quits nor leaves the run, which would hide
    // a dead end, and tries the controls that it has tried least.
    bool lost = false;
    int restarts = 0;

private:
    void Restart();
    void MeddleWithAds();
    void ChooseErrand();
    void Pause();

    void PlayBoard();
    const Cards& ChooseNeighbour();
    void MoveOnto(const Cards& card);

    void TapControl();
    float Appeal(const SceneObject& control) const;
    bool LeadsIntoRun(const std::string& name) const;
    void Tap(const SceneObject& control);

    void Fumble();
    Vec2 Anywhere();

    Game& game;
    const Scenario& scenario;
    Dice& dice;

    std::map<std::string, int> taps;  // by the control's path
    bool wasAtHome = false;
    int roamingLeft = 0;  // taps, before it heads for a run
};
