/*
 * Writes small JSON files into a temporary folder and loads them, to check both the values read
 * and the wording of refusals. A refusal is a Failure whose message names the file and the reason
 * on a single line.
 */
#include "platform/settings_file.h"

#include <gmock/gmock.h>

#include "engine/base/failure.h"
#include "engine/base/files.h"
#include "support/temporary_folder.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

TEST(SettingsFile, ReadsEveryKindOfValue) {
    const TemporaryFolder folder;
    ReplaceFile(folder / "s.json", R"({"developerKeys": true, "idRangeStart": -8, "privilegedUserID": "岛",
                                       "highLevelID": ["a", "b"], "lowLevelID": []})");
    const Settings settings = LoadSettings(folder / "s.json");
    EXPECT_TRUE(settings.Flag("developerKeys"));
    EXPECT_EQ(settings.Number("idRangeStart"), -8);
    EXPECT_EQ(settings.String("privilegedUserID"), "岛");
    EXPECT_THAT(settings.Strings("highLevelID"), testing::ElementsAre("a", "b"));
    // This setting is not in the file, and a missing number reads as 0.
    EXPECT_EQ(settings.Number("minorsRangeStart"), 0);
}

TEST(SettingsFile, ABadFileIsRefusedInOneLineThatSaysWhy) {
    const TemporaryFolder folder;
    const std::string path = folder / "s.json";
    const auto expectRefusal = [&path](const char* reason) {
        EXPECT_THAT([&path] { LoadSettings(path); },
                    ThrowsMessage<Failure>(AllOf(HasSubstr(path), HasSubstr(reason), Not(HasSubstr("\n")))));
    };
    // Comes before anything is written, so it covers a file that doesn't exist.
    expectRefusal("cannot be read");

    const std::pair<const char*, const char*> cases[] = {
        {"", "line 1"},
        {"{\n\"a\": 1,\n}", "line 3"},
        {"[]", "JSON object"},
        {R"({"idRangeStart": 1e999})", "too large"},
        {R"({"developerKeys": "yes"})", "\"developerKeys\" must be true or false"},
        {R"({"idRangeStart": "abc"})", "\"idRangeStart\" must be a whole number"},
        {R"({"idRangeStart": 1.5})", "\"idRangeStart\" must be a whole number"},
        {R"({"minorsRangeStart": 4294967296})", "\"minorsRangeStart\" must be a whole number"},
        {R"({"signingTable": 5})", "\"signingTable\" must be a text"},
        {R"({"highLevelID": ["b", 1]})", "\"highLevelID\" must be a list of texts"},
        {R"({"developerKey": true})", "\"developerKey\" is not a setting"},
        {R"({"a\nb": {}})", "is not a setting"},
    };
    for (const auto& [text, reason] : cases) {
        SCOPED_TRACE(text);
        ReplaceFile(path, text);
        expectRefusal(reason);
    }
}

}  // namespace
