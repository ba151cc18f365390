/*
 * Asks about the saved floor each time the panel is enabled, and turns either button into a flag
 * for the GameManager. Answering only stores the choice and hides the panel; it does not start a
 * run.
 */
#include "screens/results/level99_jump.h"

#include "board/game_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/language/tr.h"

namespace {

constexpr Tr kQuestion{
    "是否要从当前无尽模式保存的最高楼层({0}层)开始游戏",
    "是否要從當前無盡模式保存的最高限額（{0}層）開始遊戲",
    "Whether to start the game from the highest floor({0}floor) saved in the current endless mode"};

}  // namespace

void Level99Jump::OnEnable() {
    messageText->SetText(kQuestion.Format(GameManager::instance->Checkpoint()));
    // Added at every showing and removed in OnDisable, or a second showing would answer twice to
    // one click.
    comfirmButton->onClick.Add(Bind(*this, &Level99Jump::Answer, true));
    cancelButton->onClick.Add(Bind(*this, &Level99Jump::Answer, false));
}

void Level99Jump::OnDisable() {
    // Removes all listeners of the button, including any added elsewhere.
    comfirmButton->onClick.Clear();
    cancelButton->onClick.Clear();
}

void Level99Jump::Answer(bool resume) {
    GameManager::instance->loadLevel99 = resume;
    Object().Hide();
}
