/*
 * Tests how rows of ModifyExcelData patch rows of other tables. Offer stores override rows as an
 * asset, Apply hands a list of their ids to ModifyExcelModule, and the tests then read the result
 * through the tables or through Patched. Resource tables such as StyleData show the patched row in
 * their own GetData, while fixed tables such as HeroInfo keep theirs and only the module returns
 * the changed copy. Tables load on first use and once per world, so assets must be in place before
 * the first lookup.
 */
#include <gmock/gmock.h>

#include "engine/base/failure.h"
#include "engine/base/files.h"
#include "framework/serialization/serializer.h"
#include "support/test_world.h"
#include "tables/hero_info.h"
#include "tables/modify_excel_data.h"
#include "tables/modify_excel_module.h"
#include "tables/store_data.h"
#include "tables/style_data.h"

using namespace RVFramework;
using testing::ElementsAre;

namespace {

struct Change {
    std::string table;
    int key;
    std::string field;
    std::string value;
    int index = 0;
};

struct Overrides : testing::Test, TestWorld {
    Overrides() {
        // Key 9 is stored before 2 on purpose, so that a table sorted by key would be noticed.
        assets.data["data/StyleData"] = Serialize(StoredRows<StyleData>{
            {9, {.styleID = 9, .Desc = "plain", .Prefab = "a"}}, {2, {.styleID = 2, .Desc = "other"}}});
        Offer({});
    }

    // The override rows get the ids 1, 2, ...
    void Offer(const std::vector<Change>& changes) {
        StoredRows<ModifyExcelData> rows;
        for (const auto& [table, key, field, value, index] : changes) {
            // Ids follow the position in the list, so the first change is row 1.
            const int id = static_cast<int>(rows.size()) + 1;
            rows.push_back(
                {id,
                 {.ID = id, .Data = table, .Key = key, .Name = field, .ArrayIndex = index, .Value = value}});
        }
        assets.data["data/ModifyExcelData"] = Serialize(rows);
    }

    static void Apply(const std::vector<int>& ids) { ModifyExcelModule::Instance().SetModifyList(ids); }

    template <class Record>
    static const Record* Patched(int key) {
        // The pointer form of any_cast gives null instead of throwing when the patched row is of
        // another type.
        return std::any_cast<Record>(ModifyExcelModule::Instance().GetModifyedData(Record::kTypeName, key));
    }
};

TEST_F(Overrides, AResourceTableKeepsTheStoredOrder) {
    EXPECT_THAT(StyleData::GetKeys(), ElementsAre(9, 2));
    EXPECT_EQ(StyleData::GetData(9)->Desc, "plain");
}

TEST_F(Overrides, AFailedLoadReachesTheFirstCallerAndLeavesAnEmptyTable) {
    assets.data.erase("data/StyleData");
    EXPECT_THROW(StyleData::GetData(9), Failure);
    // The load is not tried again: the table now counts as loaded and empty, so this is an
    // ordinary missing key.
    EXPECT_EQ(StyleData::GetData(9), nullptr);
    EXPECT_THAT(log.errors, ElementsAre("在表格 StyleData中没有找到ID9"));

    // A new world is needed for the table to load once more.
    Restart();
    // Readable bytes that hold rows of another type fail with a different error than an absent
    // file.
    assets.data["data/StyleData"] = assets.data["data/ModifyExcelData"];
    EXPECT_THROW(StyleData::GetNum(), InvalidCastError);
    EXPECT_EQ(StyleData::GetNum(), 0);
}

TEST_F(Overrides, RowsPatchOneCopyInListOrderUntilTheNextList) {
    Offer({{"StyleData", 9, "Desc", "first"},
           {"StyleData", 9, "Desc", "second"},
           {"StyleData", 9, "Prefab", "b"}});
    // Row 2 writes "second", then row 1 replaces it with "first". Row 3 changes another field of
    // the same copy, so both patches stay visible.
    Apply({2, 1, 3});
    EXPECT_EQ(StyleData::GetData(9)->Desc, "first");
    EXPECT_EQ(StyleData::GetData(9)->Prefab, "b");
    // A new list, even an empty one, drops the patches of the one before.
    Apply({});
    EXPECT_EQ(StyleData::GetData(9)->Desc, "plain");
}

TEST_F(Overrides, AnOverrideRowCanItselfBeOverridden) {
    Offer({{"ModifyExcelData", 2, "Value", "changed"}, {"StyleData", 9, "Desc", "stored"}});
    // Row 1 turns the value of row 2 from "stored" into "changed" before row 2 is applied, so the
    // order of the ids matters.
    Apply({1, 2});
    EXPECT_EQ(StyleData::GetData(9)->Desc, "changed");
}

TEST_F(Overrides, FixedTablesAreCopiedButNeverChanged) {
    Offer({{"HeroInfo", 5001, "HP", "40"}, {"StoreData", 4, "RewardCount", "7", 0}});
    Apply({1, 2});
    EXPECT_EQ(Patched<HeroInfo>(5001)->HP.Value(), 40);
    EXPECT_EQ(HeroInfo::GetData(5001)->HP.Value(), 15);

    // A plain integer cannot be given a value: it is reported and emptied.
    EXPECT_THAT(log.errors, ElementsAre("StoreData.RewardCount不支持的类型"));
    // The row addressed only index 0, yet all three elements of the copy are emptied.
    EXPECT_THAT(Patched<StoreData>(4)->RewardCount, ElementsAre(0, 0, 0));
    EXPECT_EQ(StoreData::GetData(4)->RewardCount[0], 2500);
}

TEST_F(Overrides, ABadRowStopsTheListAndKeepsEarlierPatches) {
    // Row 1 is good. Rows 2 to 6 fail in turn on an unknown table, key and field, a text that is
    // no number, and a negative index; id 7 has no row.
    Offer({{"StyleData", 9, "Desc", "kept"},
           {"NoSuchTable", 1, "Desc", ""},
           {"HeroInfo", 1, "HP", "1"},
           {"HeroInfo", 5001, "NoSuchField", "1"},
           {"HeroInfo", 5001, "HP", "many"},
           {"StoreData", 4, "RewardID", "1", -1}});
    constexpr int kMissingId = 7;
    for (int id = 2; id <= kMissingId; ++id) {
        // std::logic_error also catches std::out_of_range and std::invalid_argument, which derive
        // from it.
        EXPECT_THROW(Apply({1, id}), std::logic_error) << id;
        EXPECT_EQ(StyleData::GetData(9)->Desc, "kept");
    }
}

TEST_F(Overrides, TheShippedResourcesLoadAndApply) {
    for (const std::string name : {"ModifyExcelData", "StyleData"}) {
        assets.data["data/" + name] = ReadFile(TABLE_RESOURCES "/" + name + ".bytes").value();
    }
    // Copied before the overrides are applied, to have the shipped value for comparison.
    const std::string stored = StyleData::GetData(2)->Prefab;
    // Applies every shipped override in stored order; a single bad row would throw and fail the
    // test.
    Apply(ModifyExcelData::GetKeys());
    EXPECT_NE(StyleData::GetData(2)->Prefab, stored);
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

}  // namespace
