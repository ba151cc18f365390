/*
 * Builds the kit's widgets by stacking small helpers: Group places an object, Sliced gives it a
 * stretchable picture and Style dresses its text. Buttons are layered, with BareButton making the
 * press area and an empty face, PlatedButton putting a plate on that face, and TextButton and
 * IconButton adding the contents. What depends on changing state, such as an icon beside a label
 * or a greyed plate, is refreshed through WhileShown, whose callbacks hold Refs to the objects.
 */
#include "content/kit/widgets.h"

#include <algorithm>
#include <array>
#include <cmath>
#include "engine/ui/upcoming_picture.h"

#include "content/kit/live.h"
#include "content/kit/number_spacing.h"
#include "engine/ui/scroll_view.h"
#include "framework/language/text_ex.h"

namespace kit {
namespace {

constexpr Vec2 kTallestScreen{540, 1260};
constexpr float kButtonLip = 6;  // the darker lower edge, which the contents stay clear of
constexpr float kButtonPadding = 12;
constexpr float kIconGap = 7;

struct Slices {
    const char* sprite;
    Vec2 border;
};

// In the order of Surface.
constexpr std::array<Slices, 11> kSurfaces{{
    {"ui/panel", {32, 32}},
    {"ui/panel_parchment", {32, 32}},
    {"ui/panel_inset", {20, 20}},
    {"ui/panel_row", {20, 20}},
    {"ui/pill", {18, 18}},
    {"ui/slot", {20, 20}},
    {"ui/tab_on", {20, 20}},
    {"ui/tab_off", {20, 20}},
    {"ui/ribbon", {56, 0}},
    {"ui/highlight", {20, 20}},
    {"ui/board_frame", {20, 20}},
}};

// In the order of ButtonStyle.
constexpr std::array kButtonSprites{"ui/button_plain", "ui/button_green", "ui/button_gold",
                                    "ui/button_blue",  "ui/button_red",   "ui/button_blue"};

// The border is the part along the edges that keeps its size while the middle stretches to fill
// the object.
Image& Sliced(SceneObject& object, const Slices& slices) {
    auto& image = object.Add<Image>(slices.sprite);
    image.border = slices.border;
    return image;
}

// Sizes in the look are in pixels, and each is multiplied by unitsPerPixel here, so a FineLabel
// looks the same as a Label of the same look.
void Style(Text& text, const TextLook& look, float unitsPerPixel) {
    text.color = look.color;
    text.style.fontSize = look.size * unitsPerPixel;
    text.style.minFontSize = kSmallestText * unitsPerPixel;
    text.style.wraps = look.wraps;
    text.style.align = look.align;
    text.outlineColor = kInk;
    text.Object().Add<NumberSpacing>();
    // The limits apply in pixels, before the scaling: size 22 gives an outline of about 2.4, size
    // 13 is raised to 1.75, and from 45 upwards it stays at 5.
    if (look.outlined) text.outlineWidth = std::clamp(look.size / 9, 1.75f, 5.f) * unitsPerPixel;
}

Button& PlatedButton(SceneObject& parent, std::string name, ButtonStyle style, const Place& place) {
    Button& button = BareButton(parent, std::move(name), place);
    Sliced(*button.face, {kButtonSprites[style], {20, 20}});
    return button;
}

}  // namespace

Text& Label(SceneObject& parent, const Wording& wording, const Place& place, const TextLook& look) {
    SceneObject& object = Group(parent, "Label", place);
    // For a key, the text set below is the name of the table's row and not the words to show, so
    // the component has to be the one that handles keys.
    Text& text = wording.isKey ? object.Add<RVGame::TextEx>(true) : object.Add<Text>();
    Style(text, look, 1);
    text.SetText(wording.text);
    return text;
}

Text& FineLabel(SceneObject& parent, const Place& place, const TextLook& look, float unitsPerPixel) {
    SceneObject& object = Group(parent, "Label", {place.at, place.size * unitsPerPixel, place.anchor});
    // Undoes the enlarged box and font. At 5 units to a pixel, a place 100 wide becomes 500 units,
    // drawn at a fifth of the scale.
    object.localScale = {1 / unitsPerPixel, 1 / unitsPerPixel, 1};
    Text& text = object.Add<Text>();
    Style(text, look, unitsPerPixel);
    return text;
}

Image& Picture(SceneObject& parent, Sprite sprite, const Place& place) {
    return Group(parent, std::string(sprite.Name()), place).Add<Image>(sprite);
}

Image& LeadingIcon(Text& label, Sprite icon, float size) {
    const SceneObject& box = label.Object();
    // A stretched label has two different anchors. Their midpoint lets the icon, a sibling of the
    // label, measure its position from the same point.
    const Vec2 anchor = (box.anchorMin + box.anchorMax) / 2.f;
    Image& image = Picture(*box.Parent(), icon, {Vec2(box.localPosition), Vec2(size), anchor});
    // The text may change at any time, so the distance is worked out again in each step from the
    // laid-out width.
    WhileShown(image.Object(), [label = Ref(label), icon = Ref(image.Object())] {
        // From centre to centre: a text 100 wide and an icon of 36 give (100 + 36) / 2 + 7 = 75
        // pixels. This holds only for a centred label.
        const float distance = (label->Layout().size.x + icon->size.x) / 2 + kIconGap;
        icon->localPosition.x = std::round(label->Object().localPosition.x - distance);
    });
    return image;
}

Image& Backdrop(SceneObject& parent, Sprite sprite) {
    Image& image = Picture(parent, sprite, {.size = kTallestScreen});
    image.blocksPointer = true;
    return image;
}

SceneObject& UpcomingBackdrop(SceneObject& parent, Sprite sprite) {
    return Group(parent, "Upcoming", {.size = kTallestScreen}).Add<UpcomingPicture>(sprite).Object();
}

Image& Shade(SceneObject& parent, float darkness) {
    SceneObject& object = parent.AddChild("BlackBase");
    object.Stretch(Vec2(-2));  // no sliver stays bright where the edges round to pixels
    auto& image = object.Add<Image>();
    image.color = Color::Hex(0x140e1f, darkness);
    image.blocksPointer = true;
    return image;
}

Image& Veil(SceneObject& parent, float darkness) {
    Image& image = Sliced(Screen(parent, "Veil"), {kButtonSprites[Plain], {20, 20}});
    image.color = kInk.WithAlpha(darkness);
    return image;
}

Image& Plate(SceneObject& parent, Surface surface, const Place& place) {
    Image& image = Sliced(Group(parent, "Plate", place), kSurfaces[static_cast<int>(surface)]);
    // A highlight or tray doesn't block the pointer, so presses there can reach what lies beneath.
    image.blocksPointer = surface != Surface::Highlight && surface != Surface::Tray;
    return image;
}

Button& BareButton(SceneObject& parent, std::string name, const Place& place) {
    SceneObject& object = Group(parent, std::move(name), place);
    // The invisible image makes the whole place pressable. It sits on the button itself rather
    // than on the face, so the area stays put while the face sinks.
    auto& area = object.Add<Image>();
    area.color = kTransparent;
    area.blocksPointer = true;
    auto& button = object.Add<Button>();
    button.face = Screen(object, "Face");
    return button;
}

Button& TextButton(SceneObject& parent, std::string name, const Wording& wording, ButtonStyle style,
                   const Place& place, Sprite icon) {
    Button& button = PlatedButton(parent, std::move(name), style, place);
    if (style == Video && !icon) icon = "icons/video";
    const float height = place.size.y - kButtonLip;
    const float iconSize = std::round(std::min(height * 0.62f, 38.f));
    // Moves the label right by half of what the icon takes up, so that the two are centred
    // together: an icon of 36 gives (36 + 7) / 2 = 21.5.
    const float indent = icon ? (iconSize + kIconGap) / 2 : 0;

    const TextLook look{.size = std::min(height * 0.45f, 30.f), .wraps = true};
    Text& label = Label(*button.face, wording, {.at = {indent, kButtonLip / 2}}, look);
    label.Object().Stretch({kButtonPadding + indent, kButtonLip});
    // Comes after the label has been stretched, because LeadingIcon reads the label's anchors and
    // position once, on creation.
    if (icon) LeadingIcon(label, icon, iconSize);
    return button;
}

Button& IconButton(SceneObject& parent, std::string name, Sprite icon, ButtonStyle style,
                   const Place& place) {
    Button& button = PlatedButton(parent, std::move(name), style, place);
    const float size = std::min(place.size.x, place.size.y) * 0.62f;
    Picture(*button.face, icon, {{0, kButtonLip / 2}, Vec2(size)});
    return button;
}

Text& LabelOf(const Button& button) {
    // Takes the first text found on the face, so the button must have one; an IconButton carries
    // only a picture.
    return *button.face->FindAll<Text>(true).at(0);
}

void GreyWhile(Button& button, std::function<bool()> condition) {
    // The face needs a plate, which a BareButton doesn't have by itself. The sprite it has now is
    // remembered as the bright one, so a sprite set later is overwritten in the next step.
    Image& plate = button.face->Get<Image>();
    WhileShown(button.Object(),
               [plate = Ref(plate), bright = plate.sprite, condition = std::move(condition)] {
                   plate->sprite = condition() ? Sprite(kButtonSprites[Plain]) : bright;
               });
}

Slider& Bar(SceneObject& parent, const Place& place, Color color) {
    constexpr Vec2 kBorder{10, 10};
    SceneObject& bar = Group(parent, "Bar", place);
    Sliced(bar, {"ui/bar_back", kBorder});
    SceneObject& inside = bar.AddChild("Fill");
    // The fill lies 3 pixels inside the bar, which leaves a rim of the background visible.
    inside.Stretch(Vec2(3));
    Image& fill = Sliced(inside, {"ui/bar_fill", kBorder});
    fill.color = color;
    return bar.Add<Slider>(fill);
}

Purse AddPurse(SceneObject& parent, std::string name, Sprite icon, const Place& place) {
    constexpr float kUnitsPerPixel = 5;
    SceneObject& pill = Plate(parent, Surface::Pill, place).Object();
    pill.name = std::move(name);
    const float iconSize = place.size.y;
    Image& picture = Picture(pill, icon, {{iconSize / 4, 0}, Vec2(iconSize), kLeft});
    // With a place of 120 by 40 the icon covers -10 to 30 from the left edge, sticking out a
    // little. The amount gets 76 pixels around x = 70, thus 32 to 108, clear of the icon.
    const Place room{{iconSize / 4, 0}, {place.size.x - iconSize * 1.1f, 0}};
    Text& amount = FineLabel(pill, room, {.size = place.size.y * 0.6f, .color = kPaleGold}, kUnitsPerPixel);
    amount.SetNumber(0);
    return {pill, picture, amount};
}

SceneObject& ScrollList(SceneObject& parent, const Place& place, float contentHeight) {
    SceneObject& window = Group(parent, "ScrollList", place);
    window.clipsChildren = true;
    auto& area = window.Add<Image>();
    // Takes input over the whole window, including the gaps between the things in the list.
    area.color = kTransparent;
    area.blocksPointer = true;

    SceneObject& content = Group(window, "Content", {.size = {place.size.x, contentHeight}, .anchor = kTop});
    // With pivot and anchor both at the top, the content hangs down from the window's upper edge.
    // With a central pivot half of it would start above the window.
    content.pivot = kTop;
    window.Add<ScrollView>().content = content;
    return content;
}

}  // namespace kit
