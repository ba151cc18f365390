// The whole game on a virtual clock, played as a player plays it: by pointer and key events, which go
// through the same hit-testing as the window's. Positions are pixels from the top left corner.
// What a player could not do, such as tapping a covered button, throws and says why.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "content/content.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "support/test_world.h"

struct GameOptions {
    SystemLanguage language = SystemLanguage::Other;  // the device's
    Vec2 screen{540, 960};
    std::uint64_t seed = 1;
    Saves* saves = nullptr;    // in memory unless given
    AdService* ads = nullptr;  // the scripted service unless given
    std::function<void(World&)> install = InstallContent;
};

class Game {
public:
    static constexpr float kPatience = 10;  // seconds

    // No step has run yet, so the saves and settings can still be prepared.
    explicit Game(GameOptions options = {});
    ~Game();

    // Closes the game and starts it again: only the saves remain.
    void Restart();

    void Step(int steps = 1);
    void Wait(float seconds);
    // Steps until the condition holds. False when the time ran out first.
    bool WaitUntil(const std::function<bool()>& condition, float seconds = kPatience);
    // The same, but throws, saying what it waited for.
    void Await(const std::string& what, const std::function<bool()>& condition, float seconds = kPatience);

    // The shown object with this name, or whose path ends so: "Buy", "Store/Buy". Of several, one that
    // can be tapped is preferred. Null when there is none.
    SceneObject* Find(std::string_view name) const;
    // As Find, for an object that must be there.
    SceneObject& Get(std::string_view name) const;
    // Whether a tap on the middle of the object would reach it.
    bool CanTap(const SceneObject& object) const;

    // Each gesture takes the steps it needs, and has been heard when it returns.
    void Tap(Vec2 point);
    void Tap(const SceneObject& object) { Tap(PointOn(object)); }
    void Tap(std::string_view name) { Tap(Get(name)); }
    // Taps the visible text that contains these words.
    void TapText(std::string_view words);
    void Press(Vec2 point);
    void Press(const SceneObject& object) { Press(PointOn(object)); }
    void MoveTo(Vec2 point);
    void Release();
    void LongPress(const SceneObject& object, float seconds = 1);
    // A quick stroke that is released while it moves.
    void Swipe(Vec2 from, Vec2 by);
    // A slow stroke that comes to rest before it is released.
    void Drag(Vec2 from, Vec2 to);
    void Wheel(Vec2 point, float notches);
    void Key(KeyCode key);
    // Drags the scroll view around the object until that is as near its middle as it gets.
    void ScrollTo(const SceneObject& object);

    // The visible texts, without markup; those under a popup count too.
    std::vector<std::string> Texts() const;
    // Whether one of them contains these words.
    bool Shows(std::string_view words) const;
    void Screenshot(const std::string& pngPath) const;

    CapturedLog log;
    ScriptedAds ads;
    RecordedAudio audio;
    FakeDevice device;
    RecordedHttp http;
    RiggedRandom random;
    Settings settings;  // as shipped
    MemorySaves memorySaves;
    Saves& saves;
    std::unique_ptr<World> world;

    // For whoever watches the game.
    std::function<void()> beforeStep;
    std::function<void()> afterStep;
    std::function<void(const InputEvent&)> onInput;

private:
    void Start();
    void Send(const InputEvent& event);
    void Stroke(Vec2 from, Vec2 to, int steps);
    Vec2 PointOn(const SceneObject& object) const;

    GameOptions options;
    Vec2 pointer{0};
};
