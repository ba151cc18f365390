// The creature table (ids 6001 to 6010 and 6100 to 6277). The board takes its enemies from CardsInfo.
#pragma once

#include "tables/table.h"

// Columns pairs each field with its column name, so a new field needs a line there as well to be
// seen by code that walks the columns.
struct CreatureData : Table<CreatureData> {
    int creatureID = 0;
    std::string DragonBoneFile;  // resource path of a skeletal animation
    std::string ArmatureName;
    std::string Icon;
    // The rows use 1 + CreatureType / 4, so type 2 gives 1.5.
    float BodyScale = 0;
    // 0 for companions; wild creatures cycle through 1 to 4 by id, as 1 + id % 4: 6100 gives 1 and
    // 6103 gives 4.
    int CreatureType = 0;
    std::string Name;
    float Mass = 0;
    float ViewRange = 0;
    // Stays 2 above ViewRange in the rows: type 3 gives 7 there and 9 here.
    float FollowRange = 0;
    int DefaultWeaponID = 0;
    int DefaultClothesID = 0;
    // Three entries, as in SkillLvArray. Only the first is filled in the rows: 1 + CreatureType
    // here and 1 there.
    std::vector<int> SkillArray;
    // This and the next two are set for companions only and stay 0 for wild creatures.
    int BirthSkillID = 0;
    int ReliveSkillID = 0;
    int UpdateSkillID = 0;
    std::vector<int> SkillLvArray;
    std::string NPCDragonBoneFile;
    std::string NPCArmature;
    std::string Graphic;
    int Lv = 0;
    std::string LikeWeapon;
    std::string Job;
    std::string Info;

    static constexpr std::string_view kTypeName = "CreatureData";
    static void Columns(auto&& column) {
        column("creatureID", &CreatureData::creatureID);
        column("DragonBoneFile", &CreatureData::DragonBoneFile);
        column("ArmatureName", &CreatureData::ArmatureName);
        column("Icon", &CreatureData::Icon);
        column("BodyScale", &CreatureData::BodyScale);
        column("CreatureType", &CreatureData::CreatureType);
        column("Name", &CreatureData::Name);
        column("Mass", &CreatureData::Mass);
        column("ViewRange", &CreatureData::ViewRange);
        column("FollowRange", &CreatureData::FollowRange);
        column("DefaultWeaponID", &CreatureData::DefaultWeaponID);
        column("DefaultClothesID", &CreatureData::DefaultClothesID);
        column("SkillArray", &CreatureData::SkillArray);
        column("BirthSkillID", &CreatureData::BirthSkillID);
        column("ReliveSkillID", &CreatureData::ReliveSkillID);
        column("UpdateSkillID", &CreatureData::UpdateSkillID);
        column("SkillLvArray", &CreatureData::SkillLvArray);
        column("NPCDragonBoneFile", &CreatureData::NPCDragonBoneFile);
        column("NPCArmature", &CreatureData::NPCArmature);
        column("Graphic", &CreatureData::Graphic);
        column("Lv", &CreatureData::Lv);
        column("LikeWeapon", &CreatureData::LikeWeapon);
        column("Job", &CreatureData::Job);
        column("Info", &CreatureData::Info);
    }
};
