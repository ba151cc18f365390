// A popup panel that dims the screen, takes all input and grows downwards as things are added to it.
#pragma once

#include <vector>

#include "content/kit/widgets.h"

namespace kit {

// Buttons side by side, sharing the row's width equally among those that are shown.
class ButtonRow {
public:
    explicit ButtonRow(SceneObject& row);

    Button& Add(std::string name, const Wording& wording, ButtonStyle style, Sprite icon = {});

private:
    SceneObject& row;
};

class Dialog {
public:
    static constexpr float kWidth = 460;
    static constexpr float kWide = 516;

    // Fills `root`, which is the object to show and hide. An empty title means no ribbon.
    explicit Dialog(SceneObject& root, const Wording& title = {}, float width = kWidth);

    // An empty strip as wide as the panel's inside, below what is there already.
    SceneObject& Row(float height, std::string name = "Row");
    Text& Paragraph(const Wording& wording, int lines = 3, const TextLook& look = {});
    Image& Illustration(Sprite sprite, float size = 128);
    // An illustration of something won, which shines and floats.
    Image& Showpiece(Sprite sprite);
    kit::ButtonRow ButtonRow();
    // The cross on the upper right corner.
    Button& CloseButton(std::string name = "Close");

    SceneObject& Panel() const { return panel; }
    Text& Title() const { return *title; }
    float InnerWidth() const;

private:
    SceneObject& panel;
    Ref<Text> title;
    float used;  // from the panel's top edge
};

}  // namespace kit
