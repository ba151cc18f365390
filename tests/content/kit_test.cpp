/*
 * Checks how the kit's labels are drawn rather than what text they store. AsRead lays the same
 * string out a second time as plain text and reads the added gaps off the difference in pen
 * positions. The icon test runs an animation event inside a Game, so that a button is shown and
 * its price written in one step.
 */
#include <gtest/gtest.h>

#include "content/kit/widgets.h"
#include "engine/motion/animator.h"
#include "engine/scene/world.h"
#include "play/game.h"

namespace {

constexpr kit::Place kRoom{.size = {400, 60}};

// The text as a reader sees it: with a space wherever a glyph stands further from the last than usual.
std::string AsRead(const Text& label) {
    const auto& drawn = label.Layout().run.glyphs;
    const auto plain =
        LayOutText(label.GetText(), label.style, label.Object().Rect(), Script::Simplified).run.glyphs;
    // The shift stays level inside a word and rises at a gap. Two gaps of 4 on a centred line move
    // the first glyph by -4 and the last by +4, so the two ends must cancel out.
    const auto shift = [&](std::size_t k) { return drawn[k].pen.x - plain[k].pen.x; };
    EXPECT_NEAR(shift(0), -shift(drawn.size() - 1), 0.01f) << "the line is no longer centred";

    std::string read;
    for (std::size_t k = 0; k < drawn.size(); ++k) {
        if (k > 0 && shift(k) > shift(k - 1) + 1) read += ' ';
        read += static_cast<char>(drawn[k].character);
    }
    return read;
}

TEST(Kit, LabelsPartWordsFromNumbers) {
    Game game({.install = [](World&) {}});
    for (const auto& [text, read] : {std::pair{"Damage6", "Damage 6"},
                                     {"Lv:1", "Lv: 1"},
                                     {"floor(30floor)", "floor (30 floor)"},
                                     {"Level 2, x3", "Level 2, x3"},
                                     {"1,000 at 12:30", "1,000 at 12:30"}}) {
        const Text& label = kit::Label(game.world->Root(), text, kRoom);
        EXPECT_EQ(AsRead(label), read);
        EXPECT_EQ(label.GetText(), text);
    }
}

TEST(Kit, AnIconClearsAPriceWrittenInTheStepThatShowsIt) {
    Game game({.install = [](World&) {}});
    Button& button =
        kit::Hidden(kit::TextButton(game.world->Root(), "Buy", "", kit::Buy, kRoom, "icons/coin"));
    Text& price = kit::LabelOf(button);
    const auto open = [&] {
        button.Object().Show();
        price.SetNumber(20000);
    };
    SceneObject& opener = kit::Hidden(game.world->Root().AddChild("Opener"));
    opener.Add<Animator>().AddState("Open", {.length = 1, .events = {{0.1f, open}}});
    opener.Show();
    ASSERT_TRUE(game.WaitUntil([&] { return button.Object().IsShown(); }));

    const SceneObject& icon = *button.face->FindChild("coin");
    // The label starts empty, so the icon can find its place only once 20000 has been laid out:
    // its right edge must stay left of the text's left edge.
    EXPECT_LT(icon.localPosition.x + icon.size.x / 2,
              price.Object().localPosition.x - price.Layout().size.x / 2);
}

}  // namespace
