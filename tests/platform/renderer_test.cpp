/*
 * Draws small scenes with the real renderer and compares single pixels or whole frames. The
 * fixture writes simple SVG pictures into a temporary folder, and Item places a shape in pixel
 * coordinates. DrawStill gives the reference image of a list, while Draw runs frame after frame
 * and may reuse earlier work, so several tests compare the two. The count of paintings made shows
 * whether a cached picture was reused.
 */
#include "platform/render/renderer.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/base/files.h"
#include "engine/ports/random.h"
#include "platform/asset_files.h"
#include "platform/text/typeface.h"
#include "support/temporary_folder.h"

namespace {

constexpr Pixel kSize{64, 64};
constexpr std::uint32_t kRed = 0xff0000;
constexpr std::uint32_t kBlue = 0x0000ff;
constexpr std::uint32_t kLit = 0xffffff;
constexpr std::uint32_t kDark = 0x000000;

// Size is meant before scaling. Rotation and scale apply first, then the flip of y and the move to
// the centre, so positive degrees turn counter-clockwise on a screen whose y grows downwards. The
// clip is larger than any frame used here.
DrawItem Item(decltype(DrawItem::shape) shape, Vec2 centre, Vec2 size, float degrees = 0,
              Vec2 scale = Vec2(1)) {
    const Affine toScreen = Affine::From(centre, 0, {1, -1}) * Affine::From(Vec2(0), degrees, scale);
    return {std::move(shape), Box::Around(Vec2(0), size), kWhite, toScreen, {Vec2(0), Vec2(4096)}};
}

DrawItem Colored(DrawItem item, Color color) {
    item.color = color;
    return item;
}

class RendererTest : public testing::Test {
protected:
    RendererTest() {
        std::filesystem::create_directory(folder / "art");
        // Red left half, blue right half.
        AddPicture("halves", R"(<path d="M0 0h8v16H0z" fill="#f00"/><path d="M8 0h8v16H8z" fill="#00f"/>)");
        // A red border 4 units wide around a blue square.
        AddPicture("framed", R"(<path d="M0 0h16v16H0z" fill="#f00"/><path d="M4 4h8v8H4z" fill="#00f"/>)");
        AddPicture("disc", R"(<circle cx="8" cy="8" r="8" fill="#fff"/>)");
    }

    void AddPicture(std::string_view name, std::string_view shapes) {
        ReplaceFile(assets.PictureFile(name), fmt::format(R"(<svg width="16" height="16">{}</svg>)", shapes));
    }

    // Drops the top byte, so comparisons see only red, green and blue.
    std::uint32_t At(int x, int y) const { return renderer.Frame().Row(y)[x] & 0xffffff; }

    static std::vector<std::uint32_t> PixelsOf(const Raster& frame) {
        // Copies from the first row to one past the last, which relies on rows lying together
        // without padding.
        std::vector<std::uint32_t> pixels(frame.Row(0), frame.Row(frame.Size().y));
        for (std::uint32_t& pixel : pixels) {
            pixel &= 0xffffff;
        }
        return pixels;
    }

    // The order matters: the assets need the folder and the renderer needs both assets and
    // typeface, so they must be built in this sequence and destroyed in reverse.
    TemporaryFolder folder;
    AssetFiles assets{folder.Path()};
    Typeface typeface;
    Renderer renderer{assets, typeface};
};

TEST_F(RendererTest, DrawsAPictureAsItsItemSays) {
    const auto halves = [](Material material = Material::Normal, float degrees = 0, Vec2 scale = Vec2(1)) {
        return Item(SpriteShape{.sprite = "halves", .material = material}, Vec2(32), Vec2(40), degrees,
                    scale);
    };
    DrawItem clipped = halves();
    clipped.clip.max.x = 32;
    const struct {
        const char* name;
        DrawItem item;
        std::uint32_t upperLeft, upperRight;
    } cases[] = {
        {"plain", halves(), kRed, kBlue},
        {"mirrored", halves(Material::Normal, 0, {-1, 1}), kBlue, kRed},
        {"half a turn", halves(Material::Normal, 180), kBlue, kRed},
        {"a quarter turn to the left", halves(Material::Normal, 90), kBlue, kBlue},
        {"tinted", Colored(halves(), {0.2f, 1, 1}), 0x330000, kBlue},
        {"faded", Colored(halves(), kWhite.WithAlpha(0.4f)), 0x660000, 0x000066},
        {"clipped", clipped, kRed, kDark},
        {"flash", halves(Material::Flash), kLit, kLit},
        {"gray", halves(Material::Gray), 0x4c4c4c, 0x1c1c1c},
        {"bleached", halves(Material::Bleached), 0x858585, 0x1c1c1c},
        {"shrunk to nothing", halves(Material::Normal, 30, {0, 1}), kDark, kDark},
    };
    // The probes lie in the upper left and upper right quarters. A quarter turn to the left brings
    // the blue half to the top, so both are blue. Tint and fade scale the channels: 255*0.2 is
    // 0x33 and 255*0.4 is 0x66.
    for (const auto& [name, item, upperLeft, upperRight] : cases) {
        renderer.DrawStill({item}, kSize);
        EXPECT_EQ(At(20, 20), upperLeft) << name;
        EXPECT_EQ(At(44, 20), upperRight) << name;
    }
}

TEST_F(RendererTest, OutlinesOnlyTheSidesAskedFor) {
    const SpriteShape shape{"halves", Vec2(0), Material::Outline, {.top = false, .left = false}};
    renderer.DrawStill({Item(shape, Vec2(32), Vec2(40))}, kSize);
    EXPECT_EQ(std::vector({At(11, 32), At(12, 32), At(52, 32), At(32, 11), At(32, 52)}),
              std::vector({kDark, kRed, kLit, kDark, kLit}));
}

TEST_F(RendererTest, KeepsTheBorderOfANineSlice) {
    renderer.DrawStill({Item(SpriteShape{"framed", Vec2(4)}, Vec2(32), {32, 16}, 0, Vec2(2))}, kSize);
    EXPECT_EQ(std::vector({At(7, 32), At(8, 32), At(55, 32), At(56, 32), At(32, 23), At(32, 24)}),
              std::vector({kRed, kBlue, kBlue, kRed, kRed, kBlue}));
}

TEST_F(RendererTest, LeavesNoDarkFringe) {
    // A white disc on white: an edge blended with black instead of transparency would show as a
    // darker ring. The limit leaves two levels for rounding.
    renderer.DrawStill(
        {Item(FillShape{}, Vec2(32), Vec2(64)), Item(SpriteShape{"disc"}, Vec2(32), Vec2(37), 17)}, kSize);
    for (const std::uint32_t pixel : PixelsOf(renderer.Frame())) {
        ASSERT_GE(pixel & 0xff, 0xfdu);
    }
}

TEST_F(RendererTest, ScrollsTilesWithoutSeamsOrNewPaintings) {
    constexpr float kHeight = 30.25f;
    for (int frame = 0; frame < 40; ++frame) {
        DrawList tiles;
        for (const float row : {0.f, 1.f, 2.f, 3.f}) {
            // Tiles move up by a fraction of a pixel per frame and meet between pixel lines, where
            // a gap would let the dark background through. Column 5 lies in the red half
            // throughout.
            const float y = row * kHeight - static_cast<float>(frame) * 0.37f;
            tiles.push_back(Item(SpriteShape{"halves"}, {32, y}, {64, kHeight}));
        }
        renderer.Draw(tiles, kSize);
        for (int y = 0; y < kSize.y; ++y) {
            ASSERT_EQ(At(5, y), kRed) << "frame " << frame << ", line " << y;
        }
    }
    // All tiles in all positions must share one painting.
    EXPECT_EQ(renderer.Paintings().PaintingsMade(), 1u);
}

TEST_F(RendererTest, StretchesWhatBreathesAndSharpensItAtRest) {
    DrawList list;
    for (int frame = 0; frame < 100; ++frame) {
        // The size swings between 0.9 and 1.1, and repainting for each step would be slow, so at
        // most two paintings may serve 100 frames.
        const float scale = 1 + 0.1f * std::sin(static_cast<float>(frame) / 9);
        list = {Item(SpriteShape{"disc"}, Vec2(32), Vec2(40), 0, Vec2(scale))};
        renderer.Draw(list, kSize);
    }
    EXPECT_LE(renderer.Paintings().PaintingsMade(), 2u);

    // After a few unchanged frames the picture must have settled: Draw reports nothing more to
    // change, and the result equals a fresh renderer's still.
    for (int frame = 0; frame < 3; ++frame) {
        renderer.Draw(list, kSize);
    }
    EXPECT_TRUE(renderer.Draw(list, kSize).empty());
    EXPECT_EQ(PixelsOf(renderer.Frame()), PixelsOf(Renderer(assets, typeface).DrawStill(list, kSize)));
}

TEST_F(RendererTest, ShowsALargePictureWholeAndSharpInItsFirstFrame) {
    // Sixteen units spread over 800 pixels make 50 pixels per unit, so the blue square spans 200
    // to 599 both ways.
    renderer.Draw({Item(SpriteShape{"framed"}, Vec2(400), Vec2(800))}, Pixel(800));
    for (int y = 0; y < 800; ++y) {
        ASSERT_EQ(std::vector({At(199, y), At(200, y)}),
                  std::vector({kRed, y >= 200 && y < 600 ? kBlue : kRed}))
            << y;
    }
}

TEST_F(RendererTest, PaintsAheadWhatIsNotSeenYet) {
    const DrawItem picture = Item(SpriteShape{"halves"}, Vec2(200), Vec2(400));
    DrawItem upcoming = picture;
    // An empty clip hides the item but still has it painted, so showing it later needs no new
    // painting.
    upcoming.clip = {};
    renderer.Draw({upcoming}, Pixel(400));
    EXPECT_EQ(At(0, 0), kDark);
    EXPECT_EQ(renderer.Paintings().PaintingsMade(), 1u);

    renderer.Draw({picture}, Pixel(400));
    EXPECT_EQ(std::vector({At(199, 9), At(200, 9)}), std::vector({kRed, kBlue}));
    EXPECT_EQ(renderer.Paintings().PaintingsMade(), 1u);
}

TEST_F(RendererTest, RedrawingOnlyTheChangesGivesTheWholePicture) {
    // The fixed seed repeats the same scenes on each run.
    SeededRandom random(7);
    const auto anyItem = [&] {
        const Vec2 centre(random.Float(0, 128), random.Float(0, 128));
        const Color color{random.Float(0, 1), 1, 1, random.Int(0, 1) ? 1 : 0.5f};
        if (random.Int(0, 2) == 0) return Colored(Item(FillShape{}, centre, Vec2(30)), color);
        return Colored(Item(SpriteShape{random.Int(0, 1) ? "disc" : "halves"}, centre, Vec2(24)), color);
    };
    DrawList list(12);
    std::generate(list.begin(), list.end(), anyItem);
    const auto anyOf = [&]() -> DrawItem& { return list[random.Int(0, static_cast<int>(list.size()) - 1)]; };
    for (int frame = 0; frame < 60; ++frame) {
        // Odd frames swap two items and frames not divisible by 3 replace one, so every sixth
        // frame repeats the list unchanged. A region missed by the partial redraw would differ
        // from the fresh renderer's full drawing.
        if (frame % 2) std::swap(anyOf(), anyOf());
        if (frame % 3) anyOf() = anyItem();
        renderer.Draw(list, Pixel(128));
        ASSERT_EQ(PixelsOf(renderer.Frame()),
                  PixelsOf(Renderer(assets, typeface).DrawStill(list, Pixel(128))));
    }
}

TEST_F(RendererTest, ForgetsPaintingsBeyondItsBudget) {
    // Forty different sizes need separate paintings. At four bytes a pixel, full-size ones would
    // take over 25 MB together, far beyond the 9 MiB allowed.
    for (int side = 400; side < 440; ++side) {
        renderer.DrawStill({Item(SpriteShape{"framed", Vec2(4)}, Vec2(32), Vec2(side, side))}, kSize);
    }
    EXPECT_LT(renderer.Paintings().Bytes(), 9u << 20);
}

TEST_F(RendererTest, DrawsEveryOutlineUnderEveryFill) {
    // The two letters stand 10 apart, close enough for the outline of one to reach the fill of the
    // other.
    const auto run = std::make_shared<GlyphRun>(GlyphRun{{{U'l', {-20, -15}}, {U'l', {-10, -15}}}, 40});
    const auto fills = [&](float outline) {
        renderer.DrawStill({Item(TextShape{run, outline, {1, 0, 0}}, Vec2(32), Vec2(60))}, kSize);
        const auto pixels = PixelsOf(renderer.Frame());
        // Counts pure white pixels, the fill colour. If an outline covered part of a neighbouring
        // letter, the count would drop below that of the bare text.
        return std::count(pixels.begin(), pixels.end(), kLit);
    };
    const auto bare = fills(0);
    // Makes sure that letters were drawn at all, as two empty frames would also have equal counts.
    EXPECT_GT(bare, 200);
    EXPECT_EQ(fills(8), bare);
    EXPECT_EQ(At(10, 32), kRed);
}

}  // namespace
