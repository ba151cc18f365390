/*
 * Opens the chest where it stands: it is claimed, its content is rolled, and after a short pause
 * the content takes its cell and the turn goes on. The hero is not moved here.
 */
#include "board/cards/box_cards.h"

#include "board/game_manager.h"
#include "board/music_manager.h"
#include "engine/ports/random.h"
#include "progression/achievement_manager.h"

void BoxCards::CardEvent() {
    // The claim comes first, so a second tap or a hit during the pause is refused and the chest
    // pays out once.
    if (!BeginLeaving()) return;
    Cards::CardEvent();
    StartSequence(OpenBoxAnim());
}

void BoxCards::RemoveCard() {
    RemoveFrom(GameManager::instance->boxCards);
}

Sequence BoxCards::OpenBoxAnim() {
    // The number is a position in Content: 0 is a weapon, 3 is coins. A new kind needs a wider
    // range here.
    const auto content = static_cast<Content>(Random::Int(0, 3));
    role->Hide();
    AchievementManager::instance->AddOpenBoxCount(1);
    MusicManager::PlayEffectSound(MusicManager::a_OpenBox);
    ShowDisappearEffect();
    co_await Seconds(disappearTime);

    Reveal(content);
    // Gone before the world's turn, so that a blast on this cell meets what was inside.
    RemoveCard();
    GameManager::instance->UpdateAfter();
}

void BoxCards::Reveal(Content content) const {
    GameManager& game = *GameManager::instance;
    switch (content) {
        case Content::Weapon:
            game.InsArmsCards(Position(), game.otherPrefabs);
            break;
        case Content::Potion:
            ToBlood();
            break;
        case Content::Monster:
            game.SpawnEnemy(boxEnemy, Position());
            AchievementManager::instance->AddBoxToEnemyCount(1);
            break;
        case Content::Coins:
            ToCoin();
            break;
    }
}
