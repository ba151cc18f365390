/*
 * The manager makes a number just above the card, and the number then animates and destroys
 * itself.
 */
#include "board/effects/hp_log_manager.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace {

constexpr Vec3 kRise{0, 0.2f, 0};

void ShowNumber(const Template& number, const SceneObject& card, const char* sign, int hp) {
    // The sign is put in front of hp, so a loss of 3 is passed as 3, not -3.
    Instantiate(number, card.Position() + kRise).Get<HpLog>().hpText->SetText(sign + std::to_string(hp));
}

}  // namespace

void HPLogManager::Log_AddHP(const SceneObject& card, int hp) const {
    ShowNumber(logAddHp, card, "+", hp);
}

void HPLogManager::Log_LostHP(const SceneObject& card, int hp) const {
    ShowNumber(logLostHp, card, "-", hp);
}

Sequence HpLog::Float() {
    Tween::Scale(Object(), kLarge, 0.1f);
    co_await Seconds(0.2f);
    Tween::Scale(Object(), kSmall, 0.1f);
    // Ends 0.4 above the card's position, with depth set to zero.
    Tween::Move(Object(), Vec3(Vec2(Object().Position() + kRise), 0), 0.3f);
    co_await Seconds(0.3f);
    Object().Destroy();
}
