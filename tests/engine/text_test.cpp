/*
 * Checks line breaking, shrinking, colour markup, punctuation and typed-out text. Layout tests
 * read the computed layout directly, markup tests call ParseMarkup, and the typing test steps the
 * world and looks at the glyph run that is drawn. The fixture's style has font size 10 and line
 * height 1, so a glyph counts as 10 wide and a line as 10 high.
 */
#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include "engine/scene/camera.h"
#include "engine/scene/scene_object.h"
#include "support/test_world.h"

namespace {

struct Typesetting : testing::Test, TestWorld {
    Typesetting() {
        NewObject("camera").Add<Camera>().orthographicSize = 500;
        text.style = {.fontSize = 10, .wraps = true, .lineHeight = 1, .align = Align::Left};
    }

    // Stores the run in a member so that the returned reference outlives the temporary draw list.
    // The next call replaces it, so copy what must be kept.
    const GlyphRun& Drawn() { return *(run = std::get<TextShape>(world->Draw().at(0).shape).run); }

    Text& text = NewObject("text").Add<Text>();
    std::shared_ptr<const GlyphRun> run;
};

TEST_F(Typesetting, WrapsAtSpacesAndShrinksOnlyAsFarAsItMay) {
    text.Object().size = {70, 30};
    text.SetText("one two three\nx");
    // "one two" is 7 glyphs, hence 70 wide, and "three" and "x" make it three lines of 10.
    EXPECT_EQ(text.Layout().size, Vec2(70, 30));
    EXPECT_TRUE(text.Layout().fits);

    text.SetText("unbreakable");
    EXPECT_FALSE(text.Layout().fits);
    // Eleven glyphs need 88 at size 8, still over 70. With 4 allowed, the largest fitting size is
    // about 6.36.
    text.style.minFontSize = 8;
    EXPECT_FALSE(text.Layout().fits);
    EXPECT_EQ(text.Layout().run.fontSize, 8);
    text.style.minFontSize = 4;
    EXPECT_TRUE(text.Layout().fits);
    EXPECT_GT(text.Layout().run.fontSize, 6);
}

TEST_F(Typesetting, ColourMarkupIsHiddenAndAnythingElseIsShown) {
    const std::vector<Glyph> glyphs = ParseMarkup("a<color=#ff0000>币</color><b></color>");
    // Two visible characters, plus the 11 of "<b></color>", whose closing tag has nothing left to
    // close.
    ASSERT_EQ(glyphs.size(), 13u);
    EXPECT_FALSE(glyphs[0].marked);
    EXPECT_EQ(glyphs[1].character, U'币');
    EXPECT_EQ(glyphs[1].color, Color::Hex(0xff0000));
    EXPECT_FALSE(glyphs[2].marked);
}

TEST_F(Typesetting, OnlyChineseKeepsWideQuotesAndEllipses) {
    const auto shown = [](std::string_view line) {
        std::u32string characters;
        for (const Glyph& glyph : ParseMarkup(line)) {
            characters += glyph.character;
        }
        return characters;
    };
    EXPECT_EQ(shown("“Wait…”"), U"\"Wait...\"");
    EXPECT_EQ(shown("“Boss……来了”"), U"“Boss……来了”");
}

TEST_F(Typesetting, TypedWordsAppearWhereTheyWillStay) {
    const std::string line = "one <color=#00ff00>three</color>!";
    text.Object().size = {60, 40};
    text.TypeOut(line, 1);
    // 31 of 60 frames reveal 5 of the 10 visible characters; tags take no typing time.
    Step(31);
    EXPECT_EQ(text.GetText(), "one t");
    // "one t" would fit on the first line, but "three!" will not, so the t must already stand on
    // the second.
    const Vec2 early = Drawn().glyphs.back().pen;
    Step(29);
    EXPECT_EQ(text.GetText(), line);
    EXPECT_EQ(Drawn().glyphs[4].pen, early);

    text.TypeOut(line, 1);
    text.SetText("at once");
    Wait(2);
    EXPECT_EQ(text.GetText(), "at once");
}

}  // namespace
