// Where a run is played: the five regions, the tray that the cards lie in, and the swipes over it.
#include <array>

#include "board/cards/cards.h"
#include "board/game_manager.h"
#include "board/regions.h"
#include "content/kit/idle_motion.h"
#include "content/kit/live.h"
#include "content/kit/widgets.h"
#include "content/run/run.h"
#include "engine/input/swipe_gesture.h"

namespace {

constexpr float kTraySize = 492;
constexpr float kWellSize = 104;
constexpr kit::Place kFollowSign{{0, -6}, Vec2(28)};  // clear of the numbers of the card above

// The camera's own position maps to (0, 0), so the result is an offset from the middle of the
// screen.
Vec2 OnScreen(Vec2 world) {
    return (world - Vec2(kit::kCameraPosition)) * kit::kPixelsPerUnit;
}

// The list is in region order and needs one name for each region up to kLastRegion; at() throws
// for an index beyond it.
Sprite RegionScenery(int region) {
    constexpr std::array<const char*, kLastRegion + 1> kSceneries{"scenery/run_shore", "scenery/run_forest",
                                                                  "scenery/run_swamp", "scenery/run_walls",
                                                                  "scenery/run_castle"};
    return kSceneries.at(region);
}

// The endless mode draws its region only as it begins.
bool MayPlayIn(int region) {
    // The tutorial is tested first, so its level never reaches RegionOfStage. In the endless mode
    // the answer is true for whichever region is asked about.
    const GameManager& game = *GameManager::instance;
    if (game.level == GameManager::kTutorialLevel) return region == kTutorialRegion;
    return game.IsEndless() || region == RegionOfStage(game.level);
}

// The template is named after its scenery. The sprite is captured by value because the function
// runs after this call has returned.
Template RegionMap(int region) {
    const Sprite scenery = RegionScenery(region);
    return {std::string(scenery.Name()), [scenery](SceneObject& root) {
                kit::Backdrop(kit::Canvas(root, layer::kBackdrop), scenery).blocksPointer = false;
            }};
}

// The wells show where cards belong while the board is bare between floors.
void BuildTray(SceneObject& parent) {
    SceneObject& tray = kit::Screen(parent, "Tray", layer::kTray);
    kit::Plate(tray, kit::Surface::Tray, {{0, BoardLift()}, Vec2(kTraySize)});
    for (const Cell cell : kAllCells) {
        // The wells take their positions from the same grid function as the cards, converted to
        // pixels, so both move together if the grid changes.
        const kit::Place well{OnScreen(Cards::GridToWorld(cell)), Vec2(kWellSize)};
        kit::Picture(tray, "cards/card_path", well).color = kit::kInk.WithAlpha(0.45f);
    }
}

SceneObject& BuildFollowSign(SceneObject& parent) {
    SceneObject& sign = kit::Hidden(parent.AddChild("followEnemySign"));
    sign.layer = layer::kMarkers;
    kit::Bob(kit::Picture(kit::PixelSpace(sign), "signs/follow", kFollowSign).Object(), 0.14f);
    return sign;
}

// The gesture sits on the game manager's own object. Each direction goes straight to its method,
// and the start of a swipe is reported separately through SetSliding.
void BindSwipes(GameManager& game) {
    auto& swipe = game.Object().Add<SwipeGesture>();
    swipe.onBegin.Add(Bind(game, &GameManager::SetSliding));
    swipe.onUp.Add(Bind(game, &GameManager::SwipeUp));
    swipe.onDown.Add(Bind(game, &GameManager::SwipeDown));
    swipe.onLeft.Add(Bind(game, &GameManager::SwipeLeft));
    swipe.onRight.Add(Bind(game, &GameManager::SwipeRight));
}

}  // namespace

// Averages two opposite corner cells and converts the result, so it follows the grid and the
// camera. If the corners lay at 40 and 240 pixels, the lift would be 140. The tray and the banners
// are placed by it.
float BoardLift() {
    return OnScreen((Cards::GridToWorld(1, 1) + Cards::GridToWorld(kBoardSize, kBoardSize)) / 2.f).y;
}

// One backdrop is made for each region, and its condition decides whether it shows. A stage or the
// tutorial matches a single region; the endless mode matches them all, because its region is not
// yet known.
void AnnounceRegion(SceneObject& cover) {
    for (int region = 0; region <= kLastRegion; ++region) {
        kit::ShowWhile(kit::UpcomingBackdrop(cover, RegionScenery(region)),
                       [region] { return MayPlayIn(region); });
    }
}

void BuildBoardPlace(const HomeScene& scene) {
    GameManager& game = scene.game;
    // Maps are appended in region order, so in a list that starts empty a map's index is its
    // region number.
    for (int region = 0; region <= kLastRegion; ++region) {
        game.maps.push_back(RegionMap(region));
    }

    SceneObject& board = scene.root.AddChild("Board");
    game.mapPrefabs = board.AddChild("mapPrefabs");
    game.otherPrefabs = board.AddChild("otherPrefabs");
    game.cavePrefabs = board.AddChild("cavePrefabs");
    game.outCavePrefabs = board.AddChild("outCavePrefabs");
    game.heroPrefabs = board.AddChild("heroPrefabs");
    game.followEnemySign = BuildFollowSign(board);

    BuildTray(scene.gamingUI);
    BindSwipes(game);
}
