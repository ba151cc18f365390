/*
 * Widens the joints between words and numbers by moving glyphs that are already laid out; the text
 * itself stays as it is. ModifyMesh cuts the glyphs into lines, and SpaceLine shifts each line's
 * glyphs by the gaps that NeedsGapBefore has found so far, then corrects for the alignment.
 */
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

// Two letters or more: a single one, as in "x3", belongs to its number.
bool IsWord(std::span<const Glyph> glyphs, std::size_t first) {
    return first + 1 < glyphs.size() && IsLetter(glyphs[first].character) &&
           IsLetter(glyphs[first + 1].character);
}

bool NeedsGapBefore(std::span<const Glyph> line, std::size_t index) {
    const char32_t previous = line[index - 1].character;
    const char32_t character = line[index].character;
    // After a digit only a word gets air: "3Damage" is parted, "3x" is not.
    if (IsDigit(previous)) return IsWord(line, index);
    if (index < 2 || character <= U' ') return false;
    // A colon or comma between two digits is part of the number, as in "12:30" or "1,000", and
    // stays tight; "HP:5" gets a gap.
    if (previous == U':' || previous == U',')
        return !IsDigit(line[index - 2].character) || !IsDigit(character);
    return IsWord(line, index - 2) && (IsDigit(character) || character == U'(' || character == U'+');
}

void SpaceLine(std::span<Glyph> line, float gap, Align align) {
    float added = 0;
    for (std::size_t k = 1; k < line.size(); ++k) {
        if (NeedsGapBefore(line, k)) added += gap;
        line[k].pen.x += added;
    }
    for (Glyph& glyph : line) {
        // The line has grown by `added`. An align value of 1 takes half of that back, which keeps
        // the middle in place, and a value of 2 takes back all of it.
        glyph.pen.x -= added * static_cast<float>(align) / 2;
    }
}

}  // namespace

void NumberSpacing::ModifyMesh(std::vector<Glyph>& glyphs) const {
    const TextStyle& style = Object().Get<Text>().style;
    for (auto begin = glyphs.begin(); begin != glyphs.end();) {
        // A line ends where the pen's height changes. SpaceLine moves glyphs only sideways, so it
        // can't upset this test.
        const auto end = std::find_if(begin, glyphs.end(),
                                      [&](const Glyph& glyph) { return glyph.pen.y != begin->pen.y; });
        SpaceLine({begin, end}, kGap * style.fontSize, style.align);
        begin = end;
    }
}

}  // namespace kit
