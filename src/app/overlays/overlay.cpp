/*
 * Builds the canvases, pictures, labels and buttons that overlays are made of, so that they share
 * one look. Open makes the canvas and lets the caller's function fill it; the other helpers add a
 * child at a given place, equip it and return the component for further changes.
 */
#include "app/overlays/overlay.h"

#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace overlay {
namespace {

constexpr Vec2 kReferenceScreen{540, 960};
constexpr float kSmallestFont = 14;
constexpr float kOutlineShare = 0.11f;  // of the font size
constexpr float kButtonBorder = 20;

SceneObject& AddPlaced(SceneObject& parent, std::string name, Vec2 position, Vec2 size) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.localPosition = Vec3(position, 0);
    object.size = size;
    return object;
}

}  // namespace

SceneObject& Open(std::string name, int layer, const std::function<void(SceneObject&)>& build) {
    // Captures layer and build by reference, so it has to run before Open returns and must not be
    // kept for later.
    const auto buildCanvas = [&](SceneObject& canvas) {
        canvas.layer = layer;
        canvas.Add<CanvasScaler>(kReferenceScreen);
        build(canvas);
    };
    SceneObject& canvas = Instantiate({std::move(name), buildCanvas}, Vec3(0));
    canvas.KeepAcrossScenes();
    return canvas;
}

Image& AddPicture(SceneObject& parent, Sprite sprite, Vec2 position, Vec2 size, float border) {
    auto& image = AddPlaced(parent, std::string(sprite.Name()), position, size).Add<Image>(sprite);
    image.border = Vec2(border);
    return image;
}

Text& AddLabel(SceneObject& parent, std::string text, float fontSize, Vec2 position, Vec2 size) {
    auto& label = AddPlaced(parent, "Label", position, size).Add<Text>();
    label.style = {.fontSize = fontSize, .minFontSize = kSmallestFont, .wraps = true};
    // The outline follows the font size asked for: size 44 gets 4.84.
    label.outlineWidth = fontSize * kOutlineShare;
    label.outlineColor = kInk;
    label.SetText(std::move(text));
    return label;
}

// The Button sits on an outer object and its picture on a child of the same size, the face. The
// face is what takes the pointer, and callers hang their label or icon on it.
Button& AddButton(SceneObject& parent, std::string name, Sprite plate, Vec2 position, Vec2 size) {
    auto& button = AddPlaced(parent, std::move(name), position, size).Add<Button>();
    Image& face = AddPicture(button.Object(), plate, Vec2(0), size, kButtonBorder);
    face.blocksPointer = true;
    button.face = face.Object();
    return button;
}

Button& AddCloseButton(SceneObject& parent, Vec2 position) {
    Button& button = AddButton(parent, "Close", "ui/button_red", position, Vec2(52));
    AddPicture(*button.face, "icons/close", {0, 2}, Vec2(32));
    return button;
}

}  // namespace overlay
