#include <array>
#include <cmath>

#include "board/game_manager.h"
#include "content/home/home.h"
#include "content/home_scene.h"
#include "content/kit/idle_motion.h"
#include "content/kit/widgets.h"
#include "engine/ui/scroll_view.h"
#include "screens/map/level_button.h"
#include "screens/map/map.h"
#include "screens/rewards/box_clear_reward.h"
#include "screens/ui_manager.h"

namespace {

// These follow the painted map, whose road has a clearing for each stage.
constexpr int kTileCount = 10;
constexpr Vec2 kTileSize{540, 900};
constexpr float kFirstStageHeight = 630;
constexpr float kStagePitch = 198.5f;
constexpr float kRoadSwing = 140;
constexpr float kRoadTurnPerStage = 0.9f;  // radians

constexpr Vec2 kButtonSize{84, 84};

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
        kit::Picture(map, fmt::format("map/island_{}", tile), {{0, y}, kTileSize});
    }
    auto& scroll = view.Add<ScrollView>();
    scroll.content = map;
    scroll.limits = {MapHeightAt(Map::kLowest), MapHeightAt(Map::kHighest)};
    return map;
}

void BuildBossCrest(SceneObject& face, int stage) {
    kit::Picture(face, "ui/stage_boss", {.size = Vec2(128)});
    const char* boss = kBossPictures.at(stage / LevelButton::kStagesPerBoss - 1);
    kit::Bob(kit::Picture(face, boss, {{-Inwards(stage) * 88, 14}, Vec2(84)}).Object(), 0.04f, 1.6f);
}

void BuildLooks(LevelButton& stage, SceneObject& face) {
    const auto look = [&face](Sprite sprite) -> SceneObject& {
        return kit::Hidden(kit::Picture(face, sprite, {.size = kButtonSize})).Object();
    };
    stage.notUnlocked = look("ui/stage_locked");
    stage.unlocked = look("ui/stage_open");
    stage.clear = look("ui/stage_cleared");
    stage.levelText = kit::Label(face, "", {{0, 4}, {62, 28}}, {.size = 20});

    constexpr kit::Place kBadge{{0, -36}, Vec2(32)};
    kit::Picture(*stage.notUnlocked, "icons/lock", kBadge);
    kit::Picture(*stage.clear, "icons/star", kBadge);
    stage.levelSlider = kit::Bar(*stage.unlocked, {{0, -48}, {76, 20}});
}

SceneObject& BuildChest(LevelButton& stage) {
    Button& chest = kit::BareButton(stage.Object(), "Chest", {{Inwards(stage.level) * 92, 4}, Vec2(72)});
    kit::Glow(kit::Picture(*chest.face, "ui/rays", {.size = Vec2(128)}).Object());
    kit::Bob(kit::Picture(*chest.face, "items/chest", {.size = Vec2(72)}).Object(), 0.08f, 0.7f);
    kit::Picture(*chest.face, "icons/alert", {{28, 28}, Vec2(30)});
    chest.onClick.Add(Bind(stage, &LevelButton::GetReward));
    return kit::Hidden(chest.Object());
}

LevelButton& BuildStage(SceneObject& map, int number) {
    Button& button = kit::BareButton(map, fmt::format("Stage{}", number), {StagePoint(number), kButtonSize});
    auto& stage = button.Object().Add<LevelButton>();
    stage.level = number;
    if (number % LevelButton::kStagesPerBoss == 0) BuildBossCrest(*button.face, number);
    BuildLooks(stage, *button.face);
    stage.box = BuildChest(stage);
    button.onClick.Add(Bind(stage, &LevelButton::ChooseLevel));
    return stage;
}

SceneObject& BuildMarker(SceneObject& map) {
    SceneObject& marker = kit::Group(map, "chooseSign", {.at = StagePoint(1)});
    kit::Bob(kit::Picture(marker, "ui/marker", {{0, 62}, Vec2(64)}).Object(), 0.14f, 0.9f);
    return marker;
}

// It comes back at every start, so only a player who has cleared the last stage finds it.
void BuildVictorsGift(const LevelButton& lastStage) {
    Image& gift =
        kit::Picture(*lastStage.clear, "icons/gift", {{Inwards(lastStage.level) * 172, 0}, Vec2(64)});
    gift.blocksPointer = true;
    gift.Object().Add<Box_ClearReward>();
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
    BuildVictorsGift(*scene.ui.levelButton.back());
    scene.ui.map = map;
    scene.ui.chooseSign = BuildMarker(map);
}
