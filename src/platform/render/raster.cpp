/*
 * Keeps blocks of pixels in pixman images and blends, filters and tints them. The drawing methods
 * prepare a source, perhaps a mask, and an area, and pass them to Composite, which ignores empty
 * areas. Scaled or turned sources go through MappedView, a second image over the same memory, so
 * that the transform never sticks to a raster that others share. Tinted builds a new raster, and
 * so does Mirrored when there is something to turn.
 */
#include "platform/render/raster.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>

#include "platform/owned.h"

namespace {

using Image = Owned<pixman_image_t, pixman_image_unref>;

// A size that is whole but for the rounding of floats does not need another pixel.
constexpr float kSizeTolerance = 0.02f;

pixman_format_code_t CodeOf(Raster::Format format) {
    if (format == Raster::Format::Coverage) return PIXMAN_a8;
    return format == Raster::Format::Opaque ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8;
}

Image Solid(Color color) {
    const auto channel = [](float value) {
        // Multiplying by 0x101 repeats the byte to fill pixman's 16 bits: 0.5 becomes 0x80 and
        // then 0x8080.
        return static_cast<std::uint16_t>(std::lround(std::clamp(value, 0.f, 1.f) * 0xff) * 0x101);
    };
    // Capped before it multiplies the colour; an alpha of 2 would otherwise double the channels.
    const float alpha = std::min(color.a, 1.f);
    const pixman_color_t premultiplied{channel(color.r * alpha), channel(color.g * alpha),
                                       channel(color.b * alpha), channel(alpha)};
    return Image(pixman_image_create_solid_fill(&premultiplied));
}

// Null stands for no mask, which pixman treats as full coverage.
Image Veil(float alpha) {
    return alpha < 1 ? Solid(kWhite.WithAlpha(alpha)) : nullptr;
}

// The same pixels seen through a transform, which leaves their own image as it is.
Image MappedView(pixman_image_t* image, const PixelBox& part, const Affine& toPart, pixman_repeat_t beyond) {
    const int stride = pixman_image_get_stride(image);
    // The view points into the image's own memory, so the image must outlive it. The offset counts
    // four-byte pixels, which suits the 32-bit formats but not Coverage.
    std::uint32_t* first =
        pixman_image_get_data(image) + std::ptrdiff_t{part.min.y} * stride / 4 + part.min.x;
    Image view(pixman_image_create_bits(pixman_image_get_format(image), part.Size().x, part.Size().y, first,
                                        stride));
    const auto fixed = [](float value) { return pixman_double_to_fixed(value); };
    // pixman sends each target position through this matrix to find the place in the source, hence
    // `toPart` and not its inverse.
    const pixman_transform_t transform{
        {{fixed(toPart.xAxis.x), fixed(toPart.yAxis.x), fixed(toPart.origin.x)},
         {fixed(toPart.xAxis.y), fixed(toPart.yAxis.y), fixed(toPart.origin.y)},
         {0, 0, pixman_fixed_1}}};
    pixman_image_set_transform(view.get(), &transform);
    pixman_image_set_filter(view.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_set_repeat(view.get(), beyond);
    return view;
}

// `from` is the place in the source and the mask that lands on the area's corner.
void Composite(pixman_op_t op, pixman_image_t* source, pixman_image_t* mask, Pixel from,
               pixman_image_t* target, const PixelBox& area) {
    if (area.IsEmpty()) return;
    pixman_image_composite32(op, source, mask, target, from.x, from.y, from.x, from.y, area.min.x, area.min.y,
                             area.Size().x, area.Size().y);
}

}  // namespace

Pixel Rounded(Vec2 position) {
    // Halves go up on both sides of zero, -2.5 to -2 and 2.5 to 3, so moving something by whole
    // pixels never changes how it rounds.
    return {std::floor(position.x + 0.5f), std::floor(position.y + 0.5f)};
}

Pixel WholeSize(Vec2 size) {
    // 10.01 stays at 10 pixels, 10.5 takes 11, and 0 still takes 1.
    return {std::max(1.f, std::ceil(size.x - kSizeTolerance)),
            std::max(1.f, std::ceil(size.y - kSizeTolerance))};
}

PixelBox PixelBox::Around(const Box& box) {
    return {{std::floor(box.min.x), std::floor(box.min.y)}, {std::ceil(box.max.x), std::ceil(box.max.y)}};
}

PixelBox PixelBox::Intersection(const PixelBox& other) const {
    // Boxes that do not meet give a min beyond the max, which IsEmpty recognises.
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

PixelBox PixelBox::Union(const PixelBox& other) const {
    // Empty boxes are left out, since their corners would otherwise pull the result towards a
    // place where nothing lies.
    if (IsEmpty()) return other;
    if (other.IsEmpty()) return *this;
    return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
            {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
}

Raster::Raster(Pixel size, Format format) : size(size), format(format) {
    image = Image(pixman_image_create_bits(CodeOf(format), size.x, size.y, nullptr, 0));
    if (!image) throw std::bad_alloc();
}

int Raster::Stride() const {
    return image ? pixman_image_get_stride(image.get()) : 0;
}

std::size_t Raster::Bytes() const {
    return static_cast<std::size_t>(Stride()) * size.y;
}

std::uint32_t* Raster::Row(int y) const {
    // The stride is in bytes and the pointer in words of four. pixman keeps strides at multiples
    // of four, so the division is exact even for Coverage.
    return pixman_image_get_data(image.get()) + std::ptrdiff_t{y} * Stride() / 4;
}

void Raster::Fill(const PixelBox& area, Color color) {
    Composite(PIXMAN_OP_OVER, Solid(color).get(), nullptr, Pixel(0), image.get(), area);
}

void Raster::Draw(const Raster& source, Pixel corner, const PixelBox& area, float alpha) {
    const PixelBox drawn = area.Intersection(PixelBox::At(corner, source.size));
    // The source is read from where the clipped area begins: with the corner at 10 and the area
    // starting at 12, from its pixel 2.
    Composite(PIXMAN_OP_OVER, source.image.get(), Veil(alpha).get(), drawn.min - corner, image.get(), drawn);
}

void Raster::DrawMapped(const Raster& source, const Affine& toSource, const PixelBox& area, float alpha) {
    // An opaque picture that stands upright keeps hard edges, so that it still meets its neighbours.
    const bool hardEdged = source.IsOpaque() && toSource.xAxis.y == 0 && toSource.yAxis.x == 0;
    // PAD repeats the pixels at the rim outwards; NONE blends them with transparency, which
    // softens the edges of a turned picture.
    const Image view = MappedView(source.image.get(), source.Bounds(), toSource,
                                  hardEdged ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
    // Passing `area.min` as the place in the source lets the transform work in this raster's own
    // coordinates, wherever the area starts.
    Composite(PIXMAN_OP_OVER, view.get(), Veil(alpha).get(), area.min, image.get(), area);
}

void Raster::Stamp(const Raster& stencil, Pixel corner, Color color) {
    Composite(PIXMAN_OP_OVER, Solid(color).get(), stencil.image.get(), Pixel(0), image.get(),
              PixelBox::At(corner, stencil.size));
}

void Raster::Stretch(const Raster& source, const PixelBox& from, const PixelBox& to) {
    if (from.IsEmpty() || to.IsEmpty()) return;
    const Vec2 step = Vec2(from.Size()) / Vec2(to.Size());
    // The view ends at the edges of `from`, so filtering cannot mix in pixels from the
    // neighbouring pieces. Ten pixels stretched over forty give a step of 0.25.
    const Image view = MappedView(source.image.get(), from, {{step.x, 0}, {0, step.y}}, PIXMAN_REPEAT_PAD);
    Composite(PIXMAN_OP_SRC, view.get(), nullptr, Pixel(0), image.get(), to);
}

Raster Raster::Tinted(Color tint) const {
    Raster tinted(size, format);
    const Image factors = Solid(tint.WithAlpha(1));
    // Lets each channel of the mask multiply its own channel. Otherwise only the mask's alpha
    // would count, and that is 1 here, so nothing would be tinted.
    pixman_image_set_component_alpha(factors.get(), true);
    Composite(PIXMAN_OP_SRC, image.get(), factors.get(), Pixel(0), tinted.image.get(), Bounds());
    return tinted;
}

// Moves whole 32-bit pixels, so it is not for Coverage. With nothing to turn, the result shares
// its pixels with this raster.
Raster Raster::Mirrored(bool horizontally, bool vertically) const {
    if (!horizontally && !vertically) return *this;
    Raster mirrored(size, format);
    for (int y = 0; y < size.y; ++y) {
        std::uint32_t* row = mirrored.Row(y);
        std::copy_n(Row(vertically ? size.y - 1 - y : y), size.x, row);
        if (horizontally) std::reverse(row, row + size.x);
    }
    return mirrored;
}
