/*
 * Turns a draw list into the pixels of a frame, or does nothing when the list and size are as
 * before and the cache has settled. Compose picks a painting for each visible item, has the chosen
 * ones painted, makes a patch of each and gives the patches to the compositor. The order of the
 * list is the order of depth, with later items on top, and it is kept from pieces to patches. The
 * cache, the compositor and the last list live on between frames.
 */
#include "platform/render/renderer.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/base/log.h"
#include "platform/asset_files.h"
#include "platform/render/picture_motif.h"
#include "platform/render/text_motif.h"

namespace {

// The memory for paintings: a base, and so many screens full.
constexpr std::size_t kBaseBudget = 8 << 20;
constexpr std::size_t kScreensInBudget = 6;

// Anything thinner than this many pixels is not seen, and cannot be mapped back from the screen.
constexpr float kThinnest = 0.05f;

bool HasArea(const Affine& toScreen) {
    const float area = std::abs(toScreen.xAxis.x * toScreen.yAxis.y - toScreen.xAxis.y * toScreen.yAxis.x);
    const Vec2 scale = ScaleOf(toScreen);
    // Area over the longer side is the thickness: axes of 100 and 0.04 pixels have an area of 4,
    // below the 5 needed, and are dropped. A placement that is not finite is dropped as well.
    return std::isfinite(area) && area > kThinnest * std::max(scale.x, scale.y);
}

bool IsUprightFill(const DrawItem& item) {
    return std::holds_alternative<FillShape>(item.shape) && IsAxisAligned(Straightened(item.toScreen));
}

// The item beneath which nothing is seen, such as a transition's cover; else the first.
const DrawItem* FirstSeen(const DrawList& list, const Box& screen) {
    // Searches from the top down, so the highest cover wins. It must be opaque and upright, and
    // fill the whole screen even after its own clip.
    const auto cover = std::find_if(list.rbegin(), list.rend(), [&](const DrawItem& item) {
        return item.color.a >= 1 && IsUprightFill(item) &&
               item.toScreen.Apply(item.box).Intersection(item.clip).Intersection(screen) == screen;
    });
    return cover == list.rend() ? list.data() : &*cover;
}

}  // namespace

// An item of the frame with the painting chosen for it. An upright fill needs none.
struct Renderer::Piece {
    PixelBox clip;
    Color color;
    Affine toScreen;
    PaintingCache::Choice choice;
};

std::vector<PixelBox> Renderer::Draw(DrawList list, Pixel size) {
    // An unchanged list is still composed again until the cache has settled.
    if (paintings.IsSettled() && size == Frame().Size() && list == drawn) return {};
    return Compose(std::move(list), size, false);
}

const Raster& Renderer::DrawStill(DrawList list, Pixel size) {
    Compose(std::move(list), size, true);
    return Frame();
}

std::vector<PixelBox> Renderer::Compose(DrawList list, Pixel size, bool isStill) {
    if (size != Frame().Size()) compositor = Compositor(size);
    paintings.BeginFrame(isStill);
    const std::vector<Piece> pieces = ChoosePieces(list, {Vec2(0), size});
    // Comes after every choice is made and before PatchOf reads the rasters.
    paintings.PaintChosen();

    std::vector<Patch> patches;
    patches.reserve(pieces.size() + 1);
    for (const Piece& piece : pieces) {
        Patch patch = PatchOf(piece);
        patch.area = patch.area.Intersection(piece.clip);
        if (!patch.area.IsEmpty()) patches.push_back(std::move(patch));
    }
    // The budget follows the frame: 1000 by 1000 pixels of four bytes allow 24 million bytes on
    // top of the base.
    paintings.EndFrame(kBaseBudget + kScreensInBudget * Frame().Bytes());
    drawn = std::move(list);
    return compositor.Show(std::move(patches));
}

std::vector<Renderer::Piece> Renderer::ChoosePieces(const DrawList& list, const Box& screen) {
    std::vector<Piece> pieces;
    pieces.reserve(list.size());
    const DrawItem* firstSeen = FirstSeen(list, screen);
    for (const DrawItem& item : list) {
        const Box clip = item.clip.Intersection(screen);
        if (IsUprightFill(item)) {
            // The piece carries no painting, and its clip is the filled area itself. Rounding to
            // the nearest pixel makes fills that share an edge meet without gap or overlap.
            pieces.push_back(
                {PixelBox::Nearest(item.toScreen.Apply(item.box).Intersection(clip)), item.color});
            continue;
        }
        const auto motif = std::visit([&](const auto& shape) { return MotifOf(item, shape); }, item.shape);
        if (!motif || !HasArea(motif->toScreen)) continue;
        // Comparing addresses works because both point into the same contiguous list; a lower
        // address lies beneath the cover. Such items, and those clipped away, are only offered for
        // painting ahead and make no piece.
        if (clip.IsEmpty() || &item < firstSeen) {
            paintings.PaintAhead(*motif);
        } else {
            pieces.push_back(
                {PixelBox::Nearest(clip), motif->tint, motif->toScreen, paintings.Choose(*motif)});
        }
    }
    return pieces;
}

std::optional<Motif> Renderer::MotifOf(const DrawItem& item, const FillShape&) {
    return FillMotif(item);
}

std::optional<Motif> Renderer::MotifOf(const DrawItem& item, const SpriteShape& shape) {
    const std::string_view picture = shape.sprite.Path();
    if (assets.PictureSize(picture)) return PictureMotif(item, shape, assets.PictureFile(picture));
    // `insert` reports true only the first time, so each picture is warned about once. The set
    // holds views, so the text of the paths must outlive it.
    if (missingPictures.insert(picture).second) Log::Warning(fmt::format("no picture \"{}\"", picture));
    return std::nullopt;
}

std::optional<Motif> Renderer::MotifOf(const DrawItem& item, const TextShape& shape) {
    // TextMotif reads the run and its first glyph without checking, so text without either must
    // stop here.
    if (!shape.run || shape.run->glyphs.empty()) return std::nullopt;
    return TextMotif(item, shape, typeface);
}

Patch Renderer::PatchOf(const Piece& piece) {
    if (!piece.choice.painting) return {.area = piece.clip, .color = piece.color};
    const auto& [raster, covers] = *piece.choice.painting;
    // An empty patch has no area, and Compose drops it.
    if (!raster) return {};
    Patch patch{.raster = paintings.Tinted(raster, piece.color), .color = piece.color};
    if (piece.choice.sharp) {
        // A sharp painting already has the size it takes on the screen, so it is placed by its
        // corner on whole pixels and not filtered.
        patch.corner = Rounded(piece.toScreen.Apply(covers.min));
        patch.area = PixelBox::At(patch.corner, raster.Size());
    } else {
        const Vec2 pixel = covers.Size() / Vec2(raster.Size());
        // `pixel` is one raster pixel in the motif's units, 0.02 for 50 pixels across a box of 1.
        // The product leads from raster to screen, and its inverse from screen to raster. HasArea
        // has already turned away placements too thin to invert.
        patch.toRaster = (piece.toScreen * Affine{{pixel.x, 0}, {0, pixel.y}, covers.min}).Inverse();
        patch.area = PixelBox::Around(piece.toScreen.Apply(covers));
    }
    return patch;
}
