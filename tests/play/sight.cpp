/*
 * Works out where objects appear on the screen and which texts can be read there. Positions go
 * through the main camera in ToScreen, and ScreenBox, ClipOf and IsVisible build on that.
 * VisibleTexts searches the current world and keeps what IsVisible accepts.
 */
#include "play/sight.h"

#include <stdexcept>

#include "engine/base/utf8.h"
#include "engine/ports/device.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

std::string PathOf(const SceneObject& object) {
    const std::string name = object.name.empty() ? "(unnamed)" : object.name;
    return object.Parent() ? PathOf(*object.Parent()) + "/" + name : name;
}

bool IsWithin(const SceneObject& object, const SceneObject& ancestor) {
    return &object == &ancestor || (object.Parent() && IsWithin(*object.Parent(), ancestor));
}

Affine ToScreen(const SceneObject& object) {
    if (!Camera::main) throw std::runtime_error("the scene has no camera");
    return Camera::main->WorldToPixels() * object.ToWorld();
}

Box ScreenBox(const SceneObject& object) {
    return ToScreen(object).Apply(object.Rect());
}

Box ClipOf(const SceneObject& object) {
    Box clip{Vec2(0), CurrentPorts().device.ScreenSize()};
    // Starts at the parent, because an object that clips its children does not clip itself.
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        if (above->clipsChildren) clip = clip.Intersection(ScreenBox(*above));
    }
    return clip;
}

SceneObject* ScrollViewAround(const SceneObject& object) {
    SceneObject* above = object.Parent();
    while (above && !above->Find<ScrollView>()) {
        above = above->Parent();
    }
    return above;
}

bool IsVisible(const Graphic& graphic) {
    constexpr float kFaintest = 0.01f;
    // Without a camera ToScreen would throw, so the graphic counts as not visible instead.
    if (!graphic.IsRunning() || !Camera::main) return false;
    const SceneObject& object = graphic.Object();
    float alpha = graphic.color.a * graphic.FadeAlpha();
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        // Opacities multiply up to the root: 0.5 on the object under a parent at 0.01 gives 0.005,
        // too faint to count.
        alpha *= above->opacity;
    }
    // A label may have no rectangle, only a place.
    const Box box = ScreenBox(object);
    const Affine toScreen = ToScreen(object);
    const bool collapsed = toScreen.xAxis == Vec2(0) || toScreen.yAxis == Vec2(0);
    // Half a pixel on each side lets a box without size still overlap the screen. The collapsed
    // test is needed because that margin would also let through an object scaled to nothing.
    return alpha > kFaintest && !collapsed && Box{box.min - 0.5f, box.max + 0.5f}.Overlaps(ClipOf(object));
}

std::vector<Text*> VisibleTexts() {
    std::vector<Text*> texts = World::Current().Root().FindAll<Text>();
    std::erase_if(texts, [](const Text* text) { return text->GetText().empty() || !IsVisible(*text); });
    return texts;
}

std::string Wording(const Text& text) {
    std::u32string characters;
    // Dropping the tags joins the words around them, so a search can match across a change of
    // colour.
    for (const Glyph& glyph : ParseMarkup(text.GetText())) {
        characters += glyph.character;
    }
    return EncodeUtf8(characters);
}
