// The style table, loaded from a resource: a description and a template path for each style id.
#pragma once

#include "tables/resource_table.h"

struct StyleData : ResourceTable<StyleData> {
    int styleID = 0;
    std::string Desc;
    std::string Prefab;

    static constexpr std::string_view kTypeName = "StyleData";
    static void Columns(auto&& column) {
        column("styleID", &StyleData::styleID);
        column("Desc", &StyleData::Desc);
        column("Prefab", &StyleData::Prefab);
    }
};
