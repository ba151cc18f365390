/*
 * Shows the gems of an endless run on a panel that rises into place, and leaves the run when it is
 * closed. InitMessage has to be called for each showing, since it resets the position, reads
 * moneyInLevel and starts the movement.
 */
#include "screens/results/level99_gameover.h"

#include "board/game_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/language/tr.h"
#include "screens/ui_manager.h"

namespace {

constexpr Tr kMessage{"游戏结束,本次共获得宝石{0}。", "遊戲結束,本次共獲得寶石{0}。",
                      "Game over, we will get {0} gem this time。"};

constexpr Vec3 kEntryPosition{0, -0.7f, 0};
constexpr float kRestingHeight = 0.7f;
constexpr float kRiseSeconds = 0.2f;
constexpr float kSettleSeconds = 0.7f;

}  // namespace

void Level99_Gameover::Start() {
    closeButton->onClick.Add(Bind(*this, &Level99_Gameover::Close));
}

void Level99_Gameover::InitMessage() {
    Object().SetPosition(kEntryPosition);
    messageText->SetText(kMessage.Format(GameManager::instance->moneyInLevel));
    StartSequence(MoveText());
}

Sequence Level99_Gameover::MoveText() {
    // Only the height changes; x and z keep the values they have after the panel is placed.
    const Vec3 from = Object().localPosition;
    Tween::LocalMove(Object(), {from.x, kRestingHeight, from.z}, kRiseSeconds);
    // The tween runs on its own for 0.2 seconds, while the sequence lasts 0.7.
    co_await Seconds(kSettleSeconds);
}

void Level99_Gameover::Close() {
    UIManager::instance->ExitGame();
    Object().Hide();
}
