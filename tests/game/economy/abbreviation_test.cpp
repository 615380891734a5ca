// Checks the amount abbreviations in both forms, their rounding, and currency symbols.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "game/economy/pello_string_extensions.h"
#include "tests/game/economy/culture_scope.h"

namespace {

// Checks how money amounts turn into short text and how currency codes turn into symbols. The
// suffix table is pinned first, because each abbreviated result ends in one of its entries. The
// argument's type picks the AbbrivateNum overload, and each overload has its own format: double
// keeps about three digits, int32_t keeps two decimals, and float is floored before it is written.
// Separators come from the current culture, so tests that depend on them pin one with
// CultureScope. Tests without a scope expect the en-US decimal point, which each scope puts back
// when it ends.
TEST(CurrencyAbbreviations, RunFromThousandToZz) {
    const auto& table = PelloStringExtensions::CURRENCY_ABBREVATIONS();
    // Five single letters plus 26 * 26 pairs give 681. The size is asserted fatally because the
    // lines below index up to 680.
    ASSERT_EQ(table.size(), 681u);
    EXPECT_EQ(table[0], "k");
    EXPECT_EQ(table[4], "q");
    EXPECT_EQ(table[5], "aa");
    EXPECT_EQ(table[6], "ab");
    // The second letter runs fastest: 5 + 25 = 30 is "az", and the next index moves the first
    // letter on to "ba".
    EXPECT_EQ(table[30], "az");
    EXPECT_EQ(table[31], "ba");
    EXPECT_EQ(table[679], "zy");
    EXPECT_EQ(table[680], "zz");
}

struct DoubleCase {
    double num;
    const char* enUs;
    const char* deDe;
};

// Gives the table of cases its own suite. Every row runs under both cultures, so a row must hold
// the text for each.
class AbbreviateDouble : public testing::TestWithParam<DoubleCase> {};

TEST_P(AbbreviateDouble, InEnUsAndDeDe) {
    const DoubleCase& c = GetParam();
    {
        // The inner block ends this scope before the next culture is set, so the two never
        // overlap.
        CultureScope culture("en-US");
        EXPECT_EQ(PelloStringExtensions::AbbrivateNum(c.num), c.enUs) << c.num;
    }
    {
        CultureScope culture("de-DE");
        EXPECT_EQ(PelloStringExtensions::AbbrivateNum(c.num), c.deDe) << c.num;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, AbbreviateDouble,
    testing::Values(DoubleCase{0, "0", "0"}, DoubleCase{999, "999", "999"},
                    // Still below 1000, so whole and grouped even though it rounds up to 1000.
                    DoubleCase{999.5, "1,000", "1.000"}, DoubleCase{-0.4, "0", "0"},
                    DoubleCase{-1234.4, "-1,234", "-1.234"}, DoubleCase{-1234.5, "-1,235", "-1.235"},
                    DoubleCase{-5000, "-5,000", "-5.000"}, DoubleCase{-1e7, "-10,000,000", "-10.000.000"},
                    DoubleCase{1000, "1.00k", "1,00k"}, DoubleCase{1500, "1.50k", "1,50k"},
                    DoubleCase{1234.5, "1.23k", "1,23k"},
                    // 1.005 is 1.00499... in binary; the 15-digit step makes it a true half.
                    DoubleCase{1005, "1.01k", "1,01k"}, DoubleCase{12345, "12.3k", "12,3k"},
                    DoubleCase{12355, "12.3k", "12,3k"}, DoubleCase{99999, "100k", "100k"},
                    DoubleCase{123456, "123k", "123k"}, DoubleCase{999999, "1000k", "1000k"},
                    DoubleCase{4560000, "4.56m", "4,56m"}, DoubleCase{1e9, "1.00b", "1,00b"},
                    DoubleCase{2.5e12, "2.50t", "2,50t"}, DoubleCase{1e15, "1.00q", "1,00q"},
                    DoubleCase{1e18, "1.00aa", "1,00aa"}, DoubleCase{4.56e18, "4.56aa", "4,56aa"},
                    DoubleCase{1e21, "1.00ab", "1,00ab"}, DoubleCase{1e308, "100ds", "100ds"},
                    DoubleCase{std::numeric_limits<double>::infinity(), "\u221E", "\u221E"},
                    DoubleCase{-std::numeric_limits<double>::infinity(), "-\u221E", "-\u221E"},
                    DoubleCase{std::numeric_limits<double>::quiet_NaN(), "NaN", "NaN"}));

// The table above registers as Table/AbbreviateDouble, so this plain test can share the suite name
// without using the fixture.
TEST(AbbreviateDouble, UsesTheCultureGroupSeparator) {
    CultureScope culture("fr-FR");
    // The group separator here is the narrow no-break space U+202F, not an ordinary space. The
    // escape takes exactly four hex digits, so the 234 after it stays text.
    EXPECT_EQ(PelloStringExtensions::AbbrivateNum(-1234567.0), "-1\u202F234\u202F567");
    EXPECT_EQ(PelloStringExtensions::AbbrivateNum(12345.0), "12,3k");
}

TEST(AbbreviateUnsigned, SmallAmountsArePlainDigits) {
    CultureScope culture("de-DE");
    // The braced type matters: a bare 0 is an int and would not select the unsigned overload.
    EXPECT_EQ(PelloStringExtensions::AbbrivateNum(uint64_t{0}), "0");
    EXPECT_EQ(PelloStringExtensions::AbbrivateNum(uint64_t{999}), "999");
    EXPECT_EQ(PelloStringExtensions::AbbrivateNum(uint64_t{123456}), "123k");
    EXPECT_EQ(PelloStringExtensions::AbbrivateNum(uint64_t{1500}), "1,50k");
}

TEST(AbbreviateUnsigned, LargestValue) {
    // The maximum is about 18.4 * 10^18, and 10^18 is table index 5, "aa". A route through a
    // signed 64-bit value could not hold it.
    EXPECT_EQ(PelloStringExtensions::AbbrivateNum(std::numeric_limits<uint64_t>::max()), "18.4aa");
    EXPECT_EQ(PelloStringExtensions::AbbrivateNum(uint64_t{1000000000000000000}), "1.00aa");
}

struct IntCase {
    int32_t num;
    const char* enUs;
    const char* deDe;
};

// Kept apart from the double suite because the same number reads differently here: 123456 gives
// "123.46k" rather than "123k", and -5000 has no group separator.
class AbbreviateInt : public testing::TestWithParam<IntCase> {};

TEST_P(AbbreviateInt, InEnUsAndDeDe) {
    const IntCase& c = GetParam();
    {
        CultureScope culture("en-US");
        EXPECT_EQ(PelloStringExtensions::AbbrivateNum(c.num), c.enUs) << c.num;
    }
    {
        CultureScope culture("de-DE");
        EXPECT_EQ(PelloStringExtensions::AbbrivateNum(c.num), c.deDe) << c.num;
    }
}

// Two decimals stay whatever the size of the whole part, so 999999 becomes "1000.00k". The lowest
// int32_t is in the table because its positive counterpart does not fit the type.
INSTANTIATE_TEST_SUITE_P(Table, AbbreviateInt,
                         testing::Values(IntCase{0, "0", "0"}, IntCase{999, "999", "999"},
                                         IntCase{-5000, "-5000", "-5000"}, IntCase{1000, "1.00k", "1,00k"},
                                         IntCase{1500, "1.50k", "1,50k"}, IntCase{1005, "1.01k", "1,01k"},
                                         IntCase{123456, "123.46k", "123,46k"},
                                         IntCase{999999, "1000.00k", "1000,00k"},
                                         IntCase{4560000, "4.56m", "4,56m"},
                                         IntCase{std::numeric_limits<int32_t>::max(), "2.15b", "2,15b"},
                                         IntCase{std::numeric_limits<int32_t>::min(), "-2147483648",
                                                 "-2147483648"}));

TEST(AbbreviateFloat, TakesTheFloorFirst) {
    EXPECT_EQ(PelloStringExtensions::AbbrivateNum(999.9f), "999");
    EXPECT_EQ(PelloStringExtensions::AbbrivateNum(1500.7f), "1.50k");
    // Floor goes down, not towards zero, so -0.5 becomes -1 while 0.5 becomes 0.
    EXPECT_EQ(PelloStringExtensions::AbbrivateNum(-0.5f), "-1");
    EXPECT_EQ(PelloStringExtensions::AbbrivateNum(0.5f), "0");
    // The two decimals show that a floored float follows the int format, not the double one.
    EXPECT_EQ(PelloStringExtensions::AbbrivateNum(123456.0f), "123.46k");
}

// Beyond the int range the floor is still the number written, not a wrapped one.
TEST(AbbreviateFloat, BeyondTheIntRange) {
    EXPECT_EQ(PelloStringExtensions::AbbrivateNum(1e10f), "10.00b");
    EXPECT_EQ(PelloStringExtensions::AbbrivateNum(3e15f), "3.00q");
    // 1e10 is exactly representable as a float, so every digit of the text can be compared.
    EXPECT_EQ(PelloStringExtensions::AbbrivateNum(-1e10f), "-10000000000");
    EXPECT_EQ(PelloStringExtensions::AbbrivateNum(std::numeric_limits<float>::infinity()), "\u221E");
    EXPECT_EQ(PelloStringExtensions::AbbrivateNum(std::nanf("")), "NaN");
}

TEST(CurrencySymbol, FirstCultureWithTheCodeGivesTheSymbol) {
    EXPECT_EQ(PelloStringExtensions::ToCurrencySymbol("USD"), "$");
    // Lower-case codes match too.
    EXPECT_EQ(PelloStringExtensions::ToCurrencySymbol("eur"), "\u20AC");
    EXPECT_EQ(PelloStringExtensions::ToCurrencySymbol("GBP"), "\u00A3");
    EXPECT_EQ(PelloStringExtensions::ToCurrencySymbol("TRY"), "\u20BA");
    EXPECT_EQ(PelloStringExtensions::ToCurrencySymbol("brl"), "R$");
    EXPECT_EQ(PelloStringExtensions::ToCurrencySymbol("JPY"), "\u00A5");
}

TEST(CurrencySymbol, UnknownCodeComesBackUnchanged) {
    EXPECT_EQ(PelloStringExtensions::ToCurrencySymbol("XYZ"), "XYZ");
    // The whole code must match: "usdx" starts like a known code but is returned as given, in its
    // own case.
    EXPECT_EQ(PelloStringExtensions::ToCurrencySymbol("usdx"), "usdx");
    EXPECT_EQ(PelloStringExtensions::ToCurrencySymbol(""), "");
}

}  // namespace
