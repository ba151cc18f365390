/*
 * Checks how the remote config document is fetched, read and acted on, and how versions compare.
 * Check serves one reply, starts CheckVersion and steps the world until the answer is handled. It
 * returns the same ConfigModule each time within a test, so values from an earlier document can be
 * seen after a later one.
 */
#include "framework/remote/config_module.h"
#include "services/loopback.h"

namespace {

struct ConfigTest : LoopbackTest {
    ConfigTest() { settings.Set("configHost", Address()); }

    ConfigModule& Check(const Reply& reply) {
        Serve("/config.json", {reply});
        ConfigModule& config = ConfigModule::Instance();
        config.CheckVersion();
        // CheckVersion returns before the answer arrives; the state changes only during the steps
        // that follow.
        EXPECT_EQ(config.State, LoadState::Loading);
        FinishRequests();
        return config;
    }
};

TEST_F(ConfigTest, ADocumentSetsWhatItHoldsAndAHigherMinimumQuits) {
    const ConfigModule& config =
        Check({200, R"({"QQGroupUin":123,"CustomIntID":4294967298,"CustomBoolID":true,)"
                    R"("CustomFloatID":3,"AppKey":"q7x"})"});
    EXPECT_FALSE(world->IsQuitRequested());

    // This document holds only the minimum, so the values checked below are those kept from the
    // first one.
    Check({200, R"({"MinVersion":"1.0.1"})"});
    EXPECT_TRUE(world->IsQuitRequested());
    EXPECT_EQ(config.State, LoadState::Success);
    EXPECT_EQ(config.QQGroupUin, "123");
    // 4294967298 is 2^32 + 2, and only the low 32 bits are kept. In the same lenient way the
    // number 123 became a text.
    EXPECT_EQ(config.CustomIntID, 2);
    EXPECT_TRUE(config.CustomBoolID);
    EXPECT_EQ(config.CustomFloatID, 3);
    EXPECT_EQ(config.AppKey, "q7x");
    EXPECT_EQ(config.VideoID, std::nullopt);
    for (const auto* lines : {&log.notes, &log.warnings, &log.errors}) {
        EXPECT_THAT(*lines, testing::Each(testing::Not(testing::HasSubstr("q7x"))));
    }
}

TEST_F(ConfigTest, NoFailureQuitsOrLogsTheDocument) {
    // The 404 carries a readable document with a high minimum, which must be ignored because of
    // its status; the last reply breaks off midway.
    for (const Reply& reply : {Reply{404, R"({"MinVersion":"9.0"})"}, {500}, {200, "{}", true}}) {
        EXPECT_EQ(Check(reply).State, LoadState::NetFail) << reply.status;
    }
    for (const char* body :
         {R"({"AppKey":"secret)", "[]", R"({"MinVersion":"abc"})", R"({"AppID":null})",
          R"({"CustomBoolID":"true"})", R"({"MinVersion":"9.0","CustomFloatID":2.5,"AppID":"x"})"}) {
        EXPECT_EQ(Check({200, body}).State, LoadState::PraseFail) << body;
    }
    // MinVersion was taken before the fraction in CustomFloatID stopped the reading, and AppID was
    // not. A document that fails this way does not quit, even with a minimum of 9.0.
    EXPECT_EQ(ConfigModule::Instance().MinVersion, "9.0");
    EXPECT_EQ(ConfigModule::Instance().AppID, std::nullopt);
    EXPECT_FALSE(world->IsQuitRequested());
    EXPECT_TRUE(log.notes.empty() && log.warnings.empty() && log.errors.empty());
}

TEST(VersionTest, NumbersCompareInOrderAndAMissingOneIsLowest) {
    EXPECT_TRUE(ConfigModule::IsExpired("1.2", "1.2.0"));
    // Parts compare as numbers, so 10 is above 9 although it sorts lower as text.
    EXPECT_FALSE(ConfigModule::IsExpired("1.10", "1.9"));
    EXPECT_FALSE(ConfigModule::IsExpired("1.2.3.4", "1.2.3.4"));
    // Too few parts, too many, an empty one, a letter and a negative number are all refused.
    for (const char* text : {"1", "1.2.3.4.5", "1..2", "1.x", "1.-2"}) {
        EXPECT_ANY_THROW(ConfigModule::IsExpired("1.0", text)) << text;
    }
}

}  // namespace
