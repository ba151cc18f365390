/*
 * Tells a tap from a long press. A press sets one start flag, and Update adds up the time while it
 * is set; at timeLimit the press ends and the skill is explained. A click ends the press too, and
 * for the first two skills asks the GameManager to use the skill.
 */
#include "screens/run/skill_manager.h"

#include <algorithm>
#include <array>

#include "board/game_manager.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"
#include "screens/ui_manager.h"

namespace {

// Takes the skill's index from 0, in the order of the start flags.
void Explain(std::size_t skill) {
    const GameManager& game = *GameManager::instance;
    const std::array names{game.skill1NameText, game.skill2NameText, game.skill3NameText,
                           game.skill4NameText};
    const std::array messages{game.skill1Message, game.skill2Message, game.skill3Message, game.skill4Message};
    UIManager::instance->ShowCardMessage(names[skill]->GetText(), messages[skill]);
}

}  // namespace

void SkillManager::UseSkill1() {
    EndPress();
    if (!GameManager::instance->isSliding) GameManager::instance->UseSkill();
}

void SkillManager::UseSkill2() {
    EndPress();
    if (!GameManager::instance->isSliding) GameManager::instance->UseSecondSkill();
}

void SkillManager::EndPress() {
    start1 = start2 = start3 = start4 = false;
    // Reset with the flags, so the next press counts from zero.
    time = 0;
}

void SkillManager::Update() {
    const std::array held{start1, start2, start3, start4};
    // If several buttons are held, the first in order is explained.
    const auto button = std::ranges::find(held, true);
    if (button == held.end()) return;
    time += Time::Delta();
    if (time < timeLimit) return;
    // Ends the press before the panel opens, so that one press explains once.
    EndPress();
    if (GameManager::instance->IsRunUnderWay()) Explain(button - held.begin());
}
