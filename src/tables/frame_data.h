// The frame table: template, layer and animations of each kind of popup frame.
#pragma once

#include "tables/table.h"

// Keys of the frame table. The enumerators are numbered from 0 in order, None = 0 up to UI_Relive
// = 7, so one inserted in the middle shifts the number of every one after it.
enum class FrameEnum {
    None,
    UI_Store,
    UI_Message,
    UI_Setting,
    UI_Language,
    UI_Start,
    UI_HeroTran,
    UI_Relive
};

std::string EnumName(FrameEnum value);

// The second template argument makes the enum the key, so GetData takes a FrameEnum instead of an
// int.
struct FrameData : Table<FrameData, FrameEnum> {
    using FrameEnum = ::FrameEnum;

    // The row's key: KeyOfRow picks the first column whose type is exactly FrameEnum, and this is
    // the only one.
    FrameEnum FrameType = FrameEnum::None;
    std::string PrefabPathFile;
    int LayerIndex = 0;
    std::string StartAnim;  // empty for none
    std::string EndAnim;    // empty for none
    std::string Title;
    int SoundID = 0;

    static constexpr std::string_view kTypeName = "FrameData";
    static void Columns(auto&& column) {
        column("FrameType", &FrameData::FrameType);
        column("PrefabPathFile", &FrameData::PrefabPathFile);
        column("LayerIndex", &FrameData::LayerIndex);
        column("StartAnim", &FrameData::StartAnim);
        column("EndAnim", &FrameData::EndAnim);
        column("Title", &FrameData::Title);
        column("SoundID", &FrameData::SoundID);
    }
};
