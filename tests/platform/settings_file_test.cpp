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
    ReplaceFile(folder / "s.json",
                R"({"on": true, "port": -8, "name": "岛", "ids": ["a", "b"], "none": []})");
    const Settings settings = LoadSettings(folder / "s.json");
    EXPECT_TRUE(settings.Flag("on"));
    EXPECT_EQ(settings.Number("port"), -8);
    EXPECT_EQ(settings.String("name"), "岛");
    EXPECT_THAT(settings.Strings("ids"), testing::ElementsAre("a", "b"));
}

TEST(SettingsFile, ABadFileIsRefusedInOneLineThatSaysWhy) {
    const TemporaryFolder folder;
    const std::string path = folder / "s.json";
    const auto expectRefusal = [&path](const char* reason) {
        EXPECT_THAT([&path] { LoadSettings(path); },
                    ThrowsMessage<Failure>(AllOf(HasSubstr(path), HasSubstr(reason), Not(HasSubstr("\n")))));
    };
    expectRefusal("cannot be read");

    const std::pair<const char*, const char*> cases[] = {
        {"", "line 1"},
        {"{\n\"a\": 1,\n}", "line 3"},
        {"[]", "JSON object"},
        {R"({"a": 1e999})", "too large"},
        {R"({"a": 1.5})", "\"a\" must be"},
        {R"({"a": 4294967296})", "\"a\" must be"},
        {R"({"a": ["b", 1]})", "\"a\" must be"},
        {R"({"a\nb": {}})", "must be"},
    };
    for (const auto& [text, reason] : cases) {
        SCOPED_TRACE(text);
        ReplaceFile(path, text);
        expectRefusal(reason);
    }
}

}  // namespace
