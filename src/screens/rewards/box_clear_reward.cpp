/*
 * Hands a fixed sum to the reward popup on a press, then destroys its own object.
 */
#include "screens/rewards/box_clear_reward.h"

#include "screens/rewards/get_money_in_main_ui.h"

namespace {

constexpr int kCoins = 200;

}  // namespace

void Box_ClearReward::OnPress(const PointerEvent&) {
    GetMoneyInMainUI::instance->GetMoney(kCoins);
    Object().Destroy();
}
