// What laying out text needs to know of the typeface. Lengths are in ems, so they hold at any size.
#pragma once

#include <string_view>
#include <vector>

// The two forms of the typeface; they draw some Chinese characters and punctuation differently.
enum class Script { Simplified, Traditional };

class Fonts {
public:
    virtual ~Fonts() = default;

    virtual bool HasGlyph(char32_t character, Script script) = 0;
    virtual float Advance(char32_t character, Script script) = 0;
    // For each character, whether a line may end after it.
    virtual std::vector<bool> BreakOpportunities(std::u32string_view text) = 0;
};
