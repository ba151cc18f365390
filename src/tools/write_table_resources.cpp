// A build step: writes the rows of the two resource-loaded tables as MS-NRBF streams.
//   write_table_resources OVERRIDES_FILE STYLES_FILE
#include <cstdlib>

#include "engine/base/log.h"
#include "framework/serialization/data_tools.h"
#include "tables/modify_excel_data.h"
#include "tables/style_data.h"

namespace {

// The id goes in twice, as the key of the pair and as styleID, so that the two cannot disagree.
std::pair<int, StyleData> Style(int id, const char* description, const char* prefab) {
    return {id, {.styleID = id, .Desc = description, .Prefab = prefab}};
}

// The new value is given as text even for a number, as in "10000" for UnLockMoney. ArrayIndex is 0
// in all these rows.
std::pair<int, ModifyExcelData> Override(int id, const char* table, int key, const char* field,
                                         const char* value) {
    return {id, {.ID = id, .Data = table, .Key = key, .Name = field, .ArrayIndex = 0, .Value = value}};
}

StoredRows<StyleData> Styles() {
    return {
        Style(1, "A short message", "Prefabs/UI/UI_Message"),
        Style(2, "A page of settings", "Prefabs/UI/UI_Setting"),
        Style(3, "A list of wares", "Prefabs/UI/UI_Store"),
    };
}

// None of these applies until its id is handed to ModifyExcelModule::SetModifyList.
StoredRows<ModifyExcelData> Overrides() {
    // Rows 1 and 2 both aim at key 2 of StyleData, the page of settings in Styles(), and change
    // one field each.
    return {
        Override(1, "StyleData", 2, "Desc", "A choice of languages"),
        Override(2, "StyleData", 2, "Prefab", "Prefabs/UI/UI_Language"),
        Override(3, "HeroInfo", 5002, "UnLockMoney", "10000"),
    };
}

}  // namespace

// The order of the arguments matters: overrides first, then styles. Reaching the end of main
// returns success.
int main(int argc, char** argv) {
    if (argc != 3) {
        Log::Error("Usage: write_table_resources OVERRIDES_FILE STYLES_FILE");
        return EXIT_FAILURE;
    }
    // An exception becomes a failing exit code, which a build can act on. If the second save
    // throws, the first file has already been written.
    try {
        RVFramework::DataTools::SaveToFile(Overrides(), argv[1]);
        RVFramework::DataTools::SaveToFile(Styles(), argv[2]);
    } catch (...) {
        Log::CurrentException();
        return EXIT_FAILURE;
    }
}
