/*
 * Caches the layout of a text and draws it, whole or as far as it has been typed. While typing,
 * the layout is made from the full string and only the number of glyphs shown grows, which is why
 * words do not jump between lines.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/base/utf8.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace {

// The box that holds every glyph, whatever the rectangle is.
Box Reach(const GlyphRun& run, Box rect) {
    const Vec2 em(run.fontSize);
    for (const Glyph& glyph : run.glyphs) {
        rect.min = {std::min(rect.min.x, glyph.pen.x), std::min(rect.min.y, glyph.pen.y)};
        rect.max = {std::max(rect.max.x, glyph.pen.x + em.x), std::max(rect.max.y, glyph.pen.y + em.y)};
    }
    return rect;
}

}  // namespace

void Text::SetText(std::string value) {
    if (typing) Tween::Kill(*this, Tween::Property::Typing);
    // The same text set again keeps its layout, unless typing was cut short.
    if (typing || value != text) Invalidate();
    typing.reset();
    text = std::move(value);
}

Tween Text::TypeOut(std::string value, float seconds) {
    // The qualified call skips overrides in derived classes; it also ends any earlier typing.
    Text::SetText({});
    typing = std::move(value);
    Invalidate();
    return Tween::Run(*this, Tween::Property::Typing, seconds, [this](float share) { ShowTyped(share); })
        .SetEase(Ease::Linear);
}

void Text::ShowTyped(float share) {
    // Until this point the text holds bare characters; now it becomes the full string, colour tags
    // included.
    if (share == 1) return Text::SetText(std::string(*typing));
    const std::vector<Glyph> glyphs = ParseMarkup(*typing);
    // Rounds down: half of 9 glyphs shows 4.
    std::u32string typed(static_cast<std::size_t>(share * static_cast<float>(glyphs.size())), U' ');
    std::transform(glyphs.begin(), glyphs.begin() + std::ssize(typed), typed.begin(),
                   [](const Glyph& glyph) { return glyph.character; });
    std::string shown = EncodeUtf8(typed);
    // Drops only the visible part, as the layout of the full string still holds.
    if (shown != text && cache) cache->shown.reset();
    text = std::move(shown);
}

const TextLayout& Text::Layout() const {
    return Cached(Object().Rect()).layout;
}

Text::Cache& Text::Cached(const Box& rect) const {
    const Script script = World::Current().script;
    // The text is not compared here, so whatever changes it must call Invalidate.
    if (cache && cache->style == style && cache->rect == rect && cache->layout.run.script == script)
        return *cache;

    cache = Cache{style, rect, LayOutText(typing.value_or(text), style, rect, script)};
    // Effects run once per layout and not per draw, on all glyphs, including those not typed yet.
    for (const auto& component : Object().Components()) {
        const auto* effect = dynamic_cast<const MeshEffect*>(component.get());
        if (effect && component->IsEnabled()) effect->ModifyMesh(cache->layout.run.glyphs);
    }
    return *cache;
}

void Text::Draw(const DrawContext& context) const {
    if (text.empty()) return;
    Cache& laidOut = Cached(context.rect);
    if (!laidOut.shown) {
        auto run = std::make_shared<GlyphRun>(laidOut.layout.run);
        // Typed text has one character per glyph, so its length is the number of glyphs to keep.
        if (typing) run->glyphs.resize(DecodeUtf8(text).size());
        laidOut.shown = std::move(run);
    }
    context.Add(TextShape{laidOut.shown, outlineWidth, outlineColor}, Reach(*laidOut.shown, context.rect),
                color.Faded(FadeAlpha()));
}
