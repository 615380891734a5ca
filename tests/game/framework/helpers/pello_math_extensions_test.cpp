// Number tests, ordinals and the index arithmetic of repeating lists.
#include "game/framework/helpers/pello_math_extensions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/framework/helpers/argument_out_of_range_error.h"

using M = PelloMathExtensions;

// The last digit picks st, nd or rd, unless the last two digits are 11 to 13: 21 gives 21st but
// 111 gives 111th. Zero and negative numbers take th.
TEST(PelloMathExtensions, OrderTextFollowsEnglishOrdinals) {
    const std::pair<int, const char*> cases[] = {
        {1, "1st"},     {2, "2nd"},   {3, "3rd"},   {4, "4th"},     {11, "11th"},
        {12, "12th"},   {13, "13th"}, {21, "21st"}, {101, "101st"}, {111, "111th"},
        {112, "112th"}, {0, "0th"},   {-1, "-1th"}, {-22, "-22th"}};
    for (const auto& [index, text] : cases) EXPECT_EQ(M::GetOrderText(index, true), text) << index;
    // With false only the suffix comes back, in upper case and without the number.
    EXPECT_EQ(M::GetOrderText(22, false), "ND");
    EXPECT_EQ(M::GetOrderText(13, false), "TH");
    EXPECT_EQ(M::GetOrderText(-3, false), "TH");
}

// The result is 1 - value. Both ends of the range are allowed, so 1.0 gives 0, while a value on
// either side of it throws.
TEST(PelloMathExtensions, ComplementAcceptsOnlyTheUnitRange) {
    EXPECT_FLOAT_EQ(M::Complement(0.25f), 0.75f);
    EXPECT_DOUBLE_EQ(M::Complement(1.0), 0.0);
    for (double bad : {1.5, -0.01}) {
        try {
            M::Complement(bad);
            ADD_FAILURE() << bad << " was accepted";
        } catch (const ArgumentOutOfRangeError& error) {
            EXPECT_STREQ(error.what(), "Expects value between in range 0 to 1.");
            EXPECT_EQ(error.ParamName(), "value");
        }
    }
    // Callers that know nothing of ArgumentOutOfRangeError can still catch it as
    // std::out_of_range.
    EXPECT_THROW(M::Complement(1.5f), std::out_of_range);
}

TEST(PelloMathExtensions, ToleranceAndExactComparison) {
    EXPECT_TRUE(M::IsEqual(1.04f, 1.0f, 0.05f));
    EXPECT_FALSE(M::IsEqual(1.06f, 1.0f, 0.05f));
    EXPECT_TRUE(M::IsEqual(0.95f, 1.0f, 0.05f));
    // 1.0000001f is stored as the very next float after 1, so Approximately allows not even the
    // smallest step.
    EXPECT_FALSE(M::Approximately(1.0f, 1.0000001f));
    EXPECT_TRUE(M::Approximately(0.5f, 0.5f));
}

TEST(PelloMathExtensions, BetweenAndRanges) {
    // The last argument says whether the bounds themselves count; InRange includes them.
    EXPECT_TRUE(M::Between(5, 5, 10, true));
    EXPECT_FALSE(M::Between(5, 5, 10, false));
    // Float bounds may come reversed; int bounds may not.
    EXPECT_TRUE(M::Between(7.0f, 10.0f, 5.0f, false));
    EXPECT_FALSE(M::Between(7, 10, 5, true));
    EXPECT_TRUE(M::InRange(10, 0, 10));
    EXPECT_FALSE(M::InRange(11, 0, 10));
}

TEST(PelloMathExtensions, InterpolationAndMapping) {
    EXPECT_DOUBLE_EQ(M::Lerp(0.5, 10, 20), 15);
    // The share is clamped to 0 to 1, so 2.0 stops at the upper end and -1.0 at the lower.
    EXPECT_DOUBLE_EQ(M::Lerp(2.0, 10, 20), 20);
    EXPECT_DOUBLE_EQ(M::Lerp(-1.0, 10, 20), 10);
    EXPECT_FLOAT_EQ(M::Normalize(15, 10, 20), 0.5f);
    // 15 lies half way from 10 to 20, so it maps to 100 + 0.5 * 100.
    EXPECT_FLOAT_EQ(M::Map(15, 10, 20, 100, 200), 150);
    EXPECT_FLOAT_EQ(M::Percentage(15, 10, 20), 50);
    // Inverse changes the sign; it is not 1 / value.
    EXPECT_FLOAT_EQ(M::Inverse(2.5f), -2.5f);
}

TEST(PelloMathExtensions, PowMultipliesAndIsOneForNoPositivePower) {
    EXPECT_EQ(M::Pow(2, 10), 1024);
    EXPECT_EQ(M::Pow(7, 0), 1);
    // A negative power multiplies nothing and gives 1, not a fraction.
    EXPECT_EQ(M::Pow(7, -3), 1);
    EXPECT_FLOAT_EQ(M::Pow(1.5f, 2), 2.25f);
    EXPECT_DOUBLE_EQ(M::Pow(-2.0, 3), -8.0);
}

// Angles run counter-clockwise from the positive x axis, so 90 points up and 180 left.
TEST(PelloMathExtensions, DegreeToDirection) {
    EXPECT_NEAR(M::DegreeToDirection(90).x, 0.0f, 1e-6f);
    EXPECT_NEAR(M::DegreeToDirection(90).y, 1.0f, 1e-6f);
    EXPECT_NEAR(M::DegreeToDirection(180).x, -1.0f, 1e-6f);
}

TEST(PelloMathExtensions, RepeatIndexCyclesThroughTheLastEntries) {
    // Past ten entries the last three repeat, as 7, 8, 9. Index 10 gives 9 again, so 9 comes twice
    // in a row at the seam, and 11 then gives 7. Indices below 10 come back unchanged.
    const int expected[] = {9, 7, 8, 9, 7};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(M::CalculateRepeatIndex(10 + i, 10, 3), expected[i]) << 10 + i;
    EXPECT_EQ(M::CalculateRepeatIndex(4, 10, 3), 4);
    EXPECT_EQ(M::CalculateRepeatIndex(9, 10, 3), 9);
}

TEST(PelloMathExtensions, LimitedIndexStepsEveryRepeatCountAndWraps) {
    // Four entries, each lasting three steps: 0 0 0 1 1 1 2 2 2 3 3 3 0 ...
    const int expected[] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 0, 0};
    // The value is divided by 3 and wrapped at 4: 11 gives 3, while 12 gives 4 and wraps to 0.
    for (int v = 0; v < 14; ++v) EXPECT_EQ(M::CalculateLimitedIndex(v, 4, 3), expected[v]) << v;
}

// A zero here would become an integer divisor, which is undefined behaviour in C++. For the repeat
// index, 12 lies past the ten entries, so the repeat count is really needed.
TEST(PelloMathExtensions, ZeroSizesAreArgumentErrorsNotTraps) {
    EXPECT_THROW(M::CalculateLimitedIndex(5, 0, 3), ArgumentOutOfRangeError);
    EXPECT_THROW(M::CalculateLimitedIndex(5, 4, 0), ArgumentOutOfRangeError);
    EXPECT_THROW(M::CalculateRepeatIndex(12, 10, 0), ArgumentOutOfRangeError);
}
