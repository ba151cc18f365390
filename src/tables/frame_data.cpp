/*
 * Builds the frame table, deriving each prefab path from the enum's name, so a name changed in
 * EnumName changes the path too.
 */
#include "tables/frame_data.h"

#include "tables/table_reader.h"

namespace {

FrameData Frame(FrameEnum kind, int layer) {
    // UI_Store gives "Prefabs/UI/UI_Store"; a value without a name would put its number there
    // instead.
    return {.FrameType = kind, .PrefabPathFile = "Prefabs/UI/" + EnumName(kind), .LayerIndex = layer};
}

}  // namespace

template <>
std::vector<FrameData> Table<FrameData, FrameEnum>::Rows() {
    using enum FrameEnum;
    return {
        Frame(UI_Store, 2), Frame(UI_Message, 3),  Frame(UI_Setting, 2), Frame(UI_Language, 3),
        Frame(UI_Start, 1), Frame(UI_HeroTran, 3), Frame(UI_Relive, 3),
    };
}

template class Table<FrameData, FrameEnum>;

std::string EnumName(FrameEnum value) {
    return NameOrNumber(value, {"None", "UI_Store", "UI_Message", "UI_Setting", "UI_Language", "UI_Start",
                                "UI_HeroTran", "UI_Relive"});
}
