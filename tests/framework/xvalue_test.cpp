/*
 * Checks the value holders, which keep the Base64 of a value's text and decode it when the value
 * is read. That makes two things testable apart: the exact stored text, and how leniently it is
 * read back. Comparison, hashing and stepping go by the decoded value, so differently stored texts
 * can be equal.
 */
#include "framework/values/xvalue.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <locale>

using namespace RVFramework;

namespace {

// Decimal comma and dots between groups of three digits. Holders follow the comma but not the
// grouping: 1234.5 prints as "1234,5".
struct Continental : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(ValueHolders, StoreOnlyTheBase64OfTheValuesText) {
    EXPECT_EQ(Xint(15).Internal(), "MTU=");
    EXPECT_EQ(Xint(0).Internal(), "MA==");
    EXPECT_EQ(Xint(-1).Internal(), "LTE=");
    EXPECT_EQ(Xfloat(1.5F).Internal(), "MS41");
    EXPECT_EQ(BaseLayer::Xbool(false).Internal(), "RmFsc2U=");
    // The first text starts with the typographic minus sign, which is outside ASCII and is stored
    // as a question mark.
    EXPECT_EQ(Xint::TableToEncrypt("−1"), Xint::TableToEncrypt("?1"));
}

TEST(ValueHolders, ReadLenientTextsAndGiveTheDefaultForUnreadableOnes) {
    // Surrounding white space and one sign are accepted. A fraction, a second sign or a number
    // just past INT_MAX gives 0 instead of an error.
    const std::pair<const char*, int> integers[] = {
        {" 15", 15}, {"+7\n", 7}, {"-2147483648", INT_MIN}, {"2147483648", 0}, {"1.5", 0},
        {"+-1", 0},  {"", 0}};
    for (const auto& [text, value] : integers) {
        EXPECT_EQ(Xint(Xint::TableToEncrypt(text)).Value(), value) << text;
    }
    EXPECT_EQ(Xint("15").Value(), 0) << "a plain text is not a stored text";
    EXPECT_EQ(Xfloat(Xfloat::TableToEncrypt(" 1,250.5e1 ")).Value(), 12505.0F);
    EXPECT_TRUE(Xbool(Xbool::TableToEncrypt(" tRUE ")).Value());
    EXPECT_FALSE(Xbool(Xbool::TableToEncrypt("yes")).Value());
    // Converting directly throws on the same text for which Value() quietly returns false.
    EXPECT_THROW(Xbool::ConvertFromString("yes"), std::invalid_argument);
}

TEST(ValueHolders, FloatsKeepSevenSignificantDigits) {
    // Exponents appear from 1E+07 upwards and below 0.0001, and carry at least two digits.
    const std::pair<float, const char*> cases[] = {
        {1.0F / 3, "0.3333333"}, {1234567.0F, "1234567"}, {1e7F, "1E+07"}, {123456789.0F, "1.234568E+08"},
        {0.0001F, "0.0001"},     {1e-5F, "1E-05"},        {NAN, "NaN"},    {-INFINITY, "-Infinity"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(Xfloat(value).ToString(), text);
    }
    EXPECT_EQ(Xfloat(1.5F).ToString(".2f"), "1.50");
    // The locale takes ownership of the facet and deletes it.
    const std::locale continental(std::locale::classic(), new Continental);
    EXPECT_EQ(Xfloat(1234.5F).ToString(continental), "1234,5");
    EXPECT_EQ(Xint(-1234567).ToString(continental), "-1234567");
}

TEST(ValueHolders, CompareAndHashByValue) {
    // "IDE1" decodes to " 15", so it equals 15 although the stored texts differ.
    const Xint padded("IDE1");
    EXPECT_TRUE(padded.Equals(Xint(15)));
    EXPECT_EQ(padded.GetHashCode(), 15);
    EXPECT_EQ(padded.CompareTo(400), -1);
    // Unlike the built-in operators, NaN equals itself here and sorts below negative infinity. Its
    // hash is 0x7F800000, and negative zero hashes like zero.
    EXPECT_TRUE(Xfloat(NAN).Equals(Xfloat(NAN)));
    EXPECT_EQ(Xfloat(NAN).CompareTo(-INFINITY), -1);
    EXPECT_EQ(Xfloat(NAN).GetHashCode(), 2139095040);
    EXPECT_EQ(Xfloat(Xfloat::TableToEncrypt("-0")).GetHashCode(), 0);
}

TEST(ValueHolders, UntypedComparisonKnowsOnlyItsOwnFamily) {
    const Xint holder = 15;
    EXPECT_TRUE(holder.Equals(std::any(15)));
    EXPECT_TRUE(holder.Equals(std::any(Xint(15))));
    // A BaseLayer::Xint with the same number is still a different type and never equal. An empty
    // std::any sorts first, while a foreign type throws when ordered.
    EXPECT_FALSE(holder.Equals(std::any(BaseLayer::Xint(15))));
    EXPECT_FALSE(holder.Equals(std::any()));
    EXPECT_EQ(holder.CompareTo(std::any()), 1);
    EXPECT_THROW(holder.CompareTo(std::any("15")), std::invalid_argument);
}

TEST(ValueHolders, StepAndNegate) {
    // Stepping past the maximum wraps round, and an unreadable text counts as 0 before the step.
    EXPECT_EQ((++Xint(INT_MAX)).Value(), INT_MIN);
    EXPECT_EQ((++Xint("unreadable")).Value(), 1);
    EXPECT_EQ((--Xfloat(0.5F)).Value(), -0.5F);
    EXPECT_EQ((!Xbool(false)).Internal(), "VHJ1ZQ==");
}

}  // namespace
