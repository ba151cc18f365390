/*
 * Turns the trap on each world turn and fires its jets, either for the hero who steps on it or for
 * a skill. Both ways share the jets but end differently: the first gives the cell to the hero, the
 * second leaves a blank. The burning time lies between the hits and that exit, and the claim keeps
 * other exits away meanwhile.
 */
#include "board/cards/flamethrower_cards.h"

#include "board/cards/hazard_power.h"
#include "board/game_manager.h"
#include "board/music_manager.h"
#include "engine/ports/random.h"
#include "engine/ui/text.h"

namespace {

constexpr HazardPower kPower{.inStages = 2, .inEndless = 6};
constexpr float kBurnSeconds = 1;

// Where a jet's flame lies, in the order of Direction.
constexpr std::array<Vec3, 4> kFlameOffsets{
    {{0, 0.7f, 0}, {0, -0.57f, 0}, {-0.7f, 0.05f, 0}, {0.7f, 0.1f, 0}}};

}  // namespace

void FlamethrowerCards::Start() {
    GetCardMessage();
    property = Property::Fire;
    attackPower = kPower.Roll();
    PointTo(Random::Pick(kDirections));
    UpdateText();
}

void FlamethrowerCards::CardEvent() {
    Cards::CardEvent();
    MusicManager::PlayEffectSound(MusicManager::a_StabandFlamethrower);
    MusicManager::PlayEffectSound(MusicManager::a_Flamethrower);
    Fire();
}

void FlamethrowerCards::RemoveCard() {
    RemoveFrom(GameManager::instance->flamethrowerCards);
}

void FlamethrowerCards::UpdateText() {
    apText->SetNumber(attackPower);
}

void FlamethrowerCards::UpdateTextAfter() {
    if (isBroken) return;
    PointTo(Clockwise(direction));
    UpdateText();
}

void FlamethrowerCards::PointTo(Direction side) {
    // Indexed by the value of Direction, so the order must stay up, down, left, right.
    const std::array pictures{ft_Up, ft_Down, ft_Left, ft_Right};
    direction = side;
    // The old picture is hidden before the new one is chosen, so ft_Now must be set before the
    // first call.
    ft_Now->Hide();
    // `role` follows the shown picture, because Vanish hides whatever `role` refers to.
    role = ft_Now = pictures[static_cast<int>(side)];
    ft_Now->Show();
}

void FlamethrowerCards::Fire() {
    if (!BeginLeaving()) return;
    GameManager::instance->ismoving.Hold(InputLock::Turn);
    FireJets();
    StartSequence(HitAnimation());
}

Sequence FlamethrowerCards::HitAnimation() {
    // It leaves the registry before the flames end. RemoveCard later finds no entry to erase and
    // just destroys the object.
    std::erase(GameManager::instance->flamethrowerCards, Ref<FlamethrowerCards>(this));
    co_await Seconds(kBurnSeconds);
    DestroyAndMove();
}

// One that an earlier jet of the same skill has destroyed still fires, but its cell is blank already.
void FlamethrowerCards::FireSkill() {
    const bool standing = BeginLeaving();
    FireJets();
    // This trap stays in the registry while it burns; the flag stops UpdateTextAfter from turning
    // it.
    isBroken = true;
    if (standing) StartSequence(HitAnimation_Skill());
}

Sequence FlamethrowerCards::HitAnimation_Skill() {
    co_await Seconds(kBurnSeconds);
    ToBlank();
    RemoveCard();
}

void FlamethrowerCards::FireJets() {
    for (const Direction side : ArmedSides(shape, direction)) {
        FireJet(side);
    }
}

void FlamethrowerCards::FireJet(Direction side) {
    SceneObject& flame = Instantiate(fireEffect, Position() + kFlameOffsets[static_cast<int>(side)]);
    flame.rotation = DegreesFromUp(side);
    // At the board's edge there is no neighbour: the flame is still shown, but nothing is hit.
    if (Cards* target = Neighbour(side)) target->BeHit_Boom(attackPower);
}
