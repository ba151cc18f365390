// Outlined text inside its object's rectangle.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/graphic.h"
#include "engine/ui/text_layout.h"

// For a component beside a Text that moves its glyphs before they are drawn.
class MeshEffect {
public:
    virtual void ModifyMesh(std::vector<Glyph>& glyphs) const = 0;

protected:
    ~MeshEffect() = default;
};

class Text : public Graphic {
public:
    const std::string& GetText() const { return text; }
    virtual void SetText(std::string value);
    void SetNumber(int value) { SetText(std::to_string(value)); }

    // Types `value` out at an even pace; GetText grows with it. Words keep their final places meanwhile.
    Tween TypeOut(std::string value, float seconds);

    const TextLayout& Layout() const;
    // Lays the text out anew, as after a change to a mesh effect.
    void Invalidate() { cache.reset(); }
    void Draw(const DrawContext& context) const override;

    TextStyle style;
    float outlineWidth = 0;
    Color outlineColor = kBlack;

private:
    struct Cache {
        TextStyle style;
        Box rect;
        TextLayout layout;
        std::shared_ptr<const GlyphRun> shown;
    };

    Cache& Cached(const Box& rect) const;
    void ShowTyped(float share);

    std::string text;
    std::optional<std::string> typing;  // the whole of what is being typed out
    mutable std::optional<Cache> cache;
};
