#include "screens/run/skill_manager.h"

#include "board/game_manager.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"
#include "screens/ui_manager.h"

namespace {

void Explain(int skill) {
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
    start = {};
    time = 0;
}

void SkillManager::Update() {
    for (int skill = 0; skill < kSkillCount; ++skill) {
        if (!start[skill]) continue;
        time += Time::Delta();
        if (time < timeLimit) continue;
        EndPress();
        if (GameManager::instance->IsRunUnderWay()) Explain(skill);
    }
}
