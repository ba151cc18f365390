/*
 * Runs the program that photographs the game. The main function reads the options and goes through
 * the registered stops in order of name, giving each a game of its own. The stops call the free
 * Snap, which reaches that game through the one global `tour`, so it works only during a visit.
 * Flaws gather there over the whole tour and decide the exit code.
 */
#include "play/tour.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <map>
#include <set>

#include "framework/language/language_manager.h"
#include "platform/window/screen_shape.h"
#include "play/flaws.h"

namespace {

struct TourLanguage {
    SystemLanguage system;
    int code;
};

const std::map<std::string, TourLanguage> kLanguages{
    {"en", {SystemLanguage::Other, LanguageCode::kEnglish}},
    {"zh-Hans", {SystemLanguage::ChineseSimplified, LanguageCode::kChinese}},
    {"zh-Hant", {SystemLanguage::ChineseTraditional, LanguageCode::kTraditionalChinese}},
};

struct Tour {
    void Visit(const TourStop& stop) {
        // A fresh game for each stop keeps one visit from changing the pictures of the next.
        Game visited({.language = language.system, .screen = screen, .install = stop.install});
        visited.saves.guarded.SetInt(LanguageManager::languageString, language.code);
        game = &visited;
        try {
            stop.visit(visited);
        } catch (const std::exception& failure) {
            // A stop that throws counts as a flaw and the tour goes on. If the picture of the
            // failure throws too, main ends the tour.
            Report(stop.name, failure.what());
            Snap(stop.name + "_failed");
        }
        for (const std::string& error : visited.log.errors) {
            Report(stop.name, "error in the log: " + error);
        }
        // The game dies with this call, so the pointer must not outlast it.
        game = nullptr;
    }

    void Snap(const std::string& name) {
        const std::string file = folder / (name + ".png");
        game->Screenshot(file);
        fmt::print("{}\n", file);
        for (const std::string& flaw : FindFlaws(*game)) {
            Report(name, flaw);
        }
    }

    void Report(const std::string& place, const std::string& flaw) {
        // A flaw is known by its text alone: it is printed for the first place that shows it and
        // kept quiet afterwards.
        if (flaws.insert(flaw).second) fmt::print(stderr, "FLAW in {}: {}\n", place, flaw);
    }

    std::filesystem::path folder;
    TourLanguage language{};
    Vec2 screen{0};
    Game* game = nullptr;
    std::set<std::string> flaws;
} tour;

}  // namespace

void Snap(const std::string& name) {
    tour.Snap(name);
}

int main(int argc, char** argv) try {
    std::string folder;
    std::string language = "en";
    std::string size = "540x960";
    std::string only;
    CLI::App app("Saves a picture of each screen of the game, and fails when one has a flaw.");
    app.add_option("OUT_DIR", folder, "Where the pictures go")->required();
    // The check lets only known names through, so the lookup in kLanguages below cannot fail.
    app.add_option("--language", language, "The game's language")->check(CLI::IsMember(kLanguages));
    app.add_option("--size", size, "The window's size, as WxH");
    app.add_option("--only", only, "Only the stops whose names begin so");
    CLI11_PARSE(app, argc, argv);

    tour.folder = folder;
    tour.language = kLanguages.at(language);
    tour.screen = ScreenIn(ParseWindowSize(size)).Size();
    std::filesystem::create_directories(tour.folder);
    int visited = 0;
    for (const auto& [name, stop] : TourStop::All()) {
        // Every name starts with an empty string, so without --only all stops are visited.
        if (!name.starts_with(only)) continue;
        tour.Visit(*stop);
        ++visited;
    }
    // Otherwise a mistyped name would pass as a tour without flaws.
    if (visited == 0) throw std::runtime_error(fmt::format("no stop's name begins with \"{}\"", only));
    return tour.flaws.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    fmt::print(stderr, "tour: {}\n", failure.what());
    return EXIT_FAILURE;
}
