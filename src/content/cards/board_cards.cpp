/*
 * Fills the home scene with what the board needs to make its cards. It adds an ArmsManager with
 * five weapon families under the root, then gives GameManager the templates that its Ins methods
 * instantiate, and finally builds the shop panel. The templates must be in place before the first
 * card is spawned.
 */
#include "content/home_scene.h"

#include "board/arms_manager.h"
#include "board/game_manager.h"
#include "content/cards/card_id.h"
#include "content/cards/card_templates.h"
#include "content/panels/panels.h"

namespace {

ArmsManager::Family WeaponFamily(AttackWay way) {
    ArmsManager::Family family;
    for (std::size_t i = 0; i < family.size(); ++i) {
        // A weapon's index in its family is its element's index in kWeaponElements, so that array
        // needs at least as many entries as a family, and reordering it reorders all five
        // families.
        family[i] = WeaponTemplate(way, kWeaponElements[i]);
    }
    return family;
}

void BuildWeaponChoice(SceneObject& root) {
    auto& weapons = root.AddChild("ArmsManager").Add<ArmsManager>();
    weapons.sword = WeaponFamily(AttackWay::Normal);
    weapons.bow = WeaponFamily(AttackWay::Remote);
    weapons.wand = WeaponFamily(AttackWay::Magic);
    weapons.doubleheadSpear = WeaponFamily(AttackWay::DoubleheadSpear);
    weapons.hammer = WeaponFamily(AttackWay::Hammer);
}

void GiveTemplates(GameManager& game) {
    game.bloodCard = PotionTemplate();
    game.poisonCard = PoisonTemplate();
    game.coinCard = CoinTemplate();
    game.coinLevel99 = GemTemplate();
    game.blankCard = BlankTemplate();
    game.blankCard_Tutorial = TutorialBlankTemplate();

    game.stabsCard = SpikesTemplate(TrapShape::Single);
    // In both hazard groups `Two` is the corner and `HandV` the straight line; the spawners draw
    // between these two on later stages.
    game.stabsTwoCard = SpikesTemplate(TrapShape::Corner);
    game.stabsHandVCard = SpikesTemplate(TrapShape::Line);
    game.flamethrowerCard = FlamethrowerTemplate(TrapShape::Single);
    game.flamethrowerTwoCard = FlamethrowerTemplate(TrapShape::Corner);
    game.flamethrowerHandVCard = FlamethrowerTemplate(TrapShape::Line);
    game.boomCard = BombTemplate();
    game.rockCard = RockTemplate();

    game.stairCard = StairsTemplate();
    game.stairCard_Goddess = GoddessStairsTemplate();
    game.boxCard = ChestTemplate();
    game.businessCard = ShopTemplate();
    game.rollCard = TransferTemplate();
    game.fateCard = FateTemplate();
    game.casinoCard = CasinoTemplate();
    game.caveCard = CaveTemplate();
}

}  // namespace

void BuildBoardCards(const HomeScene& scene) {
    BuildWeaponChoice(scene.root);
    GiveTemplates(scene.game);
    BuildShopPanel(scene);
}
