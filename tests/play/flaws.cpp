/*
 * Looks over the game's current screen and lists what a player would see or hear go wrong.
 * FindFlaws takes the texts, pictures and buttons from the scene, then the recorded sounds and the
 * logged errors, and each check appends its findings to one shared list. Nothing stops at the
 * first flaw, and an empty list means that none was found.
 */
#include "play/flaws.h"

#include <fmt/core.h>

#include <filesystem>
#include <set>

#include "engine/motion/particles.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "play/game.h"
#include "play/shipped.h"
#include "play/sight.h"

namespace {

constexpr float kReferenceWidth = 540;
constexpr float kSmallestText = 13;  // pixels of the reference width
constexpr float kTolerance = 0.05f;

using Flaws = std::vector<std::string>;

void CheckText(const Text& text, Vec2 screen, Flaws& flaws) {
    const auto report = [&](const std::string& flaw) {
        flaws.push_back(fmt::format("{}: the text \"{}\" {}", PathOf(text.Object()), Wording(text), flaw));
    };
    const TextLayout& layout = text.Layout();
    if (!layout.fits) {
        const Vec2 box = text.Object().Rect().Size();
        report(fmt::format("takes {:.0f}x{:.0f} and does not fit its box of {:.0f}x{:.0f}", layout.size.x,
                           layout.size.y, box.x, box.y));
    }
    // Scales the height to a screen 540 wide, so one limit serves all sizes. A font size of 20 at
    // scale 1 on a screen 1080 wide counts as 10 and is reported.
    const float size = layout.run.fontSize * ScaleOf(ToScreen(text.Object())).y * kReferenceWidth / screen.x;
    if (size < kSmallestText - kTolerance) report(fmt::format("is only {:.1f} pixels high", size));
    for (const Glyph& glyph : layout.run.glyphs) {
        // Control characters such as line breaks need no glyph.
        if (glyph.character < U' ' || Shipped::Get().typeface.HasGlyph(glyph.character, layout.run.script))
            continue;
        report(fmt::format("has no glyph for U+{:04X}", static_cast<unsigned>(glyph.character)));
    }
}

void CheckPicture(const Component& user, Sprite sprite, Flaws& flaws) {
    // A component without a sprite is no flaw; only a path that leads to no picture is.
    if (!sprite || Shipped::Get().assets.PictureSize(sprite.Path())) return;
    flaws.push_back(fmt::format("{}: there is no picture \"{}\"", PathOf(user.Object()), sprite.Path()));
}

void CheckButton(const Button& button, Vec2 screen, Flaws& flaws) {
    const SceneObject& object = button.Object();
    // Buttons in a scroll view may well lie off the screen, as they can be scrolled into it.
    if (!button.IsRunning() || ScrollViewAround(object)) return;
    const Box box = ScreenBox(object);
    // One pixel of slack on each side: on a 540x960 screen, from -1 to 541 across and to 961 down.
    const Box room{Vec2(-1), screen + 1.f};
    const bool inside = room.Contains(box.min) && room.Contains(box.max);
    // A button that covers the whole screen, to within a pixel, may reach beyond its edges.
    const bool backdrop = box.Contains(Vec2(1)) && box.Contains(screen - 1.f);
    if (!inside && !backdrop) flaws.push_back(PathOf(object) + ": the button reaches off the screen");
}

void CheckClips(const RecordedAudio& audio, Flaws& flaws) {
    // The set names a missing clip once, however often it was played.
    std::set<std::string> clips(audio.effects.begin(), audio.effects.end());
    if (!audio.music.empty()) clips.insert(audio.music);
    for (const std::string& clip : clips) {
        if (std::filesystem::exists(Shipped::Get().assets.ClipFile({clip}))) continue;
        flaws.push_back(fmt::format("there is no sound clip \"{}\"", clip));
    }
}

}  // namespace

std::vector<std::string> FindFlaws(const Game& game) {
    Flaws flaws;
    const SceneObject& root = game.world->Root();
    for (const Text* text : VisibleTexts()) {
        CheckText(*text, game.device.screen, flaws);
    }
    for (const Image* image : root.FindAll<Image>(true)) {
        CheckPicture(*image, image->sprite, flaws);
    }
    for (const ParticleSystem* particles : root.FindAll<ParticleSystem>(true)) {
        CheckPicture(*particles, particles->style.sprite, flaws);
    }
    for (const Button* button : root.FindAll<Button>()) {
        CheckButton(*button, game.device.screen, flaws);
    }
    CheckClips(game.audio, flaws);
    for (const std::string& error : game.log.errors) {
        flaws.push_back("error in the log: " + error);
    }
    return flaws;
}
