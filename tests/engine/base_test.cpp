/*
 * Checks the edges of the base helpers: encodings that must survive a round trip or cope with bad
 * input, and an addition that clamps.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/base/base64.h"
#include "engine/base/guarded_int.h"
#include "engine/base/utf8.h"

namespace {

TEST(Base64, KeepsEveryLengthAndRefusesWhatIsNotBase64) {
    // Lengths 0 to 3 cover each padding case; the explicit length keeps the zero bytes.
    for (const std::string& bytes :
         {std::string(), std::string("f"), std::string("fo"), std::string("f\0\0", 3)}) {
        EXPECT_EQ(FromBase64(ToBase64(bytes)), bytes);
    }
    EXPECT_EQ(ToBase64("foob"), "Zm9vYg==");
    EXPECT_EQ(FromBase64("Zm9v\nYg=="), "foob");
    // In order: a short group, a foreign character, too much padding, data after padding, padding
    // alone, and dashes, which standard Base64 lacks.
    for (const char* text : {"Zm9", "Zm!v", "Z===", "Zg==Zg==", "====", "Zm9v----"}) {
        EXPECT_EQ(FromBase64(text), std::nullopt) << text;
    }
}

TEST(Utf8, ConvertsEveryWidthAndSurvivesBrokenBytes) {
    const std::string text = "aé币😀";
    EXPECT_EQ(DecodeUtf8(text), U"aé币😀");
    EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text);
    // The emoji takes two UTF-16 units.
    EXPECT_EQ(Utf16Length(text), 5);
    // The stray byte and the cut-off sequence become one replacement character each.
    EXPECT_EQ(DecodeUtf8("\x80x\xe5\xb8"), U"\ufffdx\ufffd");
}

TEST(SaturatingAdd, StopsAtBothEnds) {
    EXPECT_EQ(SaturatingAdd(GuardedInt(INT_MAX - 1), 5), INT_MAX);
    EXPECT_EQ(SaturatingAdd(INT_MIN, -1), INT_MIN);
}

}  // namespace
