/*
 * Makes the templates for whatever flies over the board and hands them to the objects that spawn
 * them. BuildFlyingThings puts the managers for numbers and weapons on the holder, and gives the
 * message, toast and coin templates to the run controller and the home screen. Each template holds
 * a build function that runs later, on a fresh root, so what it needs is captured by value. Things
 * tied to a run carry RunScoped, directly or through MakeRunEffect; the toast and the home
 * screen's coin do not.
 */
#include "content/effects/flying_things.h"

#include <algorithm>

#include "board/effects/arms_fly.h"
#include "board/effects/coin_fly.h"
#include "board/effects/floating_texts.h"
#include "board/effects/hp_log_manager.h"
#include "board/effects/run_scoped.h"
#include "board/game_manager.h"
#include "content/effects/looks.h"
#include "content/home_scene.h"
#include "content/kit/widgets.h"
#include "engine/motion/animator.h"
#include "screens/ui_manager.h"

namespace {

constexpr float kNumberOutline = 5.5f;  // a number spends half its life at a third of its size
// The widest that a message may get; a short one shrinks to its words.
constexpr Vec2 kMessageRoom{440, 44};
constexpr float kMessageMargin = 24;
constexpr float kMessageFadeIn = 0.15f;
constexpr Tr kNotEnoughCoins{"金币不足", "金幣不足", "Not enough coins"};

Template FloatingNumber(const char* name, Color color) {
    return {name, [color](SceneObject& root) {
                MakeRunEffect(root, layer::kNumbers);
                // Replaces the pixel scale that MakeRunEffect has just set, so it has to come
                // after that call.
                root.localScale = HpLog::kSmall;
                Text& number = kit::Label(root, {}, {}, {.size = 42, .color = color});
                number.outlineWidth = kNumberOutline;
                root.Add<HpLog>().hpText = number;
            }};
}

// A line of text on a capsule that lets presses through.
Text& Capsule(SceneObject& root, Vec2 at, Vec2 size) {
    Image& plate = kit::Plate(kit::PixelSpace(root), kit::Surface::Pill, {at, size});
    plate.blocksPointer = false;
    // The label is smaller than the plate, to keep the words off the rounded ends: a plate of 440
    // x 44 leaves 408 x 34 for text.
    return kit::Label(plate.Object(), {}, {.size = size - Vec2(32, 10)}, {.size = 21, .wraps = true});
}

void BuildMessage(SceneObject& root) {
    root.layer = layer::kMessages;
    root.Add<RunScoped>();
    // It hangs below its object, to come to rest between the floor line and the board.
    Text& text = Capsule(root, {0, -138}, kMessageRoom);
    root.Add<ShowMessage>().smText = text;

    // The capsule fades in as it drops past the floor line, and is no wider than its words.
    const auto appear = [&text](SceneObject& capsule, float time) {
        // The label is still empty when the template is built, so the width is measured in the
        // pose, once there are words. A text 200 wide gives 200 + 48 = 248; from 392 on, the
        // capsule stays at 440.
        capsule.size.x = std::min(text.Layout().size.x + 2 * kMessageMargin, kMessageRoom.x);
        capsule.opacity = time / kMessageFadeIn;
    };
    // The text's parent is the plate, so the animation changes the capsule alone and leaves the
    // root's size and opacity as they are. The pose refers to the text by reference, which holds
    // because the text is a child of the object being animated.
    text.Object().Parent()->Add<Animator>().AddState("Appear", {kMessageFadeIn, false, appear});
}

void BuildToast(SceneObject& root) {
    root.layer = layer::kToasts;
    // Parchment, to stand out from the dark panels that it rises over.
    Image& note = kit::Plate(kit::PixelSpace(root), kit::Surface::Parchment, {.size = {460, 84}});
    note.blocksPointer = false;
    const kit::TextLook look{.color = kit::kInk, .wraps = true, .outlined = false};
    // The toast gets its words here, whereas a message starts empty and is filled through smText.
    root.Add<NotEnoughMoney>().text = kit::Label(note.Object(), kNotEnoughCoins, {{0, 2}, {416, 56}}, look);
}

Template FlyingCoin(CoinFly::MoneyType type) {
    return {"CoinFly", [type](SceneObject& root) {
                root.layer = layer::kToasts;
                // Coins of a level go when the run is torn down. Coins of the other type belong to
                // the home screen, where there is no run to end them.
                if (type == CoinFly::MoneyType::Level) root.Add<RunScoped>();
                kit::Picture(kit::PixelSpace(root), "icons/coin", {.size = Vec2(34)});
                auto& coin = root.Add<CoinFly>();
                coin.moneyType = type;
                coin.RandomMoveCoordinates = RandomMoveCoordinates::XY;
                coin.RandomMoveRadius = 0.7f;
                coin.RandomMoveSpeed = 7;
                coin.RandomRange = 1;
                coin.MoveSpeed = 9;
                // The curve climbs slowly at first: halfway along it has reached 0.05 + 0.95 *
                // 0.25, about 0.29. It starts above 0, so it never yields a factor of nothing.
                coin.Acceleration = {{0, 0.05f}, {1, 1, Ease::InQuad}};
                coin.AcceleraionTime = 0.5f;
            }};
}

ArmsFlyManager::ByElement FlyingWeapons(const std::string& kind) {
    // `kind` may be captured by reference because this helper is used up before the function
    // returns. The template inside outlives the call, so it keeps a finished Sprite of its own,
    // such as "weapons/sword_poison".
    const auto flying = [&kind](const char* element) {
        return Template{"ArmsFly", [sprite = Sprite("weapons/" + kind + "_" + element)](SceneObject& root) {
                            root.layer = layer::kEffects;
                            root.Add<RunScoped>();
                            root.Add<ArmsFly>().speed = 3;
                            kit::Picture(kit::PixelSpace(root), sprite, {.size = Vec2(56)});
                        }};
    };
    // The elements are matched by position, so this order has to follow the order of the fields in
    // ByElement.
    return {flying("normal"), flying("poison"), flying("fire"), flying("ice")};
}

}  // namespace

void BuildFlyingThings(const HomeScene& scene, SceneObject& holder) {
    auto& numbers = holder.Add<HPLogManager>();
    numbers.logAddHp = FloatingNumber("HpGained", Color::Hex(0x9cf07e));
    numbers.logLostHp = FloatingNumber("HpLost", Color::Hex(0xff8f8a));

    auto& weapons = holder.Add<ArmsFlyManager>();
    weapons.swordFly = FlyingWeapons("sword");
    weapons.doubleheadSpearFly = FlyingWeapons("spear");
    weapons.hammerFly = FlyingWeapons("hammer");
    weapons.bowFly = FlyingWeapons("bow");
    weapons.wandFly = FlyingWeapons("wand");

    scene.game.showMessage = {"Message", BuildMessage};
    scene.game.notEnoughMoney = {"Toast", BuildToast};
    // The same coin in two versions: the run's is removed with the run, the home screen's is not.
    scene.game.coinFly = FlyingCoin(CoinFly::MoneyType::Level);
    scene.ui.coinFly = FlyingCoin(CoinFly::MoneyType::game);
}
