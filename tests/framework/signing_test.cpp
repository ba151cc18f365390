/*
 * Pins the exact output of the AABB signing helpers, with filler, marker and verify secret fixed
 * through the settings so that results are repeatable.
 */
#include "framework/remote/signing.h"

#include <gmock/gmock.h>

#include "support/test_world.h"

using namespace RVFramework;

namespace {

struct SigningTest : testing::Test, TestWorld {
    SigningTest() {
        settings.Set("signingFiller", std::string("_"));
        settings.Set("signingMarker", std::string("%"));
        settings.Set("signingVerifySecret", std::string("s"));
    }
};

TEST_F(SigningTest, TheTableThatShowPrintsRebuildsTheSecret) {
    AABB::Show("abc");
    // Each byte is printed less its index: 97-0, 98-1, 99-2.
    EXPECT_EQ(log.notes.back(), "{97,97,97}");
    EXPECT_ANY_THROW(AABB::Secret());

    AABB::Show("nineteen 字 together");
    settings.Set("signingTable", log.notes.back());
    EXPECT_EQ(AABB::Secret(), "nineteen 字 together");
}

TEST_F(SigningTest, InterweavingCountsCharactersAndEvensTheHalves) {
    std::string even;
    std::string odd;
    // Taken in turn from both halves, the characters spell 金币2x1_: each text is followed by its
    // length in characters, and the filler evens the count.
    AABB::Interweave("金币", "x", even, odd);
    EXPECT_EQ(even, "金21");
    EXPECT_EQ(odd, "币x_");
}

TEST_F(SigningTest, EncodingAddsUnreducedBytesAndNeedsAKey) {
    // Byte sums with a repeating key: 97+195=292, 195+169=364, 169+195=364.
    EXPECT_EQ(AABB::Encode("aé", "é"), "%292%364%364");
    EXPECT_EQ(AABB::Encode("abc", ""), "abc");
}

TEST_F(SigningTest, DigestsMatchIndependentlyComputedOnes) {
    EXPECT_EQ(AABB::MD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // 😀 becomes two question marks, one per UTF-16 unit, and 字 one.
    EXPECT_EQ(AABB::MD5("a字😀"), AABB::MD5("a???"));
    EXPECT_EQ(AABB::GetMD5Verify("金币=5", "game"), "57881edf9d91dd85692e70749e30b3e4");
}

}  // namespace
