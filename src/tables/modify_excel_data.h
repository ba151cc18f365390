// The override table, loaded from a resource: each row gives one field of a row of another table a new value.
#pragma once

#include "framework/values/xvalue.h"
#include "tables/resource_table.h"

struct ModifyExcelData : ResourceTable<ModifyExcelData> {
    int ID = 0;
    std::string Data;       // name of the target table
    RVFramework::Xint Key;  // of the target row
    std::string Name0;      // four spare groups, which ModifyExcelModule does not apply
    RVFramework::Xint ArrayIndex0;
    std::string Value0;
    std::string Name1;
    RVFramework::Xint ArrayIndex1;
    std::string Value1;
    std::string Name2;
    RVFramework::Xint ArrayIndex2;
    std::string Value2;
    std::string Name3;
    RVFramework::Xint ArrayIndex3;
    std::string Value3;
    std::string Name;              // of the target field
    RVFramework::Xint ArrayIndex;  // the element to set, if that field is a list
    std::string Value;

    static constexpr std::string_view kTypeName = "ModifyExcelData";
    static void Columns(auto&& column) {
        column("ID", &ModifyExcelData::ID);
        column("Data", &ModifyExcelData::Data);
        column("Key", &ModifyExcelData::Key);
        column("Name0", &ModifyExcelData::Name0);
        column("ArrayIndex0", &ModifyExcelData::ArrayIndex0);
        column("Value0", &ModifyExcelData::Value0);
        column("Name1", &ModifyExcelData::Name1);
        column("ArrayIndex1", &ModifyExcelData::ArrayIndex1);
        column("Value1", &ModifyExcelData::Value1);
        column("Name2", &ModifyExcelData::Name2);
        column("ArrayIndex2", &ModifyExcelData::ArrayIndex2);
        column("Value2", &ModifyExcelData::Value2);
        column("Name3", &ModifyExcelData::Name3);
        column("ArrayIndex3", &ModifyExcelData::ArrayIndex3);
        column("Value3", &ModifyExcelData::Value3);
        column("Name", &ModifyExcelData::Name);
        column("ArrayIndex", &ModifyExcelData::ArrayIndex);
        column("Value", &ModifyExcelData::Value);
    }
};
