/*
 * Opens one bold face for each script and answers for them whether a character exists, how wide it
 * is and what its pixels look like; line breaks come from the text alone. Measuring and drawing
 * both pick glyphs through GlyphOf, so they agree. Stencils keeps rendered glyphs and calls Render
 * only for a request it does not hold. The faces and the cache are shared without a lock, so calls
 * must not overlap.
 */
#include "platform/text/typeface.h"

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <linebreak.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include <cmath>
#include <cstring>
#include <map>

#include "engine/base/failure.h"
#include "platform/owned.h"

namespace {

constexpr std::size_t kStencilBudget = 2 << 20;  // bytes
// Counted for a glyph without pixels too, so that spaces also use up the budget: just under 3000
// of them fill it.
constexpr std::size_t kStencilOverhead = 700;    // bytes that a remembered glyph takes besides its pixels

using Face = Owned<FT_FaceRec, FT_Done_Face>;

// FreeType counts in 64ths of a pixel.
FT_Pos Subpixels(float pixels) {
    return std::lround(pixels * 64);
}

// The typeface's curly single quotes are as wide as an ideograph, which would tear "don’t" apart.
FT_UInt GlyphOf(FT_Face face, char32_t character) {
    return FT_Get_Char_Index(face, character == U'’' || character == U'‘' ? U'\'' : character);
}

// Lists the installed fonts of this family and style and returns the first that FreeType can open,
// passing over those that fail. The index picks one face inside a collection file.
Face OpenFace(FT_Library library, FcConfig* config, const char* family) {
    const Owned<FcPattern, FcPatternDestroy> pattern(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, FC_STYLE, FcTypeString, "Bold", nullptr));
    const Owned<FcObjectSet, FcObjectSetDestroy> fields(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
    const Owned<FcFontSet, FcFontSetDestroy> found(FcFontList(config, pattern.get(), fields.get()));
    for (int i = 0; found && i < found->nfont; ++i) {
        FcChar8* file = nullptr;
        int index = 0;
        FcPatternGetInteger(found->fonts[i], FC_INDEX, 0, &index);
        if (FcPatternGetString(found->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
        FT_Face face = nullptr;
        if (FT_New_Face(library, reinterpret_cast<const char*>(file), index, &face) == 0) return Face(face);
    }
    throw Failure(fmt::format("the font {} Bold is missing: install the package fonts-noto-cjk", family));
}

// The glyph that is loaded in the face, or the stroke along it when there is a stroker.
Stencil RenderLoadedGlyph(FT_Face face, FT_Stroker stroker, float shift) {
    // Takes a copy out of the face's slot, which leaves the loaded glyph intact for a second call
    // with the stroker.
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) return {};
    if (stroker) FT_Glyph_Stroke(&glyph, stroker, true);
    FT_Vector origin{Subpixels(shift), 0};
    const bool rendered = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, true) == 0;
    // The stroke and the bitmap each replace the glyph and free the old one, so ownership is taken
    // only once the pointer is final.
    const Owned<FT_GlyphRec, FT_Done_Glyph> owned(glyph);
    if (!rendered) return {};

    const auto& placed = *reinterpret_cast<FT_BitmapGlyph>(glyph);
    const FT_Bitmap& bitmap = placed.bitmap;
    if (bitmap.width == 0 || bitmap.rows == 0) return {};
    Raster coverage(Pixel(bitmap.width, bitmap.rows), Raster::Format::Coverage);
    for (int y = 0; y < coverage.Size().y; ++y) {
        std::memcpy(coverage.Row(y), bitmap.buffer + std::ptrdiff_t{y} * bitmap.pitch, bitmap.width);
    }
    // FreeType measures the top upwards from the baseline, while rows count downwards: a top of 12
    // becomes an offset of -12.
    return {std::move(coverage), {placed.left, -placed.top}};
}

}  // namespace

struct Typeface::State {
    FT_Face FaceOf(Script script) const {
        return (script == Script::Traditional ? traditional : simplified).get();
    }

    GlyphStencils Render(const GlyphRequest& request) const {
        FT_Face face = FaceOf(request.script);
        FT_Set_Char_Size(face, 0, Subpixels(request.size), 0, 0);
        // Light hinting sharpens horizontal edges only, and so leaves the spacing alone.
        if (FT_Load_Glyph(face, GlyphOf(face, request.character), FT_LOAD_TARGET_LIGHT) != 0) return {};
        GlyphStencils made{.fill = RenderLoadedGlyph(face, nullptr, request.shift)};
        if (request.outline > 0) {
            // The outline is a radius: 2 gives a stroke 4 pixels wide, centred on the contour.
            FT_Stroker_Set(stroker.get(), Subpixels(request.outline), FT_STROKER_LINECAP_ROUND,
                           FT_STROKER_LINEJOIN_ROUND, 0);
            made.outline = RenderLoadedGlyph(face, stroker.get(), request.shift);
        }
        return made;
    }

    // Members are destroyed from last to first, so the faces and the stroker go before the library
    // they depend on.
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Owned<FT_StrokerRec_, FT_Stroker_Done> stroker;
    Face simplified;
    Face traditional;
    std::map<GlyphRequest, std::shared_ptr<const GlyphStencils>> stencils;
    std::size_t stencilBytes = 0;
};

Typeface::Typeface() : state(std::make_unique<State>()) {
    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    if (FT_Init_FreeType(&library) != 0 || FT_Stroker_New(library, &stroker) != 0) {
        throw Failure("the font library cannot start");
    }
    state->library.reset(library);
    state->stroker.reset(stroker);
    const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    state->simplified = OpenFace(library, config.get(), "Noto Sans CJK SC");
    state->traditional = OpenFace(library, config.get(), "Noto Sans CJK TC");
    init_linebreak();
}

Typeface::~Typeface() = default;

bool Typeface::HasGlyph(char32_t character, Script script) {
    // Glyph index 0 means that the font lacks the character.
    return GlyphOf(state->FaceOf(script), character) != 0;
}

float Typeface::Advance(char32_t character, Script script) {
    FT_Face face = state->FaceOf(script);
    FT_Fixed advance = 0;
    FT_Get_Advance(face, GlyphOf(face, character), FT_LOAD_NO_SCALE, &advance);
    // Font units do not depend on the size that Render last set. An advance of 500 with 1000 units
    // to the em gives 0.5, to be multiplied by the size in use.
    return static_cast<float>(advance) / static_cast<float>(face->units_per_EM);
}

// One flag for each character: whether a line may end after it. Forced breaks count as well.
std::vector<bool> Typeface::BreakOpportunities(std::u32string_view text) {
    if (text.empty()) return {};
    const std::vector<utf32_t> characters(text.begin(), text.end());
    std::string verdicts(text.size(), LINEBREAK_NOBREAK);
    // The Chinese rules add only that curly quotes open and close, which suits English too.
    set_linebreaks_utf32(characters.data(), characters.size(), "zh", verdicts.data());
    std::vector<bool> breaks;
    for (const char verdict : verdicts) {
        breaks.push_back(verdict == LINEBREAK_ALLOWBREAK || verdict == LINEBREAK_MUSTBREAK);
    }
    return breaks;
}

std::shared_ptr<const GlyphStencils> Typeface::Stencils(const GlyphRequest& request) {
    // Over budget, the whole cache goes at once; callers keep what they hold through their shared
    // pointers. This must come before the reference below is taken, which clearing would leave
    // dangling.
    if (state->stencilBytes > kStencilBudget) {
        state->stencils.clear();
        state->stencilBytes = 0;
    }
    auto& known = state->stencils[request];
    if (!known) {
        // A failed rendering is remembered as an empty pair, so it is not tried again until the
        // cache is cleared.
        known = std::make_shared<GlyphStencils>(state->Render(request));
        state->stencilBytes += known->fill.coverage.Bytes() + known->outline.coverage.Bytes();
        state->stencilBytes += kStencilOverhead;
    }
    return known;
}
