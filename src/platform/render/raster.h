// Pixels in memory, and the ways of laying one block of them over another. Colour is premultiplied by
// alpha throughout, so filtering never darkens an edge.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

union pixman_image;

// A position or a size in whole pixels, y downwards.
using Pixel = glm::vec<2, int>;

Pixel Rounded(Vec2 position);
// The whole pixels needed for a size; at least one each way.
Pixel WholeSize(Vec2 size);

struct PixelBox {
    Pixel min{0};
    Pixel max{0};  // just outside

    static PixelBox At(Pixel corner, Pixel size) { return {corner, corner + size}; }
    static PixelBox Nearest(const Box& box) { return {Rounded(box.min), Rounded(box.max)}; }
    static PixelBox Around(const Box& box);

    Pixel Size() const { return max - min; }
    bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
    PixelBox Intersection(const PixelBox& other) const;
    PixelBox Union(const PixelBox& other) const;

    bool operator==(const PixelBox&) const = default;
};

// Copies share their pixels.
class Raster {
public:
    enum class Format {
        Translucent,  // 0xAARRGGBB
        Opaque,       // the same, with the alpha ignored
        Coverage,     // one byte of alpha
    };

    Raster() = default;
    // Transparent, or black when it is opaque.
    explicit Raster(Pixel size, Format format = Format::Translucent);

    explicit operator bool() const { return image != nullptr; }
    Pixel Size() const { return size; }
    PixelBox Bounds() const { return {Pixel(0), size}; }
    bool IsOpaque() const { return format == Format::Opaque; }
    int Stride() const;  // bytes
    std::size_t Bytes() const;
    std::uint32_t* Row(int y) const;

    // Each of these blends over what is there, and changes nothing outside `area`.
    void Fill(const PixelBox& area, Color color);
    void Draw(const Raster& source, Pixel corner, const PixelBox& area, float alpha = 1);
    // Filtered; `toSource` leads from this raster's pixels to the source's.
    void DrawMapped(const Raster& source, const Affine& toSource, const PixelBox& area, float alpha = 1);

    // Paints `color` through the alpha of `stencil`.
    void Stamp(const Raster& stencil, Pixel corner, Color color);
    // Replaces the area `to` by the area `from` of the source, stretched.
    void Stretch(const Raster& source, const PixelBox& from, const PixelBox& to);

    Raster Tinted(Color tint) const;
    Raster Mirrored(bool horizontally, bool vertically) const;

    bool operator==(const Raster& other) const { return image == other.image; }

private:
    std::shared_ptr<pixman_image> image;
    Pixel size{0};
    Format format = Format::Translucent;
};
