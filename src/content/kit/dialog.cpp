/*
 * Stacks a popup's contents from top to bottom on a panel that grows with each row. A Dialog keeps
 * the height used so far; paragraphs, pictures and button rows all take their place through Row,
 * so they must be added in the order in which they are to appear. Buttons in a row share its width
 * and are laid out again while it is shown, which closes the gap left by a hidden one.
 */
#include "content/kit/dialog.h"

#include <algorithm>

#include "content/kit/idle_motion.h"
#include "content/kit/live.h"

namespace kit {
namespace {

constexpr float kMargin = 26;
constexpr float kGap = 14;
constexpr float kBelowRibbon = 50;
constexpr float kButtonHeight = 64;
constexpr float kWidestButton = 280;

// Lays the shown children out side by side.
void ShareWidth(const SceneObject& row) {
    const auto count = static_cast<float>(std::ranges::count_if(row.Children(), &SceneObject::IsActive));
    if (count == 0) return;
    // In a row 388 wide, two buttons get a pitch of (388 + 14) / 2 = 201, so each is 187 wide and
    // they stand at -100.5 and 100.5. A single one is held to 280 and centred.
    const float pitch = std::min((row.size.x + kGap) / count, kWidestButton + kGap);
    float x = -pitch * (count - 1) / 2;
    for (SceneObject* button : row.Children()) {
        if (!button->IsActive()) continue;
        button->localPosition.x = x;
        button->size.x = pitch - kGap;
        x += pitch;
    }
}

SceneObject& ShadedPanel(SceneObject& root, float width) {
    root.Stretch();
    Shade(root);
    // The panel rises inside this holder, so that the shade behind it stays still.
    SceneObject& holder = root.AddChild("Dialog");
    RiseIn(holder);
    return Plate(holder, Surface::Panel, {.size = {width, 0}}).Object();
}

}  // namespace

ButtonRow::ButtonRow(SceneObject& row) : row(row) {
    WhileShown(row, [row = Ref(row)] { ShareWidth(*row); });
}

Button& ButtonRow::Add(std::string name, const Wording& wording, ButtonStyle style, Sprite icon) {
    Button& button = TextButton(row, std::move(name), wording, style, {.size = row.size}, icon);
    ShareWidth(row);
    return button;
}

Dialog::Dialog(SceneObject& root, const Wording& heading, float width)
    : panel(ShadedPanel(root, width)), used(heading.text.empty() ? kMargin : kBelowRibbon) {
    panel.name = "Panel";
    if (heading.text.empty()) return;
    const Vec2 size{std::min(width - 110, 360.f), 64};
    // The ribbon reaches 38 below the panel's upper edge, so the first row at 50 keeps clear of
    // it.
    SceneObject& ribbon = Plate(panel, Surface::Ribbon, {{0, -6}, size, kTop}).Object();
    title = Label(ribbon, heading, {{0, 7}, {size.x - 100, 38}}, {.size = 27});
    title->Object().name = "Title";
}

SceneObject& Dialog::Row(float height, std::string name) {
    SceneObject& row = Group(panel, std::move(name), {{0, -used - height / 2}, {InnerWidth(), height}, kTop});
    // With a heading, a first row of 176 is centred at -138 and makes the panel 50 + 176 + 26 =
    // 252 high; the next row starts at 240. Rows hang from the top edge, so later growth does not
    // shift them.
    panel.size.y = used + height + kMargin;
    used += height + kGap;
    return row;
}

Text& Dialog::Paragraph(const Wording& wording, int lines, const TextLook& look) {
    // The height comes from the given number of lines, not from the text, so it must allow for the
    // longest translation.
    SceneObject& row = Row(look.size * TextStyle().lineHeight * static_cast<float>(lines));
    Text& text = Label(row, wording, {.size = row.size}, look);
    text.style.wraps = true;
    return text;
}

Image& Dialog::Illustration(Sprite sprite, float size) {
    return Picture(Row(size), sprite, {.size = Vec2(size)});
}

Image& Dialog::Showpiece(Sprite sprite) {
    SceneObject& row = Row(160);
    Image& rays = Picture(row, "ui/rays", {.size = Vec2(200)});
    rays.color = kGold;
    Glow(rays.Object(), 0.6f);
    Image& piece = Picture(row, sprite, {.size = Vec2(128)});
    Bob(piece.Object(), 0.05f, 1.2f);
    return piece;
}

ButtonRow Dialog::ButtonRow() {
    return kit::ButtonRow(Row(kButtonHeight, "Buttons"));
}

Button& Dialog::CloseButton(std::string name) {
    // Takes no row and has no handler yet; the caller adds one.
    return IconButton(panel, std::move(name), "icons/close", Danger, {{-20, -14}, {50, 52}, kTopRight});
}

float Dialog::InnerWidth() const {
    return panel.size.x - 2 * kMargin;
}

}  // namespace kit
