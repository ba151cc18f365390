/*
 * Lays out text in three stages. ParseMarkup strips the colour tags and yields coloured glyphs,
 * Paragraphs measures these in ems and breaks them into lines, and Place gives each glyph its pen
 * position. LayOutText repeats the breaking at ever smaller font sizes until the text fits or may
 * shrink no further. Glyphs, advances and breaks share one index, so no glyph may be added or
 * removed after Paragraphs is built.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

#include "engine/base/utf8.h"
#include "engine/ports/ports.h"

namespace {

constexpr std::string_view kColorStart = "<color=#";
constexpr std::string_view kColorEnd = "</color>";
constexpr std::size_t kHexDigits = 6;

// How far the baseline lies below the middle of a line, in ems; centres capitals and Chinese alike.
constexpr float kBaselineDrop = 0.375f;
constexpr float kShrinkStep = 0.96f;
constexpr float kUnbounded = std::numeric_limits<float>::max();
// Lets text that fills its rectangle exactly pass in spite of float rounding.
constexpr float kRoundingAllowance = 1.001f;

struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;  // ems, trailing spaces not counted
};

// Takes a colour tag off the front of the text, if one stands there.
std::optional<Color> TakeColorTag(std::string_view& text) {
    // 8 + 6 + 1 = 15 characters, as in <color=#ff8000>.
    const std::size_t length = kColorStart.size() + kHexDigits + 1;
    if (!text.starts_with(kColorStart) || text.size() < length || text[length - 1] != '>')
        return std::nullopt;
    const char* digits = text.data() + kColorStart.size();
    std::uint32_t rgb = 0;
    // Parsing stops at the first character that is not a hex digit, so all six must be consumed;
    // otherwise the tag is shown as ordinary text.
    if (std::from_chars(digits, digits + kHexDigits, rgb, 16).ptr != digits + kHexDigits) return std::nullopt;
    text.remove_prefix(length);
    return Color::Hex(rgb);
}

// The typeface gives curly quotes and the ellipsis their wide Chinese forms, which tear English apart.
std::vector<Glyph> WithFittingPunctuation(std::vector<Glyph> glyphs) {
    constexpr char32_t kFirstChinese = 0x2e80;
    const auto isLetter = [](const Glyph& glyph) {
        return glyph.character >= U'a' && glyph.character <= U'z';
    };
    const auto isChinese = [](const Glyph& glyph) { return glyph.character >= kFirstChinese; };
    // Needs a small Latin letter and no Chinese character: "Ok…" gets three dots, while "OK…"
    // stays as it is.
    if (std::ranges::none_of(glyphs, isLetter) || std::ranges::any_of(glyphs, isChinese)) return glyphs;

    std::vector<Glyph> plain;
    for (Glyph glyph : glyphs) {
        const bool isEllipsis = glyph.character == U'…';
        if (isEllipsis) glyph.character = U'.';
        if (glyph.character == U'“' || glyph.character == U'”') glyph.character = U'"';
        // The three dots are copies of one glyph and so keep its colour.
        plain.insert(plain.end(), isEllipsis ? 3 : 1, glyph);
    }
    return plain;
}

// A text with its measures, which can be broken into lines of any width.
class Paragraphs {
public:
    Paragraphs(const std::vector<Glyph>& glyphs, Script script) {
        Fonts& fonts = CurrentPorts().fonts;
        for (const Glyph& glyph : glyphs) {
            characters += glyph.character;
            // A line break has no width but keeps its entry, so that the indexes stay aligned.
            advances.push_back(glyph.character == U'\n' ? 0 : fonts.Advance(glyph.character, script));
        }
        breaks = fonts.BreakOpportunities(characters);
    }

    float Advance(std::size_t index) const { return advances[index]; }

    std::vector<Line> Lines(float maxWidth) const {
        std::vector<Line> lines;
        // NextLine takes at least one character, so the loop ends. A line break at the very end
        // adds no empty line.
        for (std::size_t begin = 0; begin < characters.size(); begin = lines.back().end) {
            lines.push_back(NextLine(begin, maxWidth));
        }
        return lines;
    }

private:
    // A word that is longer than the line is left whole, for best fit to shrink.
    Line NextLine(std::size_t begin, float maxWidth) const {
        // With advances of 0.5, a limit of 1.6 and a break after the space, "ab cd" overflows at c
        // with width 2. The line returned is the one saved at the space: end 3, width 1. The next
        // line begins at c.
        Line line{begin, begin};
        std::optional<Line> atLastBreak;
        float pen = 0;
        while (line.end < characters.size()) {
            const std::size_t index = line.end++;
            if (characters[index] == U'\n') break;
            pen += advances[index];
            if (characters[index] != U' ') line.width = pen;
            // Checked before this index is saved as a break, so the line returned ends before the
            // character that overflowed.
            if (line.width > maxWidth && atLastBreak) return *atLastBreak;
            if (breaks[index]) atLastBreak = line;
        }
        return line;
    }

    std::u32string characters;
    std::vector<float> advances;
    std::vector<bool> breaks;
};

// In ems. The gap between lines is not needed above the first and below the last.
Vec2 SizeOf(const std::vector<Line>& lines, float lineHeight) {
    if (lines.empty()) return Vec2(0);
    const auto linesBelowFirst = static_cast<float>(lines.size() - 1);
    // Three lines at a line height of 1.25 are 1 + 2.5 = 3.5 ems high.
    return {std::ranges::max(lines, {}, &Line::width).width, 1 + lineHeight * linesBelowFirst};
}

void Place(TextLayout& layout, const Paragraphs& text, const std::vector<Line>& lines, const TextStyle& style,
           const Box& rect) {
    const float em = layout.run.fontSize;
    // The enum order makes this the share of spare room put before the line: 0, 0.5 or 1.
    const float across = static_cast<float>(style.align) / 2;
    const float down = static_cast<float>(style.verticalAlign) / 2;
    // The first baseline lies 0.875 em below the top of the text, 17.5 units at size 20.
    float baseline = rect.max.y - (rect.Size().y - layout.size.y) * down - (0.5f + kBaselineDrop) * em;
    for (const Line& line : lines) {
        // A line wider than the rectangle has negative spare room, so centred text spills equally
        // on both sides.
        float pen = rect.min.x + (rect.Size().x - line.width * em) * across;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            layout.run.glyphs[i].pen = {pen, baseline};
            pen += text.Advance(i) * em;
        }
        baseline -= style.lineHeight * em;
    }
}

}  // namespace

std::vector<Glyph> ParseMarkup(std::string_view text) {
    std::vector<Glyph> glyphs;
    std::vector<Color> colors;
    while (!text.empty()) {
        if (const std::optional<Color> color = TakeColorTag(text)) {
            colors.push_back(*color);
        } else if (!colors.empty() && text.starts_with(kColorEnd)) {
            // Uncovers the enclosing colour, so tags can nest. A closing tag with none open is
            // shown as text.
            colors.pop_back();
            text.remove_prefix(kColorEnd.size());
        } else {
            // The search starts at 1, so a '<' that begins no tag is taken as text and the loop
            // always moves on.
            const std::string_view plain = text.substr(0, text.find('<', 1));
            for (const char32_t character : DecodeUtf8(plain)) {
                glyphs.push_back(
                    {character, Vec2(0), colors.empty() ? kWhite : colors.back(), !colors.empty()});
            }
            text.remove_prefix(plain.size());
        }
    }
    return WithFittingPunctuation(std::move(glyphs));
}

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Box& rect, Script script) {
    TextLayout layout{.run = {ParseMarkup(text), style.fontSize, script}};
    const Paragraphs paragraphs(layout.run.glyphs, script);
    const auto bound = [](float length) { return length > 0 ? length * kRoundingAllowance : kUnbounded; };
    const Vec2 room{bound(rect.Size().x), bound(rect.Size().y)};

    // A reference, so that Place later reads the size that was settled on.
    float& em = layout.run.fontSize;
    while (true) {
        // Lines are broken anew at each size, since smaller text gets more ems to a line.
        const std::vector<Line> lines = paragraphs.Lines(style.wraps ? room.x / em : kUnbounded);
        layout.size = SizeOf(lines, style.lineHeight) * em;
        layout.fits = layout.size.x <= room.x && layout.size.y <= room.y;
        // At the smallest size the text is placed even if it spills, and fits stays false.
        if (layout.fits || style.minFontSize <= 0 || em <= style.minFontSize) {
            Place(layout, paragraphs, lines, style, rect);
            return layout;
        }
        // From 20 the sizes run 19.2, 18.432 and so on; the maximum makes the last try exactly
        // minFontSize.
        em = std::max(em * kShrinkStep, style.minFontSize);
    }
}
