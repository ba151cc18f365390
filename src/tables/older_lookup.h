// The lookup of the two tables that predate Table: the story dialogues and the older enemy table.
#pragma once

#include <map>

#include "engine/base/log.h"

template <class Row>
const Row* FindOrLog(const std::map<int, Row>& root, int ID) {
    if (const auto found = root.find(ID); found != root.end()) return &found->second;
    Log::Error(fmt::format("Out of Data Index GameBuffInfo{}", ID));
    return nullptr;
}
