/*
 * Checks reading, writing and emptiness tests on JSON trees addressed by slash-separated paths. A
 * path part is a key in an object and an index in an array. Reads fall back to a default where a
 * value is absent, writes create missing objects but no array elements, and misuse of an existing
 * value throws.
 */
#include "framework/tools/json_tools.h"

#include <gmock/gmock.h>

#include "support/captured_log.h"

using namespace RVFramework;
using namespace RVFramework::JsonTools;

namespace {

TEST(JsonToolsTest, ReadingFollowsKeysAndIndexesAndGivesTheDefaultForWhatIsAbsent) {
    const auto tree = JsonData::parse(R"({"a":{"b":[10,20,30],"":{"c":4294967297}},"n":null})");
    EXPECT_EQ(Get(tree, "a/b/1", 7), 20);
    // The empty part between the slashes is a real key. 4294967297 is 2^32 + 1, so narrowing it to
    // int leaves 1.
    EXPECT_EQ(Get(tree, "a//c", 7), 1);
    EXPECT_EQ(Get<std::vector<int>>(tree, "a/b", {}), (std::vector{10, 20, 30}));
    // Past the end, a word as index, a missing key, a null, and a step below a null.
    for (const char* absent : {"a/b/3", "a/b/x", "a/c", "n", "n/x"}) {
        EXPECT_EQ(Get(tree, absent, 7), 7) << absent;
    }
    EXPECT_THROW(GetJsonData(tree, "a/b/-1"), std::out_of_range);
    EXPECT_ANY_THROW(GetJsonData(tree, "a/b/0/x"));
    // A stored integer is not accepted where a double is asked for.
    EXPECT_ANY_THROW(Get(tree, "a/b/0", 0.0));
}

TEST(JsonToolsTest, WritingMakesObjectsButNeverElements) {
    const struct {
        const char* before;
        // In the third case "a" is created before the numeric part stops the write, so the tree
        // keeps an empty object.
        const char* path;
        const char* after;
        std::size_t complaints;
    } cases[] = {
        {R"({"z":1})", "a/b/c", R"({"z":1,"a":{"b":{"c":5}}})", 0},
        {R"({"l":[1,2]})", "l/1", R"({"l":[1,5]})", 0},
        {R"({})", "a/0/c", R"({"a":{}})", 1},
        {R"({"l":[]})", "l/0/c", R"({"l":[]})", 1},
        {R"({"n":null})", "n/c", R"({"n":null})", 1},
    };
    for (const auto& [before, path, after, complaints] : cases) {
        // A new log for each case, so complaints do not add up.
        const CapturedLog log;
        auto tree = JsonData::parse(before);
        Set(tree, path, 5);
        EXPECT_EQ(tree.dump(), after);
        EXPECT_EQ(log.notes.size(), complaints) << path;
    }

    auto tree = JsonData::parse(R"({"l":[1,2]})");
    for (const char* path : {"l/2", "l/-1", "l/x", "l/0/x"}) {
        EXPECT_ANY_THROW(Set(tree, path, 5)) << path;
    }
    // Index 2 would append to a list of two; that is refused too, and no failed write leaves a
    // trace.
    EXPECT_EQ(tree.dump(), R"({"l":[1,2]})");
}

TEST(JsonToolsTest, OnlyAbsentUnsetAndEmptyTextAreCleaned) {
    auto tree = JsonData::parse(R"({"null":null,"empty":"","zero":0,"no":false,"object":{},"list":[]})");
    SetJsonData(tree, "unset", Unset());
    for (const char* key : {"absent", "null", "empty", "unset"}) {
        EXPECT_TRUE(IsCleaned(tree, key)) << key;
    }
    for (const char* key : {"zero", "no", "object", "list"}) {
        EXPECT_FALSE(IsCleaned(tree, key)) << key;
    }
}

}  // namespace
