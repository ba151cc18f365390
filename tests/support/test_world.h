// An empty world on stand-in ports, for tests that need neither the game's scenes nor a picture.
#pragma once

#include <cmath>
#include <memory>

#include "engine/ports/assets.h"
#include "engine/ports/audio.h"
#include "engine/ports/device.h"
#include "engine/ports/fonts.h"
#include "engine/ports/http.h"
#include "engine/ports/saves.h"
#include "engine/ports/settings.h"
#include "engine/scene/world.h"
#include "support/captured_log.h"
#include "support/rigged_random.h"
#include "support/scripted_ads.h"

// The fields serve both ways: a test sets what the getters answer, and reads back what the setters
// were given.
struct FakeDevice : Device {
    SystemLanguage language = SystemLanguage::Other;
    std::string version = "1.0.0";
    Vec2 screen{540, 960};
    LocalTime now{2024, 5, 17, 12, 0, 0, 638'515'440'000'000'000};
    std::string dataFolder;
    std::string assetFolder;
    int frameRate = 0;
    bool verticalSync = true;
    int sleepTimeout = 0;

    SystemLanguage Language() const override { return language; }
    std::string PlatformName() const override { return "Linux"; }
    std::string Version() const override { return version; }
    Vec2 ScreenSize() const override { return screen; }
    LocalTime Now() const override { return now; }
    std::string DataFolder() const override { return dataFolder; }
    std::string AssetFolder() const override { return assetFolder; }
    void SetFrameRate(int framesPerSecond) override { frameRate = framesPerSecond; }
    void SetVerticalSync(bool on) override { verticalSync = on; }
    void SetSleepTimeout(int seconds) override { sleepTimeout = seconds; }
};

// The music field holds the path of the clip last started and is empty after a stop. Effects pile
// up in playing order, repeats included, and their float argument is not kept.
struct RecordedAudio : Audio {
    std::string music;
    std::vector<std::string> effects;

    void PlayMusic(const AudioClip& clip) override { music = clip.path; }
    void StopMusic() override { music.clear(); }
    void PlayOnce(const AudioClip& clip, float) override { effects.push_back(clip.path); }
};

// The transparent std::less<> lets both maps be searched with a string_view, without building a
// string first.
struct FakeAssets : Assets {
    std::map<std::string, Vec2, std::less<>> pictures;
    std::map<std::string, std::string, std::less<>> data;

    std::optional<Vec2> PictureSize(std::string_view picture) override {
        const auto found = pictures.find(picture);
        return found == pictures.end() ? std::nullopt : std::optional(found->second);
    }
    std::vector<std::string> PicturesIn(std::string_view folder) override {
        std::vector<std::string> inside;
        for (const auto& [path, size] : pictures) {
            // Only direct children match: "a/b/c" has the folder "a/b", so asking for "a" does not
            // list it. A path without a slash is compared whole.
            if (path.substr(0, path.rfind('/')) == folder) inside.push_back(path);
        }
        return inside;
    }
    std::optional<std::string> Data(std::string_view path) override {
        const auto found = data.find(path);
        return found == data.end() ? std::nullopt : std::optional(found->second);
    }
};

// Every character is one em wide, and lines break after spaces.
struct SquareFonts : Fonts {
    bool HasGlyph(char32_t, Script) override { return true; }
    float Advance(char32_t, Script) override { return 1; }
    std::vector<bool> BreakOpportunities(std::u32string_view text) override {
        std::vector<bool> breaks;
        for (const char32_t character : text) {
            // One flag for each character, set on the space itself: "a b" gives false, true,
            // false.
            breaks.push_back(character == U' ');
        }
        return breaks;
    }
};

// Notes every request and fails it, unless a test puts a real client behind it.
struct RecordedHttp : Http {
    std::vector<std::string> urls;
    Http* client = nullptr;

    void Get(const std::string& url, int timeoutSeconds, Answered answered) override {
        // Noted before the request is passed on, so the list is complete with or without a client.
        urls.push_back(url);
        if (client) return client->Get(url, timeoutSeconds, std::move(answered));
        // The answer arrives before Get returns, so callers must be ready for it at once.
        answered({.error = "offline"});
    }
};

struct MemorySaves : Saves {
    // Nothing is written to disk; both stores are only marked as saved, and their values live as
    // long as this object.
    void Commit() override {
        plain.MarkSaved();
        guarded.MarkSaved();
    }
};

// The order of the members matters. The log comes first, so it captures messages while the others
// are built and torn down. The world comes last, so it is destroyed before the ports it was given.
struct TestWorld {
    CapturedLog log;
    ScriptedAds ads;
    FakeAssets assets;
    RecordedAudio audio;
    FakeDevice device;
    SquareFonts fonts;
    RecordedHttp http;
    // A fixed seed makes the draws that no test has rigged repeat from run to run.
    RiggedRandom random{1};
    MemorySaves saves;
    Settings settings;
    std::unique_ptr<World> world;

    TestWorld() { Restart(); }

    // As if the game were closed and started again: only the saves remain.
    void Restart() {
        // The old world must be gone before the new one is built; assigning alone would construct
        // the second while the first still lived.
        world.reset();
        world =
            std::make_unique<World>(Ports{ads, assets, audio, device, fonts, http, random, saves, settings});
    }

    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            world->Step();
        }
    }

    // Rounds up, so that at least the asked time passes: at 60 steps per second, 0.51 seconds
    // would be 30.6 and so 31 steps. Zero seconds run no step.
    void Wait(float seconds) { Step(static_cast<int>(std::ceil(seconds * kStepsPerSecond))); }
};
