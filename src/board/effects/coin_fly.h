// A coin that wobbles its way to the purse icon and is credited when it lands.
#pragma once

#include "engine/base/geometry.h"
#include "engine/motion/curve.h"
#include "engine/scene/component.h"

// The tag of the purse icon that coins fly to.
constexpr const char* kCoinPosTag = "CoinPos";

enum class RandomMoveCoordinates { None, XY, XZ, YZ, XYZ };

class CoinFly : public Component {
public:
    enum class MoneyType {
        Level,  // one coin for the run's purse
        game,   // kKeptCoinWorth for the purse kept between runs
    };

    static constexpr int kKeptCoinWorth = 10;

    float RandomMoveRadius = 0;
    float RandomMoveSpeed = 0;
    float RandomRange = 0;
    float ReduceDistance = 1;  // nearer than this the wobble fades
    ::RandomMoveCoordinates RandomMoveCoordinates = ::RandomMoveCoordinates::None;
    Curve Acceleration;
    float AcceleraionTime = 1;
    bool IsLookAt = false;
    float MoveSpeed = 0;
    Ref<SceneObject> tTarget;
    Vec3 targetPos{0};  // where it flies when there is no purse icon
    MoneyType moneyType = MoneyType::Level;

    // Sets off that many coins for the run's purse.
    static void SendToRunPurse(int coins, Vec3 from);

    void InitializeDefault();
    void InitRandomVariables();
    Vec3 GetTarPos() const;
    void UpdateSmootRandomhPos();

protected:
    void Start() override;
    void OnQuit() override;

private:
    void Update() override;
    void Fly(Vec3 target);
    void Credit();

    Vec3 smootRandomPos{0};
    Vec3 oldSmootRandomPos{0};
    float deltaSpeed = 0;
    float startTime = 0;
    float liveTime = 0;
    float randomSpeed = 0;
    float randomRadiusX = 0;
    float randomRadiusY = 0;
    float randomDirection1 = 0;
    float randomDirection2 = 0;
    float randomDirection3 = 0;
};
