// An enemy's numbers, and the rolls for its hit points, the floor's key and an elite.
#include "creatures/enemies/enemy_cards.h"

#include <algorithm>

#include "board/game_manager.h"
#include "board/label_pulse.h"
#include "engine/base/log.h"
#include "engine/ports/random.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tables/cards_info.h"

namespace {

// Gives an enemy its numbers when it enters the scene. Start finds the card's parts, copies the
// table row for its id, and then settles the key, the hit points and the elite in that order. A
// single draw from 1 to 100 decides both key and elite, so the two are linked: once the key rate
// passes 15, an elite on a floor without a lone boss also carries the key.
constexpr int kEliteChance = 15;  // percent
constexpr Color kEliteGold = Color::Hex(0xffb700);
constexpr int kChestMonsterId = 1034;
// After this stage the first eight bosses return as common enemies, without their key and their bulk.
constexpr int kLastStageOfLoneBosses = 32;

}  // namespace

void EnemyCards::Start() {
    cardBase = FindChildByName(&Object(), "EnemyBase");
    // Lunges return to this spot. It is read from the current figure, so a kind with several
    // figures must set role before it calls this Start.
    rolePos = role->localPosition;
    if (!CardsInfo::GetData(id)) return;
    GetCardMessage();
    GetEnemyData();

    const int draw = Random::Int(1, 100);
    RollKey(draw);
    RollHitPoints();
    // Comes after RollHitPoints, because an elite's hit points replace the rolled ones.
    if (EliteSign && !IsBoss() && draw <= kEliteChance) IsEliteEnemy();
    if (apText) apText->SetNumber(ap);
    UpdateText();
}

void EnemyCards::GetEnemyData() {
    const CardsInfo* row = CardsInfo::GetData(id);
    if (!row) return;
    enemyLevel = row->EnemyLevel;
    hp_Min = static_cast<int>(row->HP_Min);
    hp_Max = static_cast<int>(row->HP_Max);
    ap = static_cast<int>(row->AP);
}

bool EnemyCards::IsFinalBoss() const {
    return IsBoss() && (enemyLevel == 9 || enemyLevel == 10);
}

void EnemyCards::RollKey(int draw) {
    const GameManager& game = *GameManager::instance;
    if (game.level <= kLastStageOfLoneBosses && FindWithTag(bossTag)) {
        enemyWithKey = IsBoss();
    } else {
        // The test is strict: a draw of 100 needs a rate of at least 101.
        enemyWithKey = IsFinalBoss() || draw < game.insKeyEnemyRate;
    }
}

// The chest monster's cut comes after the roll, so here it lowers only what an elite builds on: by
// 5 on level 1, by 2 on level 2, by 1 up to level 5, then by nothing.
void EnemyCards::RollHitPoints() {
    const GameManager& game = *GameManager::instance;
    if (IsBoss() && !IsFinalBoss() && game.level > kLastStageOfLoneBosses) {
        hp_Min = enemyLevel + 9;
        hp_Max = enemyLevel + 12;
    }
    hp = game.IsEndless() ? Random::Int(game.floor / 5 + 5, game.floor / 4 + 9) : Random::Int(hp_Min, hp_Max);
    maxHP = hp;

    // Chests open from the first stage on, where an elite of their monster would be too much.
    if (id == kChestMonsterId && game.level != GameManager::kTutorialLevel) hp_Max -= 5 / game.level;
}

void EnemyCards::IsEliteEnemy() {
    const GameManager& game = *GameManager::instance;
    // With hp_Max 12 this gives 15 to 17. On endless floor 20 it is 11, without a roll.
    hp = game.IsEndless() ? game.floor / 3 + 5 : hp_Max + Random::Int(hp_Max / 6 + 1, hp_Max / 3 + 1);
    maxHP = hp;
    isEliteEnemy = true;
    cardBase->Get<Image>().color = kEliteGold;
    EliteSign->Show();
}

void EnemyCards::UpdateText() {
    if (!isBroken) hpText->SetNumber(std::max<int>(hp, 0));
}

void EnemyCards::HPTextAnim() {
    StartSequence(LabelPulse(hpTextObj));
}

Image& EnemyCards::Figure() const {
    return role->Get<Image>();
}

SceneObject* EnemyCards::FindChildByName(const SceneObject* parent, std::string_view childName) {
    if (!parent) return nullptr;
    for (SceneObject* child : parent->Children()) {
        if (child->name == childName) return child;
        if (SceneObject* found = FindChildByName(child, childName)) return found;
    }
    return nullptr;
}

void EnemyCards::Test() {
    Log::Info("success");
}
