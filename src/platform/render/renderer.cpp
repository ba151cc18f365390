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

constexpr std::chrono::milliseconds kPaintingTime{12};  // in one frame

// Anything thinner than this many pixels is not seen, and cannot be mapped back from the screen.
constexpr float kThinnest = 0.05f;

bool HasArea(const Affine& toScreen) {
    const float area = std::abs(toScreen.xAxis.x * toScreen.yAxis.y - toScreen.xAxis.y * toScreen.yAxis.x);
    const Vec2 scale = ScaleOf(toScreen);
    return std::isfinite(area) && area > kThinnest * std::max(scale.x, scale.y);
}

}  // namespace

std::vector<PixelBox> Renderer::Draw(DrawList list, Pixel size) {
    if (paintings.IsSettled() && size == Frame().Size() && list == drawn) return {};
    return Compose(std::move(list), size, false);
}

const Raster& Renderer::DrawStill(DrawList list, Pixel size) {
    Compose(std::move(list), size, true);
    return Frame();
}

std::vector<PixelBox> Renderer::Compose(DrawList list, Pixel size, bool isStill) {
    if (size != Frame().Size()) compositor = Compositor(size);
    const Box screen{Vec2(0), size};
    std::vector<Patch> patches;
    patches.reserve(list.size() + 1);
    using Clock = PaintingCache::Clock;
    paintings.BeginFrame(isStill,
                         keepsPace && !isStill ? Clock::now() + kPaintingTime : Clock::time_point::max());
    for (const DrawItem& item : list) {
        Patch patch = std::visit([&](const auto& shape) { return PatchOf(item, shape); }, item.shape);
        patch.area = patch.area.Intersection(PixelBox::Nearest(item.clip.Intersection(screen)));
        if (!patch.area.IsEmpty()) patches.push_back(std::move(patch));
    }
    paintings.EndFrame(kBaseBudget + kScreensInBudget * Frame().Bytes());
    drawn = std::move(list);
    return compositor.Show(std::move(patches));
}

Patch Renderer::PatchOf(const DrawItem& item, const FillShape&) {
    if (!IsAxisAligned(Straightened(item.toScreen))) return PatchOf(FillMotif(item));
    return {.area = PixelBox::Nearest(item.toScreen.Apply(item.box).Intersection(item.clip)),
            .color = item.color};
}

Patch Renderer::PatchOf(const DrawItem& item, const SpriteShape& shape) {
    const std::string_view picture = shape.sprite.Path();
    if (assets.PictureSize(picture)) return PatchOf(PictureMotif(item, shape, assets.PictureFile(picture)));
    if (missingPictures.insert(picture).second) Log::Warning(fmt::format("no picture \"{}\"", picture));
    return {};
}

Patch Renderer::PatchOf(const DrawItem& item, const TextShape& shape) {
    if (!shape.run || shape.run->glyphs.empty()) return {};
    return PatchOf(TextMotif(item, shape, typeface));
}

Patch Renderer::PatchOf(const Motif& motif) {
    if (!HasArea(motif.toScreen)) return {};
    const auto [painting, sharp] = paintings.Choose(motif);
    if (!painting.raster) return {};
    Patch patch{.raster = painting.raster, .color = motif.tint};
    if (sharp) {
        patch.corner = Rounded(motif.toScreen.Apply(painting.covers.min));
        patch.area = PixelBox::At(patch.corner, painting.raster.Size());
    } else {
        const Vec2 pixel = painting.covers.Size() / Vec2(painting.raster.Size());
        patch.toRaster = (motif.toScreen * Affine{{pixel.x, 0}, {0, pixel.y}, painting.covers.min}).Inverse();
        patch.area = PixelBox::Around(motif.toScreen.Apply(painting.covers));
    }
    return patch;
}
