// The running game: its scene objects, its clock and its step. There is one world at a time, and
// destroying it forgets everything but what was saved.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/ports/ports.h"
#include "engine/scene/draw_list.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/world_local.h"

class SceneObject;

// Carries work from any thread to the beginning of the next step. It may outlive the world.
class Mailbox {
public:
    void Post(std::function<void()> work);
    void Deliver();

private:
    std::mutex mutex;
    std::vector<std::function<void()>> waiting;
};

class World {
public:
    explicit World(const Ports& ports);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();

    // Advances the game by 1/60 s and commits what it saved.
    void Step();
    // What the main camera sees now.
    DrawList Draw() const;
    // Tells every component that the game closes, and commits.
    void Shutdown();

    // A scene is a template whose name is the scene's.
    void AddScene(Template scene);
    // At the end of the step, replaces everything that is not kept across scenes.
    void LoadScene(std::string name) { nextScene = std::move(name); }
    const std::string& SceneName() const { return sceneName; }

    void RequestQuit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }

    // Holds the objects at the top of the world.
    SceneObject& Root() const { return *root; }
    std::size_t ObjectCount() const;

    const Ports ports;
    const std::shared_ptr<Mailbox> mailbox = std::make_shared<Mailbox>();
    Resources resources;
    Clock clock;
    Script script = Script::Simplified;  // of the typeface that texts are set in

private:
    friend WorldLocals& CurrentLocals();

    void SwitchScene();

    WorldLocals locals;
    std::unique_ptr<SceneObject> root;
    std::map<std::string, Template> scenes;
    std::optional<std::string> nextScene;
    std::string sceneName;
    bool quitRequested = false;
};
