// Many texts join a number or a clause straight on to a word, which suits Chinese but runs together in
// English ("Damage6"). This sets a little air there when the text is drawn. Every label of the kit has it.
#pragma once

#include "engine/ui/text.h"

namespace kit {

class NumberSpacing : public Component, public MeshEffect {
public:
    void ModifyMesh(std::vector<Glyph>& glyphs) const override;
};

}  // namespace kit
