/*
 * Checks the desktop layer's pure logic without opening a window: locale names to languages,
 * window sizes to the visible screen area, SDL events to game input, and line breaks in mixed
 * text. The input tests share one translator with a fixed placement and feed it hand-made events.
 * Their order matters, because the translator remembers which press it is following.
 */
#include <gmock/gmock.h>

#include "engine/base/failure.h"
#include "platform/desktop_device.h"
#include "platform/text/typeface.h"
#include "platform/window/input_translator.h"
#include "platform/window/screen_shape.h"

namespace {

using Kind = InputEvent::Kind;

TEST(DesktopDevice, TellsTheKindsOfChineseApart) {
    using enum SystemLanguage;
    // A script such as Hans outranks the region, so zh-Hans-HK is simplified. Only the first entry
    // of a colon-separated list counts, and "zha" shows that the language code must match as a
    // whole.
    const std::pair<const char*, SystemLanguage> cases[] = {{"zh_CN.UTF-8", ChineseSimplified},
                                                            {"zh-Hans-HK", ChineseSimplified},
                                                            {"zh_TW.Big5", ChineseTraditional},
                                                            {"zh_HK:en", ChineseTraditional},
                                                            {"zh.UTF-8", Chinese},
                                                            {"en_HK:zh_CN", Other},
                                                            {"zha", Other},
                                                            {"C", Other}};
    for (const auto& [locale, language] : cases) {
        EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
    }
}

TEST(ScreenShape, PutsBarsAroundAWindowOfAnotherShape) {
    EXPECT_EQ(ScreenIn({540, 1100}), PixelBox::At({0, 0}, {540, 1100}));
    // Too wide: 540 of 1000 columns are used, leaving (1000-540)/2 = 230 on the left. Too tall:
    // 360 columns allow 840 lines, leaving (1000-840)/2 = 80 above.
    EXPECT_EQ(ScreenIn({1000, 960}), PixelBox::At({230, 0}, {540, 960}));
    EXPECT_EQ(ScreenIn({360, 1000}), PixelBox::At({0, 80}, {360, 840}));
}

TEST(ScreenShape, RefusesSizesThatAreNone) {
    EXPECT_EQ(ParseWindowSize("540x960"), Pixel(540, 960));
    // Covers missing and surplus parts, a negative side, a size that is too small and a number too
    // large for an int.
    for (const char* text : {"", "540", "540x", "540x960x2", "-540x960", "10x10", "99999999999x960"}) {
        EXPECT_THROW(ParseWindowSize(text), Failure) << text;
    }
}

SDL_Event Click(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    return {.button = {.type = type, .button = button, .state = type == SDL_MOUSEBUTTONDOWN, .x = x, .y = y}};
}

// Finger positions are fractions of the window, so 0.5 is its middle whatever the size.
SDL_Event Finger(Uint32 type, SDL_FingerID id) {
    return {.tfinger = {.type = type, .fingerId = id, .x = 0.5f, .y = 0.5f}};
}

class InputTranslatorTest : public testing::Test {
protected:
    // A window of 1000 by 960 pixels, two pixels per mouse unit, with the screen between columns
    // 230 and 770.
    InputTranslatorTest() { input.placement = {{1000, 960}, 2, {{230, 0}, {770, 960}}}; }

    InputTranslator input;
};

TEST_F(InputTranslatorTest, CountsPixelsOfTheScreenAndIgnoresTheBars) {
    // Column 50 is pixel 100, left of the screen, so the press is dropped. The release and the
    // right button after it are dropped as well, as no accepted press is under way.
    EXPECT_FALSE(input.Translate(Click(SDL_MOUSEBUTTONDOWN, 50, 50)));
    EXPECT_FALSE(input.Translate(Click(SDL_MOUSEBUTTONUP, 200, 50)));
    EXPECT_FALSE(input.Translate(Click(SDL_MOUSEBUTTONDOWN, 200, 50, SDL_BUTTON_RIGHT)));
    // 200*2-230 = 170 and 50*2 = 100. The release then counts even over a bar, or the press would
    // never end.
    EXPECT_EQ(input.Translate(Click(SDL_MOUSEBUTTONDOWN, 200, 50)).value().position, Vec2(170, 100));
    EXPECT_EQ(input.Translate(Click(SDL_MOUSEBUTTONUP, 50, 50)).value().kind, Kind::Release);
}

TEST_F(InputTranslatorTest, FollowsTheFirstFingerUntilTheFocusIsLost) {
    // 0.5*1000-230 = 270 and 0.5*960 = 480.
    EXPECT_EQ(input.Translate(Finger(SDL_FINGERDOWN, 1)).value().position, Vec2(270, 480));
    EXPECT_FALSE(input.Translate(Finger(SDL_FINGERDOWN, 2)));
    EXPECT_FALSE(input.Translate(Finger(SDL_FINGERUP, 2)));

    const SDL_Event focusLost{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}};
    // Losing the focus ends the press as a cancel. The first finger's later release is ignored,
    // and a new finger can press again.
    EXPECT_EQ(input.Translate(focusLost).value().kind, Kind::Cancel);
    EXPECT_FALSE(input.Translate(Finger(SDL_FINGERUP, 1)));
    EXPECT_EQ(input.Translate(Finger(SDL_FINGERDOWN, 3)).value().kind, Kind::Press);
}

TEST(Typeface, BreaksBetweenWordsAndIdeographsButNotBeforePunctuation) {
    // An entry tells whether a line may break after that character: yes after the space and 十, no
    // after 六 because 。 follows.
    EXPECT_THAT(Typeface().BreakOpportunities(U"ab 十六。岛"),
                testing::ElementsAre(false, false, true, true, false, true, testing::_));
}

}  // namespace
