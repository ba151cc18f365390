/*
 * Rolls a pile's value when it appears and pays it out when the hero takes it. Both kinds share
 * the roll and the hero's bonus, and end by giving up their cell; they differ in where the money
 * goes.
 */
#include "board/cards/coin_cards.h"

#include "board/effects/coin_fly.h"
#include "board/game_manager.h"
#include "board/music_manager.h"
#include "creatures/hero/hero_card.h"
#include "engine/base/log.h"
#include "engine/ports/random.h"
#include "engine/ui/text.h"
#include "framework/language/tr.h"

namespace {

constexpr Tr kCoinsTaken{"获得金币{0}", "獲得金幣{0}", "Get coins {0}"};
constexpr Tr kGemsTaken{"获得宝石{0}", "獲得寶石{0}", "Get coins {0}"};

int RollCoins(const GameManager& game) {
    // On floor 45 the bounds are 3 and 5.
    if (game.IsEndless()) return Random::Int(game.floor / 20 + 1, game.floor / 10 + 1);
    const int tier = game.level / 5;
    // On level 12 the tier is 2, so the bounds are 3 and 5.
    return Random::Int(tier + 1, 2 * tier + 1);
}

}  // namespace

void CoinCards::Start() {
    GetCardMessage();
    coinNum = RollCoins(*GameManager::instance);
    coinText->SetText(Format("+{0}", coinNum));
}

void CoinCards::Test() {
    Log::Debug("success");
}

int CoinCards::Worth() const {
    // The bonus is read at payout and is not in the card's label: a pile marked +3 pays 5 when
    // moneyUp is 2.
    return coinNum + HeroCard::instance->moneyUp;
}

void CoinCards::CardEvent() {
    Cards::CardEvent();
    MusicManager::PlayEffectSound(MusicManager::a_GetCoin);
    const int coins = Worth();
    CoinFly::SendToRunPurse(coins, Position());
    GameManager::instance->LogMessage(kCoinsTaken.Format(coins));
    DestroyAndMove();
}

void CoinCards::RemoveCard() {
    RemoveFrom(GameManager::instance->coinCards);
}

void CoinCards99::CardEvent() {
    GameManager& game = *GameManager::instance;
    // The base event is not called, as it would send coins flying, so the lock is taken here.
    game.ismoving.Hold(InputLock::Turn);
    MusicManager::PlayEffectSound(MusicManager::a_GetCoin);
    const int gems = Worth();
    game.ModifMoneyLevel99(SaturatingAdd(game.moneyLevel99, gems));
    game.AddMoney(gems);
    MusicManager::PlayEffectSound(MusicManager::a_CoinToCoinPos);
    game.LogMessage(kGemsTaken.Format(gems));
    DestroyAndMove();
}
