#include <array>
#include <cmath>

#include "board/game_manager.h"
#include "content/home/home.h"
#include "content/home_scene.h"
#include "content/kit/idle_motion.h"
#include "content/kit/live.h"
#include "content/kit/widgets.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/upcoming_picture.h"
#include "screens/map/level_button.h"
#include "screens/map/map.h"
#include "screens/ui_manager.h"

namespace {

// These follow the painted map, whose road has a clearing for each stage.
constexpr int kTileCount = 10;
constexpr Vec2 kTileSize{540, 900};
constexpr float kFirstStageHeight = 630;
constexpr float kStagePitch = 198.5f;
constexpr float kRoadSwing = 140;
constexpr float kRoadTurnPerStage = 0.9f;  // radians

constexpr Vec2 kButtonSize{112, 128};  // with the name plate
constexpr Vec2 kMedallionSize{104, 104};
constexpr Vec2 kBossMedallionSize{136, 136};

constexpr std::array kBossPictures{
    "bosses/crab",          "bosses/slime_king",  "bosses/poisonous_spider",
    "bosses/blue_skeleton", "bosses/grim_reaper", "bosses/heavily_armored_knight",
    "bosses/skeleton_king", "bosses/mutant_king", "bosses/exploding_dragon",
    "bosses/demon_king"};

// The map's local height when it stands at this height in the world.
constexpr float MapHeightAt(float worldY) {
    return (worldY - kit::kCameraPosition.y) * kit::kPixelsPerUnit;
}

// Measured from the map's own position: at its highest, stage 1 is level with the camera.
constexpr float kMapBottom = -MapHeightAt(Map::kHighest) - kFirstStageHeight;

Vec2 StagePoint(int stage) {
    const auto number = static_cast<float>(stage);
    return {std::round(kRoadSwing * std::sin(kRoadTurnPerStage * number)),
            kMapBottom + std::round(kFirstStageHeight + kStagePitch * (number - 1))};
}

// 1 or -1: the way from a stage to the middle of the map.
float Inwards(int stage) {
    return StagePoint(stage).x > 0 ? -1 : 1;
}

SceneObject& BuildIsland(SceneObject& screen) {
    SceneObject& view = kit::Screen(screen, "MapView");
    kit::Shade(view).color = kit::kInk;
    SceneObject& map = kit::Group(view, "map", {.at = {0, MapHeightAt(Map::kHighest)}});
    map.Add<Map>();
    for (int tile = 0; tile < kTileCount; ++tile) {
        const float y = kMapBottom + kTileSize.y * (static_cast<float>(tile) + 0.5f);
        Image& picture = kit::Picture(map, fmt::format("map/island_{}", tile), {{0, y}, kTileSize});
        picture.Object().Add<UpcomingPicture>(picture.sprite);
    }
    auto& scroll = view.Add<ScrollView>();
    scroll.content = map;
    scroll.limits = {MapHeightAt(Map::kLowest), MapHeightAt(Map::kHighest)};
    return map;
}

// A medallion shows the stage's state by its colour and by a sign, which makes way for a boss's portrait.
SceneObject& BuildMedallion(SceneObject& face, int stage, Sprite medallion, Sprite sign) {
    const bool hasBoss = stage % GameManager::kStagesPerBoss == 0;
    SceneObject& look =
        kit::Hidden(kit::Picture(face, medallion, {.size = hasBoss ? kBossMedallionSize : kMedallionSize}))
            .Object();
    if (hasBoss) {
        kit::Picture(look, "ui/stage_boss", {.size = kBossMedallionSize});
        kit::Picture(look, kBossPictures.at(stage / GameManager::kStagesPerBoss - 1), {{0, 8}, Vec2(76)});
        kit::Picture(look, sign, {{-Inwards(stage) * 54, -16}, Vec2(38)});
    } else {
        kit::Picture(look, sign, {{0, 6}, Vec2(46)});
    }
    return look;
}

void BuildLooks(LevelButton& stage, SceneObject& face) {
    stage.notUnlocked = BuildMedallion(face, stage.level, "ui/stage_locked", "icons/lock");
    stage.unlocked = BuildMedallion(face, stage.level, "ui/stage_open", "icons/swords");
    stage.clear = BuildMedallion(face, stage.level, "ui/stage_cleared", "icons/star");

    SceneObject& plate = kit::Plate(face, kit::Surface::Pill, {{0, -46}, {104, 36}}).Object();
    stage.levelText = kit::Label(plate, "", {.size = {88, 30}}, {.size = 23});

    // How far the best lost run got; there is nothing to show before one.
    stage.levelSlider = kit::Bar(*stage.unlocked, {{0, -71}, {84, 20}});
    kit::ShowWhile(stage.levelSlider->Object(), [bar = stage.levelSlider] { return bar->Value() > 0; });
}

// The bubble tells it from the barrels and crates of the scenery.
SceneObject& BuildChest(LevelButton& stage) {
    const float side = Inwards(stage.level);
    Button& chest = kit::BareButton(stage.Object(), "Chest", {{side * 112, 0}, Vec2(84)});
    kit::Picture(*chest.face, "ui/bubble", {.size = {112, 88}}).Object().localScale.x = side;
    kit::Bob(kit::Picture(*chest.face, "items/chest", {{0, 1}, Vec2(66)}).Object(), 0.06f, 0.9f);
    kit::Picture(*chest.face, "icons/alert", {{side * 32, 32}, Vec2(30)});
    chest.onClick.Add(Bind(stage, &LevelButton::GetReward));
    return kit::Hidden(chest.Object());
}

LevelButton& BuildStage(SceneObject& map, int number) {
    Button& button = kit::BareButton(map, fmt::format("Stage{}", number), {StagePoint(number), kButtonSize});
    auto& stage = button.Object().Add<LevelButton>();
    stage.level = number;
    BuildLooks(stage, *button.face);
    stage.box = BuildChest(stage);
    button.onClick.Add(Bind(stage, &LevelButton::ChooseLevel));
    return stage;
}

SceneObject& BuildMarker(SceneObject& map) {
    SceneObject& marker = kit::Group(map, "chooseSign", {.at = StagePoint(1)});
    kit::Bob(kit::Picture(marker, "ui/marker", {{0, 82}, Vec2(64)}).Object(), 0.14f, 0.9f);
    return marker;
}

}  // namespace

// The stages start from the first to the last, and each open one chooses itself: so the map opens on the
// last that is unlocked.
void BuildStageMap(const HomeScene& scene) {
    SceneObject& map = BuildIsland(scene.mainUI);
    auto& manager = map.Add<LevelManager>();
    for (int number = 1; number <= GameManager::kLastLevel; ++number) {
        LevelButton& stage = BuildStage(map, number);
        scene.ui.levelButton.emplace_back(stage);
        manager.levelButton.emplace_back(stage.Object());
    }
    scene.ui.map = map;
    scene.ui.chooseSign = BuildMarker(map);
}
