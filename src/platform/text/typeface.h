// Noto Sans CJK Bold, found among the system's fonts: its measures for layout and its glyphs for drawing.
#pragma once

#include <memory>

#include "engine/ports/fonts.h"
#include "platform/render/raster.h"

// Lengths are in pixels.
struct GlyphRequest {
    char32_t character = 0;
    Script script = Script::Simplified;
    float size = 0;
    float outline = 0;
    float shift = 0;  // of the pen, to the right of a whole pixel

    auto operator<=>(const GlyphRequest&) const = default;
};

// How much of each pixel a shape covers, and where its top left corner lies from the pen.
struct Stencil {
    Raster coverage;
    Pixel offset{0};
};

struct GlyphStencils {
    Stencil fill;
    Stencil outline;  // a stroke along the contours
};

class Typeface : public Fonts {
public:
    // Throws Failure when the font is not installed.
    Typeface();
    ~Typeface() override;

    bool HasGlyph(char32_t character, Script script) override;
    float Advance(char32_t character, Script script) override;
    std::vector<bool> BreakOpportunities(std::u32string_view text) override;

    std::shared_ptr<const GlyphStencils> Stencils(const GlyphRequest& request);

private:
    struct State;
    std::unique_ptr<State> state;
};
