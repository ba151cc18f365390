// The sixteen cards of the tutorial, and the mark on the one to tap next.
#include <array>

#include "board/cards/flamethrower_cards.h"
#include "board/game_manager.h"
#include "content/cards/card_templates.h"
#include "content/creatures/creature_templates.h"
#include "content/story/pointing.h"
#include "content/story/sections.h"

using namespace kit;

namespace {

constexpr float kDarkness = 0.26f;  // slight, for the player is to watch what the cards do

// A flamethrower draws its direction when it starts; this starts right after it and overrules the draw.
class FixedAim : public Component {
public:
    explicit FixedAim(Direction direction) : direction(direction) {}

protected:
    void Start() override { Object().Get<FlamethrowerCards>().PointTo(direction); }

private:
    Direction direction;
};

Template AimedFlamethrower(Direction direction) {
    const Template plain = FlamethrowerTemplate(TrapShape::Single);
    return {plain.name, [plain, direction](SceneObject& root) {
                plain.build(root);
                root.Add<FixedAim>(direction);
            }};
}

// The path leads right, down twice, right, up twice and right. No card here takes part in the world's
// turn, so the hazards stay as they are: the flame singes the hero, which gives the potion something to
// heal, and the spikes point away.
std::vector<Template> Board() {
    const Template hero = HeroTemplate(GameManager::Hero::Warrior);
    const Template sword = WeaponTemplate(AttackWay::Normal, Property::Null);
    const Template bow = WeaponTemplate(AttackWay::Remote, Property::Null);
    const Template slime = TutorialEnemyTemplate(false);
    const Template keyHolder = TutorialEnemyTemplate(true);
    const Template flame = AimedFlamethrower(Direction::Up);
    const Template spikes = SpikesTemplate(TrapShape::Single, Direction::Down);
    const Template rows[kBoardSize][kBoardSize]{
        {hero, BlankTemplate(), sword, keyHolder},
        {RockTemplate(), slime, PotionTemplate(), RockTemplate()},
        {CoinTemplate(), flame, spikes, BlankTemplate()},
        {EnemyTemplate(EnemyId::TombSkeleton), BlankTemplate(), CoinTemplate(), bow},
    };

    // They are dealt from the last cell back to the first.
    std::vector<Template> cards;
    for (const Cell cell : kAllCells)
        cards.insert(cards.begin(), rows[cell.y - 1][cell.x - 1]);
    return cards;
}

}  // namespace

void BuildTutorialBoard(const HomeScene& scene) {
    scene.game.tutorialPrefabs = Board();

    SceneObject& mark = Hidden(scene.root.AddChild("tutorialShadow"));
    mark.layer = layer::kMarkers;
    scene.game.tutorialShadow = mark;
    SceneObject& card = Group(PixelSpace(mark), "Highlight", {.size = Vec2(Cards::cardX * kPixelsPerUnit)});
    DimAround(card, kDarkness);
    GlowingFrame(card);
    // From the lower left, where a card shows no number.
    TappingHand(card).localScale.x = -1;
}
