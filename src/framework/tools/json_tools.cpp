/*
 * Reads and writes values inside a JSON tree by paths such as "a/0/b", whose segments name members
 * or list indexes. Reading and writing both descend through Child, one segment at a time. A
 * discarded value marks a place that is not set yet: reading finds nothing below it, and writing
 * turns it into an object.
 */
#include "framework/tools/json_tools.h"

#include "engine/base/log.h"
#include "framework/tools/parsing.h"
#include "framework/values/value_text.h"

namespace RVFramework::JsonTools {
namespace {

constexpr char kSeparator = '/';

// The element or member that the segment names, or null. Node is JsonData, constant or not.
template <class Node>
Node* Child(Node& node, std::string_view segment) {
    if (node.is_array()) {
        // Text that is no number, or an index past the end, means a missing element; a negative
        // index throws.
        const std::optional<int> index = ParseValue<int>(segment);
        if (!index || *index >= std::ssize(node)) return nullptr;
        if (*index < 0) throw std::out_of_range("A list index is negative");
        return &node[*index];
    }
    if (node.is_discarded()) return nullptr;
    if (!node.is_object()) throw std::invalid_argument("The path goes on below a plain value");
    const auto member = node.find(std::string(segment));
    return member == node.end() ? nullptr : &*member;
}

// As Child, but it adds a missing member unless that looks like an index.
JsonData* ChildForWriting(JsonData& node, std::string_view segment) {
    if (node.is_discarded()) node = JsonData::object();
    if (JsonData* child = Child(node, segment)) return child;
    // Lists never grow here, and a missing member that looks like an index is not made up as an
    // object's member.
    if (node.is_array() || ParseValue<int>(segment)) return nullptr;
    // Stays unset until the next step makes it an object: writing "a/b" into an empty object adds
    // `a` here, and Put then fills it.
    return &(node[std::string(segment)] = Unset());
}

void Put(JsonData& node, std::string_view segment, JsonData value) {
    if (node.is_discarded()) node = JsonData::object();
    // As the last segment, an index-like name may become a new member of an object, but a list
    // only has existing elements replaced.
    JsonData* place = node.is_array() ? Child(node, segment) : &node[std::string(segment)];
    if (!place) throw std::out_of_range("The list has no such element");
    *place = std::move(value);
}

}  // namespace

JsonData Unset() {
    return JsonData(JsonData::value_t::discarded);
}

const JsonData* GetJsonData(const JsonData& json, std::string_view key) {
    const JsonData* node = &json;
    for (const std::string_view segment : Split(key, kSeparator)) {
        node = Child(*node, segment);
        // A JSON null counts as missing, even at the path's end.
        if (!node || node->is_null()) return nullptr;
    }
    return node;
}

void SetJsonData(JsonData& json, std::string_view key, JsonData jsonvalue) {
    std::vector<std::string_view> way = Split(key, kSeparator);
    // Relies on Split returning at least one segment.
    const std::string_view last = way.back();
    way.pop_back();

    JsonData* node = &json;
    for (const std::string_view segment : way) {
        node = ChildForWriting(*node, segment);
        if (!node || node->is_null()) return Log::Info("数据不存在");
    }
    Put(*node, last, std::move(jsonvalue));
}

// True for a missing, null or unset value and for empty text; 0, false and an empty list do not
// count.
bool IsCleaned(const JsonData& json, std::string_view key) {
    const JsonData* node = GetJsonData(json, key);
    return !node || node->is_discarded() || *node == "";
}

}  // namespace RVFramework::JsonTools
