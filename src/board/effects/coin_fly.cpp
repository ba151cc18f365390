/*
 * Each coin heads for the purse icon with a random wobble laid over its straight path. Start finds
 * the icon and draws the coin's random figures; every Update then ages the coin, moves it and
 * checks whether it has landed or outlived its time. Credit pays the purse chosen by moneyType and
 * destroys the coin, so a coin pays once.
 */
#include "board/effects/coin_fly.h"

#include <algorithm>
#include <cmath>

#include "board/game_manager.h"
#include "board/music_manager.h"
#include "engine/base/guarded_int.h"
#include "engine/ports/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace {

constexpr float kLandingDistance = 0.3f;
// A coin that cannot reach the purse is credited all the same, in its 126th step.
constexpr float kLifePerStep = 0.02f;
constexpr float kLongestLife = 2.5f;

// From next to nothing up to `largest`.
float Spread(float largest) {
    // A largest of 2 gives 0.001 to 2.
    return Random::Float(largest / 20, largest * 100) / 100;
}

float RandomSign() {
    return Random::Int(0, 1) == 0 ? -1 : 1;
}

}  // namespace

// One object is made per coin, and a count of zero or less makes none.
void CoinFly::SendToRunPurse(int coins, Vec3 from) {
    for (int i = 0; i < coins; ++i) {
        Instantiate(GameManager::instance->coinFly, from);
    }
}

void CoinFly::Start() {
    tTarget = FindWithTag(kCoinPosTag);
    liveTime = 0;
    InitializeDefault();
}

void CoinFly::InitializeDefault() {
    smootRandomPos = oldSmootRandomPos = Vec3(0);
    if (IsLookAt) {
        const Vec3 way = GetTarPos() - Object().Position();
        Object().rotation = ToDegrees(std::atan2(way.y, way.x));
    }
    InitRandomVariables();
}

void CoinFly::InitRandomVariables() {
    // With RandomMoveSpeed 2 and RandomRange 1 this lies between -0.998 and 1.002.
    deltaSpeed = RandomMoveSpeed * Random::Float(1, RandomRange * 1000 + 1) / 1000 - 1;
    startTime = Time::Now();
    randomRadiusX = Spread(RandomMoveRadius);
    randomRadiusY = Spread(RandomMoveRadius);
    randomSpeed = Spread(RandomMoveSpeed);
    randomDirection1 = RandomSign();
    randomDirection2 = RandomSign();
    randomDirection3 = RandomSign();
}

// Asked anew on each update, so the coin follows an icon that moves.
Vec3 CoinFly::GetTarPos() const {
    return tTarget ? tTarget->Position() : targetPos;
}

// Computes the whole offset for the present moment, not a step. At time zero both sines are zero,
// so the coin sets off without a jump.
void CoinFly::UpdateSmootRandomhPos() {
    const float t = Time::Now() - startTime;
    const float swing = std::sin(t * deltaSpeed) + t * randomSpeed + t * randomDirection1 * kPi / 2;
    const float x = randomRadiusX * std::sin(t * randomSpeed) * randomDirection2;
    const float y = randomRadiusY * std::sin(swing) * randomDirection3;
    switch (RandomMoveCoordinates) {
        case ::RandomMoveCoordinates::None:
            break;
        case ::RandomMoveCoordinates::XY:
            smootRandomPos = {x, y, 0};
            break;
        case ::RandomMoveCoordinates::XZ:
            smootRandomPos = {x, 0, y};
            break;
        case ::RandomMoveCoordinates::YZ:
            smootRandomPos = {0, x, y};
            break;
        case ::RandomMoveCoordinates::XYZ:
            smootRandomPos = {x, y, (x + y) / 2 * randomDirection1};
            break;
    }
}

void CoinFly::Update() {
    liveTime += kLifePerStep;
    const Vec3 target = GetTarPos();
    Fly(target);
    Object().rotation = 0;

    const Vec3 gap = Object().Position() - target;
    // Each axis is tested by itself and depth is ignored, so the landing zone is a square around
    // the target.
    const bool landed = std::abs(gap.x) < kLandingDistance && std::abs(gap.y) < kLandingDistance;
    if (!landed && liveTime < kLongestLife) return;
    Credit();
    MusicManager::PlayEffectSound(MusicManager::a_CoinToCoinPos);
}

void CoinFly::Fly(Vec3 target) {
    const Vec3 position = Object().Position();
    UpdateSmootRandomhPos();
    // The position already contains the previous offset, so only the change is added: from 0.3 to
    // 0.5 adds 0.2.
    const Vec3 wobble = smootRandomPos - std::exchange(oldSmootRandomPos, smootRandomPos);
    // At distance 1 with ReduceDistance 4, a quarter of the wobble is left. ReduceDistance must
    // not be zero.
    const float calm = std::min(glm::distance(position, target) / ReduceDistance, 1.f);
    // Without a curve the pace stays at 1; with one, AcceleraionTime is a divisor and must not be
    // zero.
    const float pace =
        Acceleration.IsEmpty() ? 1 : Acceleration.Evaluate((Time::Now() - startTime) / AcceleraionTime);
    Object().SetPosition(MoveTowards(position, target, pace * MoveSpeed * Time::Delta()) + calm * wobble);
}

void CoinFly::Credit() {
    GameManager& game = *GameManager::instance;
    if (moneyType == MoneyType::Level) {
        game.AddMoney(1);
    } else {
        game.AddMoneyInGame(kKeptCoinWorth);
    }
    Object().Destroy();
}

// A reward that is still in the air belongs to the player already.
void CoinFly::OnQuit() {
    // A coin that has been credited is already doomed, and skipping it here prevents a second
    // payment.
    if (moneyType == MoneyType::game && !Object().IsDoomed()) Credit();
}
