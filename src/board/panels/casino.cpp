/*
 * Keeps three stakes and settles them on one toss. The stake buttons go through SetStake, which
 * refuses a value out of range and redraws the figures. ComFirm shows winUI or LoseUI, and while
 * either is active the stakes are frozen. Win or Lose then applies them and ends the visit through
 * casinoNow.
 */
#include "board/panels/casino.h"

#include "board/cards/casino_cards.h"
#include "board/game_manager.h"
#include "board/music_manager.h"
#include "creatures/hero/hero_card.h"
#include "engine/ports/random.h"
#include "engine/ui/text.h"
#include "framework/language/tr.h"

namespace {

constexpr int kCoinStep = 10;

}  // namespace

void Casino::UpdateText() {
    const HeroCard& hero = *HeroCard::instance;
    moneyText->SetText(Format("{0}/{1}", bet_Money, GameManager::instance->moneyInLevel));
    armsText->SetText(Format("{0}/{1}", bet_Arms, hero.GetAttackPower()));
    hpText->SetText(Format("{0}/{1}", bet_HP, hero.hp));
}

void Casino::ClearBet() {
    if (IsTossed()) return;
    bet_Money = bet_Arms = bet_HP = 0;
    UpdateText();
}

void Casino::AddBet_Money() {
    // With 25 coins the stake can reach 20; the next step, 30, is over the purse and is refused
    // whole.
    SetStake(bet_Money, bet_Money + kCoinStep, GameManager::instance->moneyInLevel);
}

void Casino::Minus_Money() {
    // Passing the present stake as the limit leaves only the test against 0 to matter: 0 - 10 is
    // refused.
    SetStake(bet_Money, bet_Money - kCoinStep, bet_Money);
}

void Casino::AddBet_Arms() {
    const int power = HeroCard::instance->attackPower;
    SetStake(bet_Arms, power, power);
}

void Casino::Minus_Arms() {
    SetStake(bet_Arms, 0, bet_Arms);
}

void Casino::AddBet_HP() {
    SetStake(bet_HP, bet_HP + 1, HeroCard::instance->hp - 1);
}

void Casino::Minus_HP() {
    SetStake(bet_HP, bet_HP - 1, bet_HP);
}

void Casino::SetStake(int& stake, int amount, int most) {
    if (IsTossed() || amount < 0 || amount > most) return;
    stake = amount;
    UpdateText();
}

bool Casino::IsTossed() const {
    return winUI->IsActive() || LoseUI->IsActive();
}

void Casino::ComFirm() {
    if (IsTossed()) return;
    // 1 loses and 0 wins.
    if (Random::Int(0, 1) == 1) {
        LoseUI->Show();
        return;
    }
    MusicManager::PlayEffectSound(MusicManager::a_EatChicken);
    winUI->Show();
}

void Casino::Win() {
    GameManager& game = *GameManager::instance;
    HeroCard& hero = *HeroCard::instance;
    // The stake never left the purse, so only the gain is added: 30 staked out of 100 gives 130
    // here and 70 in Lose.
    game.AddMoney(bet_Money);
    // A stake of 0 must leave the weapon alone, or it would be set to power 0. A staked power of 6
    // becomes 12.
    if (bet_Arms > 0) hero.SetArms(hero.property, hero.attackWay, 2 * bet_Arms);
    hero.AddHp(bet_HP);
    game.casinoNow->BetOver();
}

void Casino::Lose() {
    GameManager& game = *GameManager::instance;
    HeroCard& hero = *HeroCard::instance;
    game.LostMoney(bet_Money);
    if (bet_Arms > 0) hero.ArmsBroken();
    hero.BeHit_Attack(bet_HP);
    game.casinoNow->BetOver();
}

void Casino::CloseCasino() {
    if (!IsTossed()) GameManager::instance->casinoNow->BetOver();
}
