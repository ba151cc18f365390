// Spreads the characters of the text beside it.
#pragma once

#include "engine/ui/text.h"

class TextSpacing : public Component, public MeshEffect {
public:
    void ModifyMesh(std::vector<Glyph>& glyphs) const override {
        for (std::size_t k = 0; k < glyphs.size(); ++k)
            glyphs[k].pen.x += static_cast<float>(k) * _textSpacing;
    }

    float _textSpacing = 1.5f;
};
