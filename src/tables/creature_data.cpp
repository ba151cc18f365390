// Nothing reads this table yet, so its rows are placeholders made by rule: names and paths carry the id,
// and the numbers grow with the creature's type. Ids 6001 to 6010 are companions, the rest wild creatures.
#include "tables/creature_data.h"

#include "tables/table_reader.h"

namespace {

constexpr int kFirstCompanion = 6001;
constexpr int kLastCompanion = 6010;
constexpr int kFirstWild = 6100;
constexpr int kLastWild = 6277;

constexpr int kCompanionType = 0;
constexpr int kWildTypes = 4;

CreatureData Creature(int id, int type) {
    const auto size = static_cast<float>(type);
    return {
        .creatureID = id,
        .DragonBoneFile = fmt::format("Creatures/{}", id),
        .ArmatureName = "Body",
        .BodyScale = 1 + size / 4,
        .CreatureType = type,
        .Name = fmt::format("Creature {}", id),
        .Mass = 1 + size,
        .ViewRange = 4 + size,
        .FollowRange = 6 + size,
        .DefaultWeaponID = 1 + type,
        .SkillArray = {1 + type, 0, 0},
        .SkillLvArray = {1, 0, 0},
    };
}

CreatureData Companion(int id) {
    CreatureData row = Creature(id, kCompanionType);
    row.Icon = fmt::format("Creatures/Icons/{}", id);
    row.BirthSkillID = 2025;
    row.ReliveSkillID = 2029;
    row.UpdateSkillID = 2028;
    row.NPCDragonBoneFile = fmt::format("Creatures/Resting/{}", id);
    row.NPCArmature = "Body";
    row.Graphic = fmt::format("Creatures/Portraits/{}", id);
    row.Lv = 1;
    row.LikeWeapon = "Sword";
    row.Job = "Companion";
    row.Info = "Travels with the hero.";
    return row;
}

}  // namespace

template <>
std::vector<CreatureData> Table<CreatureData>::Rows() {
    std::vector<CreatureData> rows;
    for (int id = kFirstCompanion; id <= kLastCompanion; ++id) {
        rows.push_back(Companion(id));
    }
    for (int id = kFirstWild; id <= kLastWild; ++id) {
        rows.push_back(Creature(id, 1 + id % kWildTypes));
    }
    return rows;
}

template class Table<CreatureData>;
