// The sixteen relic records and their pictures.
#include <array>

#include "content/progression/panel_pieces.h"
#include "content/progression/sections.h"
#include "screens/ui_manager.h"

// The table is in the order of the relic numbers, counted from 0: number 5 gives
// "relics/fire_bead". at() throws for a number outside it.
Sprite RelicSprite(RelicNumber number) {
    constexpr std::array<const char*, kRelicCount> kPictures{
        "dew_bottle",     "whetstone",       "broken_sword", "rusty_arrowhead",
        "magic_stone",    "fire_bead",       "ice_bead",     "poisonous_bead",
        "ruby_ring",      "voodoo_doll",     "grail",        "stone_shield",
        "goddess_statue", "phoenix_feather", "golden_armor", "fang"};
    return Format("relics/{0}", kPictures.at(number));
}

void BuildRelicRecords(const HomeScene& scene) {
    SceneObject& records = scene.gameScripts.AddChild("relics");
    // The records are appended in ascending order, so the index in ui.relics equals the relic's
    // number.
    for (int number = 0; number < kRelicCount; ++number) {
        auto& relic = records.Add<Relics>(static_cast<RelicNumber>(number));
        relic.relicsSprite = RelicSprite(relic.number);
        scene.ui.relics.emplace_back(relic);
    }
}
