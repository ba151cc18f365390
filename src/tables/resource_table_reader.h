// The operations of ResourceTable. Only a table's own source file includes this, to instantiate it.
#pragma once

#include <optional>

#include "engine/scene/world_local.h"
#include "framework/serialization/data_tools.h"
#include "tables/modify_excel_module.h"
#include "tables/resource_table.h"
#include "tables/table_reader.h"

template <class Record>
class ResourceTableReader {
public:
    using Reader = TableReader<Record, int>;

    static const Reader& Instance() {
        auto& instance = WorldLocal<ResourceTableReader>().instance;
        if (!instance) {
            instance.emplace();  // first, so that a failed load leaves an empty table and is not tried again
            *instance = Load();
        }
        return *instance;
    }

    // Resources are written by the build, never by the game.
    static void WriteToFile(const std::string& /*path*/) {}

private:
    static Reader Load() {
        Reader reader;
        const auto root = RVFramework::DataTools::LoadFromFile(std::string(Record::kTypeName));
        if (root.IsNull()) return reader;
        for (auto& [key, row] : root.template As<StoredRows<Record>>()) {
            reader.Add(key, std::move(row));
        }
        return reader;
    }

    std::optional<Reader> instance;
};

template <class Record>
const Record* ResourceTable<Record>::GetData(int ID) {
    const auto& reader = ResourceTableReader<Record>::Instance();
    if (const std::any* patched =
            RVFramework::ModifyExcelModule::Instance().GetModifyedData(Record::kTypeName, ID)) {
        return std::any_cast<Record>(patched);
    }
    return reader.GetReadData(ID);
}

template <class Record>
RowTexts ResourceTable<Record>::GetDictionary(int key) {
    return TextsOfRow(GetData(key));
}

template <class Record>
int ResourceTable<Record>::GetNum() {
    return ResourceTableReader<Record>::Instance().GetCount();
}

template <class Record>
std::vector<int> ResourceTable<Record>::GetKeys() {
    return ResourceTableReader<Record>::Instance().GetDataKeys();
}

template <class Record>
void ResourceTable<Record>::SaveToFile(const std::string& /*path*/) {
    ResourceTableReader<Record>::Instance();
}
