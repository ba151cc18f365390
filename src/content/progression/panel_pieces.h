// What the panels in which coins and gems are spent have in common.
#pragma once

#include <functional>

#include "content/home_scene.h"
#include "content/kit/widgets.h"

// A manager starts with the login, although its panel is hidden.
template <class Manager, class... Arguments>
Manager& AddManager(const HomeScene& scene, std::string name, Arguments... arguments) {
    return scene.gameScripts.AddChild(std::move(name)).Add<Manager>(arguments...);
}

// A hidden panel that fills the smallest screen below the purses, with a row of tabs along its top edge.
class Sheet {
public:
    static constexpr Vec2 kSize{528, 816};
    static constexpr float kInnerWidth = 496;

    Sheet(const HomeScene& scene, std::string name, int tabCount);

    // The next tab from the left; it is lit while `isOpen` holds.
    Button& AddTab(std::string name, std::function<bool()> isOpen);
    Button& AddCloseButton(std::string name);

    SceneObject& root;
    SceneObject& holder;  // has the Animator that brings the panel in
    SceneObject& tabs;
    SceneObject& panel;

private:
    float tabPitch;
};

// A place that is measured downwards from its parent's top edge.
constexpr kit::Place FromTop(float top, Vec2 size, float x = 0) {
    return {{x, -top - size.y / 2}, size, kit::kTop};
}

// A place that is measured from its parent's upper left corner.
constexpr kit::Place FromCorner(float left, float top, Vec2 size) {
    return {{left + size.x / 2, -top - size.y / 2}, size, kit::kTopLeft};
}

// Running text in a row.
kit::TextLook DescriptionLook();
constexpr kit::TextLook kHint{.size = 17, .color = kit::kSteel, .wraps = true, .outlined = false};

// A button that shows a price in coins. It is grey while the purse holds less than `price` says.
Button& PriceButton(SceneObject& parent, std::string name, const kit::Place& place,
                    std::function<int()> price);

// Stacks the list's rows each time it is shown, those of the lowest rank on top.
void StackByRank(SceneObject& list, float pitch, std::function<int(const SceneObject& row)> rank);
