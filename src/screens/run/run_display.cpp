/*
 * Works out the visibility of the pause button, the skill lock and the two ready signs anew in
 * each LateUpdate, so other code need not report changes.
 */
#include "screens/run/run_display.h"

#include "board/game_manager.h"
#include "creatures/hero/hero_card.h"
#include "creatures/hero/hero_manager.h"

namespace {

bool HasFourthSkill(GameManager::Hero hero) {
    // In the order of GameManager::Hero.
    const std::array managers{WaHManager::instance, AsHManager::instance, FiHManager::instance,
                              PhHManager::instance, FaHManager::instance};
    // The enum value is the index, so a new hero needs an entry at the matching place; a value
    // past the end throws.
    return managers.at(static_cast<std::size_t>(hero))->skill4State != 0;
}

}  // namespace

void RunDisplay::LateUpdate() {
    const GameManager& game = *GameManager::instance;
    pauseButton->SetActive(game.IsRunUnderWay() && !game.isInTutorial &&
                           !game.ismoving.IsHeldBy(InputLock::Start));
    fourthSkillLock->SetActive(!HasFourthSkill(game.hero));

    const HeroCard* hero = HeroCard::instance.Get();
    // The hero is looked at only while a run is under way, so the card may be missing outside a
    // run but must exist during one.
    const bool canCast = game.IsRunUnderWay() && !hero->isSealing;
    // A skill is ready when its counter equals the set value exactly.
    game.skillReady->SetActive(canCast && hero->skillCD == hero->skillCD_Set);
    game.secondSkillReady->SetActive(canCast && hero->secondSkillCD == hero->skill2CD_Set);
}
