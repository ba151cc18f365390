/*
 * Owns the single running world and drives it. Step moves the clock, then runs the phases of one
 * frame in a fixed order: starts, posted work, input, updates, motion, late updates, scene change,
 * destruction and finally the commit of saves. Draw only reads the tree, and collects what its
 * graphics add. The free functions and static accessors at the end all go through World::Current,
 * so they throw when no world exists.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/base/failure.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/motion/animator.h"
#include "engine/motion/sequencer.h"
#include "engine/ports/saves.h"
#include "engine/scene/application.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_walk.h"

namespace {

World* running = nullptr;

// Counts all descendants but not the object itself, so an empty world counts 0.
std::size_t CountBelow(const SceneObject& object) {
    std::size_t count = object.Children().size();
    for (const SceneObject* child : object.Children()) {
        count += CountBelow(*child);
    }
    return count;
}

}  // namespace

void Mailbox::Post(std::function<void()> work) {
    const std::lock_guard lock(mutex);
    waiting.push_back(std::move(work));
}

void Mailbox::Deliver() {
    std::unique_lock lock(mutex);
    // The queue is taken out under the lock and run without it, so work may call Post itself; what
    // it posts waits for the next delivery.
    const auto delivery = std::exchange(waiting, {});
    lock.unlock();
    for (const auto& work : delivery) {
        Log::Guarded(work);
    }
}

World::World(const Ports& ports) : ports(ports), root(std::make_unique<SceneObject>("World")) {
    if (running) throw Failure("there is a world already");
    running = this;
    root->shown = true;
}

// No callback runs: to the game this is the process ending.
World::~World() {
    // The order matters: objects are destroyed while the world is still current and its locals
    // exist. The locals are then swapped into a temporary, so a destructor among them that asks
    // for the list does not meet one that is half destroyed.
    Sequencer::Current().Clear();
    root.reset();
    WorldLocals().swap(locals);
    running = nullptr;
}

World& World::Current() {
    if (!running) throw Failure("there is no world");
    return *running;
}

void World::Step() {
    ++clock.frame;
    // At scale 0.5 a step adds half its usual time; at 0 time stands still while frames still
    // count.
    clock.time += static_cast<double>(clock.scale) / kStepsPerSecond;

    Lifecycle& lifecycle = Lifecycle::Current();
    lifecycle.RunStarts();
    mailbox->Deliver();
    Input::Current().Dispatch();
    lifecycle.RunUpdates();
    Sequencer::Current().ResumeDue();
    AdvanceTweens();
    AdvanceAnimators();
    lifecycle.RunLateUpdates();
    Sequencer::Current().ResumeEndOfFrame();
    if (nextScene) Log::Guarded([this] { SwitchScene(); });
    lifecycle.DestroyDoomed();
    lifecycle.FreeDestroyed();
    ports.saves.Commit();
}

DrawList World::Draw() const {
    DrawList list;
    ForEachGraphic(list, [](const Graphic& graphic, const DrawContext& context) {
        Log::Guarded([&] { graphic.Draw(context); });
    });
    // Stable, so graphics on the same layer keep the order in which the walk reached them.
    std::ranges::stable_sort(list, {}, &DrawItem::layer);
    return list;
}

void World::Shutdown() {
    Lifecycle::Current().RunQuits(*root);
    ports.saves.Commit();
}

void World::AddScene(Template scene) {
    const std::string name = scene.name;
    scenes[name] = std::move(scene);
}

void World::SwitchScene() {
    // Takes the request before the lookup, so an unknown name fails once and not again on every
    // step.
    const std::string name = *std::exchange(nextScene, std::nullopt);
    const auto scene = scenes.find(name);
    if (scene == scenes.end()) throw Failure("there is no scene named " + name);

    // Walks a copy, because destroying a child may change the list.
    for (SceneObject* object : std::vector(root->Children())) {
        if (!object->persistent) object->DestroyNow();
    }
    sceneName = name;
    Instantiate(scene->second, *root);
}

std::size_t World::ObjectCount() const {
    return CountBelow(*root);
}

WorldLocals& CurrentLocals() {
    return World::Current().locals;
}

// Slot numbers are kept for the whole process and never reused, so a type's slot holds good in a
// later world too.
std::size_t NextLocalSlot() {
    static std::size_t next = 0;
    return next++;
}

const Ports& CurrentPorts() {
    return World::Current().ports;
}

Clock& Time::Current() {
    return World::Current().clock;
}

void Application::LoadScene(std::string name) {
    World::Current().LoadScene(std::move(name));
}

void Application::Quit() {
    World::Current().RequestQuit();
}
