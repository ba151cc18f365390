// The scene "home", in which the whole game after the first logo takes place. Each section below builds
// its objects into this skeleton and hands the managers their references.
#pragma once

#include "engine/scene/template.h"

class Camera;
class GameManager;
class UIManager;

struct HomeScene {
    SceneObject& root;
    Camera& camera;
    GameManager& game;
    UIManager& ui;
    // Hidden until the login. Its children start in order once the user is known, the UIManager last.
    SceneObject& gameScripts;

    // The interface, from back to front. Each covers the screen.
    SceneObject& mainUI;    // the home screen; hidden at first
    SceneObject& gamingUI;  // the run's display; hidden at first
    SceneObject& popups;    // panels that lie over either
    SceneObject& covers;    // logos, story and transitions, over everything
};

Template HomeSceneTemplate();

void BuildRun(const HomeScene& scene);          // the board's place, the run's display and its panels
void BuildBoardCards(const HomeScene& scene);   // item, hazard and building templates, and the shop
void BuildCreatures(const HomeScene& scene);    // hero, enemy and boss templates, and the stage pools
void BuildEffects(const HomeScene& scene);      // effects, floating texts and flying coins
void BuildScreens(const HomeScene& scene);      // start-up, the stage map, the hero choice, results, frames
void BuildProgression(const HomeScene& scene);  // the hero, relic, upgrade and achievement panels, the picks
void BuildStory(const HomeScene& scene);        // backstory, dialogues, tutorials and introductions
