#include "platform/render/svg.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "engine/base/failure.h"
#include "platform/owned.h"

namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// The rasteriser cannot widen a stroke in one direction only. Beyond this ratio between the two scales
// that would show, so the picture is drawn in its own proportions and squeezed afterwards.
constexpr float kGreatestDistortion = 1.15f;
constexpr float kLongestUndistortedSide = 2048;
// Where shapes abut, the rasteriser leaves pixels a shade short of opaque.
constexpr std::uint8_t kNearlyOpaque = 0xf0;

std::string_view RootTag(std::string_view svg) {
    const std::size_t begin = svg.find("<svg");
    const std::size_t end = svg.find('>', begin);
    return end == std::string_view::npos ? std::string_view() : svg.substr(begin, end - begin);
}

float NumberIn(std::string_view tag, std::string_view attribute) {
    const std::string opening = fmt::format(" {}=\"", attribute);
    const std::size_t at = tag.find(opening);
    if (at == std::string_view::npos) return 0;
    return std::strtof(std::string(tag.substr(at + opening.size())).c_str(), nullptr);
}

// Later attributes override earlier ones.
std::string Resized(std::string_view svg, Vec2 ownSize, Pixel size) {
    const std::string_view tag = RootTag(svg);
    const std::size_t end = tag.data() + tag.size() - svg.data();
    const bool hasViewBox = tag.find("viewBox") != std::string_view::npos;
    const std::string viewBox = hasViewBox ? "" : fmt::format(R"(viewBox="0 0 {} {}")", ownSize.x, ownSize.y);
    return fmt::format(R"({} {} width="{}" height="{}" preserveAspectRatio="none"{})", svg.substr(0, end),
                       viewBox, size.x, size.y, svg.substr(end));
}

bool IsOpaque(const SDL_Surface& rgba) {
    const auto* bytes = static_cast<const std::uint8_t*>(rgba.pixels);
    for (int alpha = 3, end = rgba.pitch * rgba.h; alpha < end; alpha += 4) {
        if (bytes[alpha] < kNearlyOpaque) return false;
    }
    return true;
}

Raster Decode(const std::string& svg, Pixel size) {
    const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())));
    const Surface surface(IMG_LoadSVG_RW(stream.get()));
    if (!surface || Pixel(surface->w, surface->h) != size) return Raster(size);

    Raster raster(size, IsOpaque(*surface) ? Raster::Format::Opaque : Raster::Format::Translucent);
    SDL_ConvertPixels(size.x, size.y, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_ARGB8888, raster.Row(0), raster.Stride());
    if (!raster.IsOpaque()) {
        SDL_PremultiplyAlpha(size.x, size.y, SDL_PIXELFORMAT_ARGB8888, raster.Row(0), raster.Stride(),
                             SDL_PIXELFORMAT_ARGB8888, raster.Row(0), raster.Stride());
    }
    return raster;
}

}  // namespace

std::optional<Vec2> SvgSize(std::string_view svg) {
    const std::string_view tag = RootTag(svg);
    const Vec2 size(NumberIn(tag, "width"), NumberIn(tag, "height"));
    return size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
}

Raster RasteriseSvg(std::string_view svg, Pixel size) {
    const auto ownSize = SvgSize(svg);
    if (!ownSize) return Raster(size);
    const Vec2 scale = Vec2(size) / *ownSize;
    const auto [least, most] = std::minmax(scale.x, scale.y);
    if (most <= least * kGreatestDistortion) return Decode(Resized(svg, *ownSize, size), size);

    // Filtering squeezes well by up to a half.
    const float evenScale =
        std::min({most, 2 * least, kLongestUndistortedSide / std::max(ownSize->x, ownSize->y)});
    const Pixel evenSize = WholeSize(*ownSize * std::max(evenScale, std::min(most, 1.f)));
    const Raster even = Decode(Resized(svg, *ownSize, evenSize), evenSize);
    Raster stretched(size, even.IsOpaque() ? Raster::Format::Opaque : Raster::Format::Translucent);
    stretched.Stretch(even, even.Bounds(), stretched.Bounds());
    return stretched;
}

void WritePng(const Raster& opaque, const std::string& path) {
    const Surface view(SDL_CreateRGBSurfaceWithFormatFrom(opaque.Row(0), opaque.Size().x, opaque.Size().y, 32,
                                                          opaque.Stride(), SDL_PIXELFORMAT_XRGB8888));
    if (!view || IMG_SavePNG(view.get(), path.c_str()) != 0) {
        throw Failure(fmt::format("cannot write {}: {}", path, SDL_GetError()));
    }
}
