// The pictures, labels, buttons and bars that every screen is put together from.
#pragma once

#include <functional>
#include <string>

#include "content/kit/stage.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/language/tr.h"

// A row of the interface's text table.
struct Key {
    explicit Key(std::string_view name) : name(name) {}

    std::string_view name;
};

namespace kit {

// What a label says: a row of the text table, a literal in three languages, or a text as it stands.
struct Wording {
    Wording() = default;
    Wording(Key key) : text(key.name), isKey(true) {}
    Wording(const Tr& literal) : text(literal.Text()) {}
    Wording(std::string text) : text(std::move(text)) {}
    Wording(const char* text) : text(text) {}

    std::string text;
    bool isKey = false;
};

constexpr float kSmallestText = 13;

struct TextLook {
    float size = 22;
    Color color = kWhite;
    Align align = Align::Centre;
    bool wraps = false;
    bool outlined = true;  // off for ink on parchment
};

// Outlined text that shrinks to stay inside its place.
Text& Label(SceneObject& parent, const Wording& wording, const Place& place, const TextLook& look = {});
// The same for a text whose font size the rules count in finer units, `unitsPerPixel` to a pixel.
Text& FineLabel(SceneObject& parent, const Place& place, const TextLook& look, float unitsPerPixel);

Image& Picture(SceneObject& parent, Sprite sprite, const Place& place);
// A picture that stays just before the first letter of a centred label, whatever that comes to say.
Image& LeadingIcon(Text& label, Sprite icon, float size);
// A full-screen picture of 540 by 1260, which takes all input.
Image& Backdrop(SceneObject& parent, Sprite sprite);
// Has a backdrop that will be needed next painted for as long as the parent is shown.
SceneObject& UpcomingBackdrop(SceneObject& parent, Sprite sprite);
// Dims what lies beneath the parent and takes all input.
Image& Shade(SceneObject& parent, float darkness = 0.72f);

// Darkens a parent that has a button's or a card's rounded shape, and leaves its presses to it.
Image& Veil(SceneObject& parent, float darkness = 0.6f);

// The stretchable surfaces. They take the presses that land on them.
enum class Surface { Panel, Parchment, Inset, Row, Pill, Slot, TabOn, TabOff, Ribbon, Highlight, Tray };
Image& Plate(SceneObject& parent, Surface surface, const Place& place);

enum ButtonStyle {
    Plain,    // cancel, back
    Primary,  // the one thing to press next
    Buy,
    Neutral,
    Danger,
    Video,  // watches an ad; brings its own icon
};

// Buttons are named, so that the programs which play the game can find them.
Button& TextButton(SceneObject& parent, std::string name, const Wording& wording, ButtonStyle style,
                   const Place& place, Sprite icon = {});
Button& IconButton(SceneObject& parent, std::string name, Sprite icon, ButtonStyle style, const Place& place);
// An invisible button; whatever is put on its `face` sinks when it is pressed.
Button& BareButton(SceneObject& parent, std::string name, const Place& place);
// The label of a text button, for a price or other text that the rules write.
Text& LabelOf(const Button& button);
// For a price that the purse does not cover. The button can still be pressed.
void GreyWhile(Button& button, std::function<bool()> condition);

Slider& Bar(SceneObject& parent, const Place& place, Color color = kGreen);

// A capsule with a coin or gem at its left end and an amount. The amount counts five font units to a pixel.
struct Purse {
    SceneObject& object;
    Image& icon;
    Text& amount;
};
Purse AddPurse(SceneObject& parent, std::string name, Sprite icon, const Place& place);

// A clipped window that scrolls; returns its content, in which things are placed from kTop.
SceneObject& ScrollList(SceneObject& parent, const Place& place, float contentHeight);

}  // namespace kit
