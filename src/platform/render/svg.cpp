/*
 * Draws SVG text into rasters through SDL_image, and saves rasters as PNG. RasteriseSvg decides at
 * what size to draw, and DecodeInBands cuts that into horizontal bands for several threads. For
 * each band, Cropped rewrites the root tag so that the document shows only that part, and Decode
 * turns it into premultiplied pixels. A picture that cannot be drawn comes out transparent at the
 * size asked for, whereas a failed save throws.
 */
#include "platform/render/svg.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <iterator>
#include <sstream>
#include <vector>

#include "engine/base/failure.h"
#include "platform/owned.h"
#include "platform/render/parallel.h"

namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// The rasteriser cannot widen a stroke in one direction only. Beyond this ratio between the two scales
// that would show, so the picture is drawn in its own proportions and squeezed afterwards.
constexpr float kGreatestDistortion = 1.15f;
constexpr float kLongestUndistortedSide = 2048;
// Where shapes abut, the rasteriser leaves pixels a shade short of opaque.
constexpr std::uint8_t kNearlyOpaque = 0xf0;
// Every band of a picture reads all of its shapes again, which pays only for bands of this many pixels.
constexpr int kLeastBandArea = 100'000;

std::string_view RootTag(std::string_view svg) {
    const std::size_t begin = svg.find("<svg");
    // When there is no "<svg", `begin` is npos and this search fails too, so one check covers
    // both. The tag stays a view into `svg`, on which Cropped relies to find its offset.
    const std::size_t end = svg.find('>', begin);
    return end == std::string_view::npos ? std::string_view() : svg.substr(begin, end - begin);
}

// Empty when the tag lacks the attribute.
std::vector<float> NumbersIn(std::string_view tag, std::string_view attribute) {
    // The leading space keeps "width" from matching inside "stroke-width".
    const std::string opening = fmt::format(" {}=\"", attribute);
    const std::size_t at = tag.find(opening);
    if (at == std::string_view::npos) return {};
    std::istringstream values(std::string(tag.substr(at + opening.size())));
    // Reads numbers until something else comes, at the latest the closing quote, so the rest of
    // the tag does no harm.
    return {std::istream_iterator<float>(values), {}};
}

std::optional<Box> ViewBoxIn(std::string_view tag) {
    const std::vector<float> numbers = NumbersIn(tag, "viewBox");
    if (numbers.size() != 4) return std::nullopt;
    const Vec2 corner(numbers[0], numbers[1]);
    return Box{corner, corner + Vec2(numbers[2], numbers[3])};
}

// The part of the picture that lies in `band` when the whole has this size.
std::string Cropped(std::string_view svg, Vec2 ownSize, Pixel size, const PixelBox& band) {
    const std::string_view tag = RootTag(svg);
    // The offset of the tag's closing bracket, just before which the new attributes go.
    const std::size_t end = tag.data() + tag.size() - svg.data();
    const Box view = ViewBoxIn(tag).value_or(Box{Vec2(0), ownSize});
    // Picture units per pixel. A view 24 high drawn 480 pixels high gives 0.05, so the band of
    // rows 240 to 480 starts at 12 and is 12 high.
    const Vec2 pixel = view.Size() / Vec2(size);
    const Vec2 corner = view.min + Vec2(band.min) * pixel;
    const Vec2 extent = Vec2(band.Size()) * pixel;
    // Later attributes override earlier ones.
    return fmt::format(R"({} viewBox="{} {} {} {}" width="{}" height="{}" preserveAspectRatio="none"{})",
                       svg.substr(0, end), corner.x, corner.y, extent.x, extent.y, band.Size().x,
                       band.Size().y, svg.substr(end));
}

bool IsOpaque(const SDL_Surface& rgba) {
    const auto* bytes = static_cast<const std::uint8_t*>(rgba.pixels);
    // Expects four bytes a pixel with alpha last, and rows without padding, since padding would be
    // read as alpha too.
    for (int alpha = 3, end = rgba.pitch * rgba.h; alpha < end; alpha += 4) {
        if (bytes[alpha] < kNearlyOpaque) return false;
    }
    return true;
}

Raster Decode(const std::string& svg, Pixel size) {
    const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())));
    const Surface surface(IMG_LoadSVG_RW(stream.get()));
    // Another size counts as a failure, because the conversion below reads exactly `size` pixels
    // from the surface.
    if (!surface || Pixel(surface->w, surface->h) != size) return Raster(size);

    Raster raster(size, IsOpaque(*surface) ? Raster::Format::Opaque : Raster::Format::Translucent);
    SDL_ConvertPixels(size.x, size.y, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_ARGB8888, raster.Row(0), raster.Stride());
    // Decoded colours are not yet multiplied by alpha, as Raster needs them to be. An opaque
    // raster skips this, so its pixels that are a shade short of opaque do not darken.
    if (!raster.IsOpaque()) {
        SDL_PremultiplyAlpha(size.x, size.y, SDL_PIXELFORMAT_ARGB8888, raster.Row(0), raster.Stride(),
                             SDL_PIXELFORMAT_ARGB8888, raster.Row(0), raster.Stride());
    }
    return raster;
}

Raster DecodeInBands(std::string_view svg, Vec2 ownSize, Pixel size) {
    // 1000 by 350 pixels are worth three bands if there are as many threads; a small picture gives
    // 0, raised to 1.
    const int count = std::clamp(size.x * size.y / kLeastBandArea, 1, static_cast<int>(PaintingThreads()));
    const auto placeOf = [&](std::size_t index) {
        const int band = static_cast<int>(index);
        // One band ends by the same formula by which the next begins, so no row is lost or
        // doubled: 100 rows in three bands split at 33 and 66.
        return PixelBox{{0, size.y * band / count}, {size.x, size.y * (band + 1) / count}};
    };
    std::vector<Raster> bands(count);
    InParallel(bands.size(), [&](std::size_t index) {
        // Each index writes only its own element of a vector that does not grow, so no lock is
        // needed.
        bands[index] = Decode(Cropped(svg, ownSize, size, placeOf(index)), placeOf(index).Size());
    });
    if (count == 1) return bands.front();

    const bool opaque = std::ranges::all_of(bands, &Raster::IsOpaque);
    Raster whole(size, opaque ? Raster::Format::Opaque : Raster::Format::Translucent);
    for (std::size_t index = 0; index < bands.size(); ++index) {
        whole.Draw(bands[index], placeOf(index).min, whole.Bounds());
    }
    return whole;
}

}  // namespace

std::optional<Vec2> SvgSize(std::string_view svg) {
    const std::string_view tag = RootTag(svg);
    const std::vector<float> width = NumbersIn(tag, "width");
    const std::vector<float> height = NumbersIn(tag, "height");
    if (width.empty() || height.empty()) return std::nullopt;
    const Vec2 size(width.front(), height.front());
    // Sizes of zero or less are refused, since RasteriseSvg divides by them.
    return size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
}

Raster RasteriseSvg(std::string_view svg, Pixel size) {
    const auto ownSize = SvgSize(svg);
    if (!ownSize) return Raster(size);
    const Vec2 scale = Vec2(size) / *ownSize;
    const auto [least, most] = std::minmax(scale.x, scale.y);
    // A 24 by 24 picture at 100 by 110 has a ratio of 1.1 and is drawn directly; at 100 by 200 the
    // ratio is 2 and it takes the way below.
    if (most <= least * kGreatestDistortion) return DecodeInBands(svg, *ownSize, size);

    // Filtering squeezes well by up to a half.
    const float evenScale =
        std::min({most, 2 * least, kLongestUndistortedSide / std::max(ownSize->x, ownSize->y)});
    // For 24 by 24 drawn at 48 by 240 the scales are 2 and 10, so it is drawn evenly at 4, as 96
    // by 96, then halved one way and stretched the other. The lower bound matters for strong
    // squeezing: scales of 0.1 and 1 give 1 and not 0.2.
    const Pixel evenSize = WholeSize(*ownSize * std::max(evenScale, std::min(most, 1.f)));
    const Raster even = DecodeInBands(svg, *ownSize, evenSize);
    Raster stretched(size, even.IsOpaque() ? Raster::Format::Opaque : Raster::Format::Translucent);
    stretched.Stretch(even, even.Bounds(), stretched.Bounds());
    return stretched;
}

void WritePng(const Raster& opaque, const std::string& path) {
    // The surface borrows the raster's pixels without copying them, and its format ignores the
    // alpha byte.
    const Surface view(SDL_CreateRGBSurfaceWithFormatFrom(opaque.Row(0), opaque.Size().x, opaque.Size().y, 32,
                                                          opaque.Stride(), SDL_PIXELFORMAT_XRGB8888));
    if (!view || IMG_SavePNG(view.get(), path.c_str()) != 0) {
        throw Failure(fmt::format("cannot write {}: {}", path, SDL_GetError()));
    }
}
