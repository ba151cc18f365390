// Turns marked-up text into placed glyphs. The markup is <color=#rrggbb> ... </color>.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/draw_list.h"

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    float fontSize = 20;  // in units of the rectangle
    // Best fit: above 0, the text shrinks as far as this to stay inside its rectangle.
    float minFontSize = 0;
    bool wraps = false;
    float lineHeight = 1.25f;  // ems
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;

    bool operator==(const TextStyle&) const = default;
};

struct TextLayout {
    GlyphRun run;  // one glyph for each character, spaces and line breaks included
    Vec2 size{0};
    bool fits = true;
};

// The characters that the text shows, with their colours and without places.
std::vector<Glyph> ParseMarkup(std::string_view text);

// A rectangle without width or height sets no bound in that direction.
TextLayout LayOutText(std::string_view text, const TextStyle& style, const Box& rect, Script script);
