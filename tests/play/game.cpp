/*
 * Plays a World by feeding it input events and stepping its clock. Taps by name, words or object
 * end in PointOn, where Obstacle decides whether the touch would land, and go on as raw points.
 * Gestures break down into Press, MoveTo and Release, and Send spends one step on each event.
 * Restart replaces the world, so object pointers taken before it are dead.
 */
#include "play/game.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/input/pointer_handlers.h"
#include "engine/input/pointer_router.h"
#include "engine/scene/camera.h"
#include "engine/ui/text.h"
#include "platform/render/svg.h"
#include "platform/settings_file.h"
#include "play/shipped.h"
#include "play/sight.h"

namespace {

// Moves in a stroke, one step each. A swipe takes 7 steps: press, 5 moves, release. A drag takes
// 34: press, 12 moves, 20 at rest, release.
constexpr int kSwipeSteps = 5;
constexpr int kDragSteps = 12;
constexpr int kRestSteps = 20;

// Why a tap on the middle of the object would not reach it; empty when it would.
std::string Obstacle(const SceneObject& object) {
    if (!object.IsShown()) return "it is hidden";
    const Vec2 point = ScreenBox(object).Centre();
    if (!ClipOf(object).Contains(point)) return "it is off the screen or scrolled out of view";

    // The router's positions count from the bottom, those of ScreenBox from the top.
    const Vec2 fromBottom = FlipY(point);
    const SceneObject* target = PressTargetAt(fromBottom);
    const SceneObject* hit = target ? target : BlockerAt(fromBottom);
    // An object that handles presses must get this one itself or through something inside it.
    if (object.Find<PressHandler>() && !(target && IsWithin(*target, object))) {
        return hit ? "the tap goes to " + PathOf(*hit) : "nothing there takes a press";
    }
    // For an object without a press handler it is enough that the hit lies inside it or around it,
    // as a button lies around its label. If nothing at all is hit, the object counts as reachable.
    if (hit && !IsWithin(*hit, object) && !IsWithin(object, *hit)) return "it is covered by " + PathOf(*hit);
    return {};
}

void CollectNamed(const SceneObject& parent, std::string_view name, std::vector<SceneObject*>& found) {
    for (SceneObject* child : parent.Children()) {
        if (!child->IsShown()) continue;
        // The first test is cheap and spares building a path for names that cannot match. The
        // added slashes make the match start at a whole name: "Store/Buy" fits "Canvas/Store/Buy"
        // but not "Canvas/BigStore/Buy".
        const bool named =
            name.ends_with(child->name) && ("/" + PathOf(*child)).ends_with(fmt::format("/{}", name));
        if (named) found.push_back(child);
        CollectNamed(*child, name, found);
    }
}

}  // namespace

// Members are set in the order the class declares them. There options comes after random and
// saves, so both have read the given options before these are moved away.
Game::Game(GameOptions given)
    : random(given.seed), saves(given.saves ? *given.saves : memorySaves), options(std::move(given)) {
    static const Settings shippedSettings = LoadSettings(Shipped::Get().assets.SettingsFile());
    settings = shippedSettings;
    device.language = options.language;
    device.screen = options.screen;
    device.assetFolder = Shipped::Get().assets.Folder();
    Start();
}

Game::~Game() = default;

void Game::Start() {
    Shipped& shipped = Shipped::Get();
    AdService& adService = options.ads ? *options.ads : ads;
    world = std::make_unique<World>(
        Ports{adService, shipped.assets, audio, device, shipped.typeface, http, random, saves, settings});
    options.install(*world);
}

void Game::Restart() {
    world->Shutdown();
    // Without this reset, the assignment in Start would build the new world while the old one
    // still exists.
    world.reset();
    audio.StopMusic();
    Start();
}

void Game::Step(int steps) {
    for (int i = 0; i < steps; ++i) {
        if (beforeStep) beforeStep();
        world->Step();
        if (afterStep) afterStep();
    }
}

void Game::Wait(float seconds) {
    Step(static_cast<int>(std::ceil(seconds * kStepsPerSecond)));
}

bool Game::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first step and after each one. With time for 3 steps it
    // is tested up to 4 times, and if it already holds, no step runs.
    for (int left = static_cast<int>(seconds * kStepsPerSecond); !condition(); --left) {
        if (left <= 0) return false;
        Step();
    }
    return true;
}

void Game::Await(const std::string& what, const std::function<bool()>& condition, float seconds) {
    if (!WaitUntil(condition, seconds)) throw std::runtime_error("waited in vain for " + what);
}

SceneObject* Game::Find(std::string_view name) const {
    std::vector<SceneObject*> found;
    CollectNamed(world->Root(), name, found);
    if (found.size() <= 1) return found.empty() ? nullptr : found.front();
    const auto free =
        std::find_if(found.begin(), found.end(), [this](auto* object) { return CanTap(*object); });
    return free == found.end() ? found.front() : *free;
}

SceneObject& Game::Get(std::string_view name) const {
    SceneObject* found = Find(name);
    if (!found) throw std::runtime_error(fmt::format("no object named \"{}\" is shown", name));
    return *found;
}

bool Game::CanTap(const SceneObject& object) const {
    return Obstacle(object).empty();
}

Vec2 Game::PointOn(const SceneObject& object) const {
    const std::string obstacle = Obstacle(object);
    if (!obstacle.empty())
        throw std::runtime_error(fmt::format("cannot tap {}: {}", PathOf(object), obstacle));
    return ScreenBox(object).Centre();
}

void Game::Send(const InputEvent& event) {
    if (onInput) onInput(event);
    Input::Current().Feed(event);
    Step();
}

void Game::Tap(Vec2 point) {
    Press(point);
    Release();
}

void Game::TapText(std::string_view words) {
    const Text* best = nullptr;
    // One that can be tapped, and of those the one that says least besides.
    const auto rank = [this](const Text& text) {
        // False sorts before true, so a text that can be tapped wins over a shorter one that
        // cannot: (false, 7) beats (true, 3). On a tie the earlier text stays.
        return std::pair(!CanTap(text.Object()), Wording(text).size());
    };
    for (const Text* text : VisibleTexts()) {
        if (Wording(*text).find(words) == std::string::npos) continue;
        if (!best || rank(*text) < rank(*best)) best = text;
    }
    if (!best) {
        throw std::runtime_error(
            fmt::format("no \"{}\" among the texts: {}", words, fmt::join(Texts(), " | ")));
    }
    Tap(best->Object());
}

void Game::Press(Vec2 point) {
    pointer = point;
    Send({InputEvent::Kind::Press, pointer});
}

void Game::MoveTo(Vec2 point) {
    pointer = point;
    Send({InputEvent::Kind::Move, pointer});
}

void Game::Release() {
    Send({InputEvent::Kind::Release, pointer});
}

void Game::LongPress(const SceneObject& object, float seconds) {
    Press(object);
    Wait(seconds);
    Release();
}

void Game::Stroke(Vec2 from, Vec2 to, int steps) {
    Press(from);
    for (int step = 1; step <= steps; ++step) {
        // Counting from 1 makes the last move land on the end point: with 5 steps the fractions
        // run from 0.2 to 1.
        MoveTo(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    }
}

void Game::Swipe(Vec2 from, Vec2 by) {
    Stroke(from, from + by, kSwipeSteps);
    Release();
}

void Game::Drag(Vec2 from, Vec2 to) {
    Stroke(from, to, kDragSteps);
    Step(kRestSteps);
    Release();
}

void Game::Wheel(Vec2 point, float notches) {
    Send({.kind = InputEvent::Kind::Wheel, .position = point, .wheel = notches});
}

void Game::Key(KeyCode key) {
    Send({.kind = InputEvent::Kind::KeyDown, .key = key});
}

void Game::ScrollTo(const SceneObject& object) {
    const SceneObject* view = ScrollViewAround(object);
    if (!view) throw std::runtime_error(PathOf(object) + " is in no scroll view");
    const Box window = ScreenBox(*view).Intersection(ClipOf(*view));
    // Drags start at the middle of the window, so with half its height as the limit they do not
    // leave it.
    const float longestDrag = window.Size().y / 2;
    const float shortestDrag = device.screen.x / 15;  // anything shorter might count as a tap
    // Positive when the object is above the middle, and then the drag goes down. With a window 300
    // high and the object 400 below the middle, this is -400 and the first drag is cut to -150.
    const auto distance = [&] { return window.Centre().y - ScreenBox(object).Centre().y; };
    while (std::abs(distance()) > shortestDrag) {
        const float before = distance();
        Drag(window.Centre(), window.Centre() + Vec2(0, std::clamp(before, -longestDrag, longestDrag)));
        // A drag that gains less than a pixel means the content will not move further. Without
        // this, an object near the end of the list would keep the loop going forever.
        if (std::abs(distance()) > std::abs(before) - 1) break;
    }
}

std::vector<std::string> Game::Texts() const {
    std::vector<std::string> texts;
    for (const Text* text : VisibleTexts()) {
        texts.push_back(Wording(*text));
    }
    return texts;
}

bool Game::Shows(std::string_view words) const {
    const std::vector<std::string> texts = Texts();
    return std::any_of(texts.begin(), texts.end(),
                       [words](const std::string& text) { return text.find(words) != std::string::npos; });
}

void Game::Screenshot(const std::string& pngPath) const {
    WritePng(Shipped::Get().renderer.DrawStill(world->Draw(), device.screen), pngPath);
}
