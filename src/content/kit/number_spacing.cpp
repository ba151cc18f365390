#include "content/kit/number_spacing.h"

#include <algorithm>
#include <span>

#include "engine/scene/scene_object.h"

namespace kit {
namespace {

constexpr float kGap = 0.24f;  // ems

bool IsLetter(char32_t character) {
    return (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z');
}

bool IsDigit(char32_t character) {
    return character >= U'0' && character <= U'9';
}

// A single letter, as in "x3", belongs to its number.
bool EndsInWord(std::span<const Glyph> glyphs) {
    if (!glyphs.empty() && glyphs.back().character == U':') glyphs = glyphs.first(glyphs.size() - 1);
    return glyphs.size() >= 2 && std::ranges::all_of(glyphs.last(2), IsLetter, &Glyph::character);
}

void SpaceLine(std::span<Glyph> line, float gap, Align align) {
    float added = 0;
    for (std::size_t k = 0; k < line.size(); ++k) {
        const char32_t character = line[k].character;
        if ((IsDigit(character) || character == U'(') && EndsInWord(line.first(k))) added += gap;
        line[k].pen.x += added;
    }
    for (Glyph& glyph : line) {
        glyph.pen.x -= added * static_cast<float>(align) / 2;
    }
}

}  // namespace

void NumberSpacing::ModifyMesh(std::vector<Glyph>& glyphs) const {
    const TextStyle& style = Object().Get<Text>().style;
    for (auto begin = glyphs.begin(); begin != glyphs.end();) {
        const auto end = std::find_if(begin, glyphs.end(),
                                      [&](const Glyph& glyph) { return glyph.pen.y != begin->pen.y; });
        SpaceLine({begin, end}, kGap * style.fontSize, style.align);
        begin = end;
    }
}

}  // namespace kit
