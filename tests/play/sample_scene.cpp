/*
 * Builds one canvas with a row of styled figures, a scrolling list and a dialog, and registers it
 * as a scene of its own. Two controls leave a visible trace: a list row writes its number into the
 * status line at the top, and the Toss button moves the coin and fires its sparks.
 */
#include "play/sample_scene.h"

#include <fmt/core.h>

#include <array>

#include "app/overlays/overlay.h"
#include "engine/motion/particles.h"
#include "engine/motion/tween.h"
#include "engine/scene/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

using namespace overlay;

namespace {

constexpr int kRows = 20;
constexpr float kRowHeight = 60;

void AddFigures(SceneObject& canvas) {
    float x = -215;
    const auto figure = [&]() -> Image& {
        // Takes the current x and moves it on by 86 for the next call, so six calls fill -215 to
        // 215 evenly around the middle. Each call makes a new figure, so the changes below fall on
        // different ones.
        const Vec2 place(std::exchange(x, x + 86), 300);
        AddPicture(canvas, "cards/card_hero", place, Vec2(84));
        return AddPicture(canvas, "heroes/warrior", place, Vec2(76));
    };
    figure().Object().localScale.x = -1;
    figure().Object().rotation = 20;
    figure().color = {1, 0.5f, 0.5f, 0.7f};
    for (const Material material : {Material::Flash, Material::Gray, Material::Outline}) {
        figure().material = material;
    }
}

void AddList(SceneObject& canvas, Text& status) {
    SceneObject& view = AddPicture(canvas, "ui/panel_inset", {0, -290}, {480, 300}, 20).Object();
    view.Get<Image>().blocksPointer = true;
    view.clipsChildren = true;
    SceneObject& content = view.AddChild("Content");
    content.Anchor(kTop);
    content.pivot = kTop;
    // 20 rows of 60 make 1200 in a view 300 high, so about five rows show at a time and 900 is
    // left to scroll.
    content.size = {480, kRows * kRowHeight};
    view.Add<ScrollView>().content = content;
    for (int i = 1; i <= kRows; ++i) {
        // The middle of the row, measured down from the top of the content: -30 for row 1, -1170
        // for row 20.
        const Vec2 place(0, (0.5f - static_cast<float>(i)) * kRowHeight);
        Button& row = AddButton(content, fmt::format("Row{}", i), "ui/button_blue", place, {450, 54});
        row.Object().Anchor(kTop);
        AddLabel(*row.face, fmt::format("Row {0} · 第 {0} 行", i), 22, {0, 2}, {400, 40});
        // The number is copied because the loop variable is gone by the time of the click. The
        // status text is held by reference and must live as long as the row.
        row.onClick.Add([&status, i] { status.SetText(fmt::format("Chose {}", i)); });
    }
}

void AddDialog(SceneObject& canvas) {
    SceneObject& dialog = AddPicture(canvas, "ui/panel", {0, 60}, {490, 360}, 32).Object();
    dialog.name = "Dialog";
    AddLabel(dialog,
             "Sixteen cards lie on the island, and <color=#ffc94a>every step</color> turns another one over.",
             24, {0, 110}, {430, 96});
    AddLabel(dialog, "岛上有十六张卡牌，每走一步，就会翻开新的一张。“小心陷阱！”向导说。", 22, {0, 26},
             {430, 64});
    AddLabel(dialog, "Small print: illicit minimum, 1234567890. 最小的字：魔王城堡。", 13, {0, -34},
             {440, 24})
        .style.minFontSize = 0;

    SceneObject& coin = AddPicture(dialog, "items/coin", {-180, -110}, Vec2(72)).Object();
    auto& sparks = coin.AddChild("Sparks").Add<ParticleSystem>(ParticleStyle{.sprite = "effects/star",
                                                                             .burst = 24,
                                                                             .life = {0.6f, 1},
                                                                             .size = {12, 30},
                                                                             .speed = {60, 160},
                                                                             .spin = {-200, 200},
                                                                             .from = kGold,
                                                                             .playsWhenShown = false});
    Button& toss = AddButton(dialog, "Toss", "ui/button_gold", {0, -110}, {180, 64});
    AddLabel(*toss.face, "Toss", 28, {0, 3}, {150, 44});
    toss.onClick.Add([&coin, &sparks] {
        // Only x changes sign, so each toss takes the coin to the other side: from -180 to 180,
        // then back. A toss in mid-flight starts from where the coin is, so from -60 it heads for
        // 60.
        Tween::LocalMove(coin, {-coin.localPosition.x, coin.localPosition.y, 0}, 0.5f);
        sparks.Play();
    });
}

void BuildSampleScene(SceneObject& root) {
    root.AddChild("Camera").Add<Camera>();
    SceneObject& canvas = root.AddChild("Canvas");
    canvas.Add<CanvasScaler>(Vec2(540, 960));
    AddPicture(canvas, "scenery/run_shore", Vec2(0), {540, 1260});
    Text& status = AddLabel(canvas, "Sample 十六", 76, {0, 410}, {520, 110});
    AddFigures(canvas);
    AddList(canvas, status);
    // The parts fill separate bands of the canvas, which reaches from -480 to 480: the list -440
    // to -140, the dialog -120 to 240, the figures 258 to 342, the status 355 to 465. Enlarging
    // one can make it cover its neighbour.
    AddDialog(canvas);
}

}  // namespace

void InstallSampleScene(World& world) {
    world.AddScene({"sample", BuildSampleScene});
    world.LoadScene("sample");
}
