/*
 * Draws a weapon in two stages. InsArms turns the stage's shares into rising thresholds and
 * compares one draw with them to find the kind; DrawElement then chooses the plain weapon or an
 * element. The endless level skips both and picks from all families.
 */
#include "board/arms_manager.h"

#include "board/game_manager.h"
#include "engine/ports/random.h"

Template ArmsManager::InsArms(int level) {
    if (level == GameManager::kEndlessLevel) return DrawAnyWeapon();

    SetThresholds(level);
    const auto draw = static_cast<float>(Random::Int(0, 100));
    if (draw <= newSwordRate) return InsSword(level);
    if (draw < newDoubleheadSpearRate) return InsDoubleheadSpear(level);
    if (draw < newHammerRate) return InsHammer(level);
    if (draw < newBowRate) return InsBow(level);
    return InsWand(level);
}

// Each kind's share at stage 1 lies on top of the threshold before it.
void ArmsManager::SetThresholds(int level) {
    // Stage 1 gives 70, 85, 95, 99 and 100; stage 11 gives 47, 65, 79, 90 and 100. The default
    // changes cancel out, so the last stays at 100.
    const auto stagesDone = static_cast<float>(level - 1);
    newSwordRate = swordRate - swordRateChange * stagesDone;
    newDoubleheadSpearRate = newSwordRate + 15 + doubleheadSpearChange * stagesDone;
    newHammerRate = newDoubleheadSpearRate + 10 + hammerRateChange * stagesDone;
    newBowRate = newHammerRate + 4 + bowRateChange * stagesDone;
    newWandRate = newBowRate + 1 + wandRateChange * stagesDone;
}

Template ArmsManager::DrawElement(const Family& family, int level) {
    // 80 percent at stage 1, 60 at stage 11, and no plain weapons from stage 41 on.
    const int plainPercent = noPropertyRate - 2 * (level - 1);
    return Random::Int(1, 100) <= plainPercent ? family[0] : family[Random::Int(1, 3)];
}

Template ArmsManager::DrawAnyWeapon() const {
    const std::array families{&sword, &bow, &wand, &doubleheadSpear, &hammer};
    return Random::Pick(*Random::Pick(families));
}
