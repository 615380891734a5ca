// Checks the decimal rounding and grouping that the abbreviations are built on.
#include "game/economy/number_format.h"

#include <gtest/gtest.h>

#include "tests/game/economy/culture_scope.h"

namespace {

// Checks the text made from numbers in two stages: TwoDecimals rounds, and Join writes the result
// with the culture's separator. A parameter table covers doubles, and separate tests cover floats,
// grouping and plain whole digits. Tests whose result depends on separators set a culture first.
struct TwoDecimalCase {
    double value;
    const char* text;
};

class TwoDecimals : public testing::TestWithParam<TwoDecimalCase> {};

// The double nearest to 1.005 lies slightly below it, so rounding its binary value directly would
// give 1.00. Cut to fifteen significant digits it is 1.005 again, and the half then rounds away
// from zero to 1.01.
TEST_P(TwoDecimals, RoundsTheFifteenDigitValueHalfAwayFromZero) {
    EXPECT_EQ(NumberFormat::Join(NumberFormat::TwoDecimals(GetParam().value)), GetParam().text) << GetParam().value;
}

// The rows include carries into a new digit, as from 9.995 to 10.00, and a small negative that
// rounds to zero and must lose its minus sign.
INSTANTIATE_TEST_SUITE_P(Table, TwoDecimals,
                         testing::Values(TwoDecimalCase{0.0, "0.00"}, TwoDecimalCase{0.0005, "0.00"},
                                         TwoDecimalCase{0.004, "0.00"}, TwoDecimalCase{0.005, "0.01"},
                                         TwoDecimalCase{0.0951, "0.10"}, TwoDecimalCase{1.005, "1.01"},
                                         TwoDecimalCase{2.675, "2.68"}, TwoDecimalCase{9.995, "10.00"},
                                         TwoDecimalCase{99.995, "100.00"}, TwoDecimalCase{999.999, "1000.00"},
                                         TwoDecimalCase{123456789.125, "123456789.13"},
                                         TwoDecimalCase{1e20, "100000000000000000000.00"},
                                         TwoDecimalCase{-1.005, "-1.01"}, TwoDecimalCase{-0.001, "0.00"}));

// A float holds about seven decimal digits, so it must not be treated as a fifteen-digit double,
// which would expose its conversion noise.
TEST(TwoDecimals, FloatsKeepSevenDigits) {
    EXPECT_EQ(NumberFormat::Join(NumberFormat::TwoDecimals(999.999f)), "1000.00");
    EXPECT_EQ(NumberFormat::Join(NumberFormat::TwoDecimals(0.125f)), "0.13");
    EXPECT_EQ(NumberFormat::Join(NumberFormat::TwoDecimals(123.456f)), "123.46");
}

TEST(TwoDecimals, JoinUsesTheCultureDecimalSeparator) {
    CultureScope culture("tr-TR");
    // Join changes the decimal separator only; the thousands stay ungrouped.
    EXPECT_EQ(NumberFormat::Join(NumberFormat::TwoDecimals(1234.5)), "1234,50");
}

TEST(N0, GroupsWholeNumbers) {
    CultureScope culture("en-US");
    EXPECT_EQ(NumberFormat::N0(0.5), "1");
    // Halves move away from zero on both sides, so -0.5 becomes -1.
    EXPECT_EQ(NumberFormat::N0(-0.5), "-1");
    EXPECT_EQ(NumberFormat::N0(123.0), "123");
    EXPECT_EQ(NumberFormat::N0(1234.0), "1,234");
    EXPECT_EQ(NumberFormat::N0(123456.0), "123,456");
    EXPECT_EQ(NumberFormat::N0(-1234567.0), "-1,234,567");
    EXPECT_EQ(NumberFormat::N0(1e21), "1,000,000,000,000,000,000,000");
}

TEST(WholeDigits, NoGrouping) {
    EXPECT_EQ(NumberFormat::WholeDigits(-12345.0), "-12345");
    // Negative zero must not print its sign.
    EXPECT_EQ(NumberFormat::WholeDigits(-0.0), "0");
}

}  // namespace
