/*
 * Builds the home scene in two steps: first a skeleton of services, managers and interface layers,
 * then the sections that fill it through the references in HomeScene. GameManager is active from
 * the start, while the managers under gameScripts wait in a hidden parent. As those start in the
 * order of their place there, the order of the section calls matters as well as the look of the
 * scene.
 */
#include "content/home_scene.h"

#include "board/game_manager.h"
#include "content/kit/stage.h"
#include "engine/ports/ports.h"
#include "engine/ports/settings.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene_object.h"
#include "framework/accounts/id_manager.h"
#include "framework/ads/admob_manager.h"
#include "framework/language/language_manager.h"
#include "screens/ui_manager.h"
#include "screens/widgets/ui_fit_manager.h"

namespace {

void BuildServices(SceneObject& root) {
    SceneObject& services = root.AddChild("Services");
    services.Add<LanguageManager>();

    // The ports must be in place before the scene is built, since the account ids are read from
    // them here.
    const Settings& settings = CurrentPorts().settings;
    auto& accounts = services.Add<IDManager>();
    accounts.highLevelID = settings.Strings("highLevelID");
    accounts.midLevelID = settings.Strings("midLevelID");
    accounts.lowLevelID = settings.Strings("lowLevelID");

    root.AddChild("AdmobManager").Add<AdmobManager>();
}

HomeScene BuildSkeleton(SceneObject& root) {
    Camera& camera = kit::MainCamera(root);
    camera.Object().Add<UIFitManager>().mainCamera = camera;
    BuildServices(root);
    auto& game = root.AddChild("GameManager").Add<GameManager>();
    SceneObject& canvas = kit::Canvas(root, layer::kInterface);
    // Hidden before anything is added to it, so that no manager inside can start early.
    SceneObject& gameScripts = kit::Hidden(root.AddChild("gameScripts"));
    // Braces evaluate their entries from left to right, so the screens are created from back to
    // front. UIManager becomes the first child of gameScripts because the sections need it, which
    // is why Build has to move it afterwards.
    return {.root = root,
            .camera = camera,
            .game = game,
            .ui = gameScripts.AddChild("UIManager").Add<UIManager>(),
            .gameScripts = gameScripts,
            .mainUI = kit::Hidden(kit::Screen(canvas, "mainUI", layer::kInterface)),
            .gamingUI = kit::Hidden(kit::Screen(canvas, "gamingUI", layer::kInterface)),
            .popups = kit::Screen(canvas, "popups", layer::kPopups),
            .covers = kit::Screen(canvas, "covers", layer::kCovers)};
}

void Build(SceneObject& root) {
    const HomeScene scene = BuildSkeleton(root);
    // The managers get the skeleton's objects before any section runs, so a section may rely on
    // them.
    scene.game.myCamera = scene.camera;
    scene.game.gameScripts = scene.gameScripts;
    scene.game.mainUI = scene.ui.mainUI = scene.mainUI;
    scene.ui.gamingUI = scene.gamingUI;

    BuildRun(scene);
    BuildBoardCards(scene);
    BuildCreatures(scene);
    BuildEffects(scene);
    BuildScreens(scene);
    BuildProgression(scene);
    BuildStory(scene);

    // It wears the saved relics when it starts, so every other manager must have started before it.
    scene.ui.Object().MoveToFront();
}

}  // namespace

Template HomeSceneTemplate() {
    return {"home", Build};
}
