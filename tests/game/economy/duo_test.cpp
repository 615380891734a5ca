// Checks Duo texts, ordering, stepping, arithmetic, text conversion and random draws.
#include "game/economy/duo.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/random.h"
#include "game/economy/duo_extensions.h"

namespace {

// Covers a number type that stores powers of two as a digit from 0 to 9 and a base that counts
// tens, so its index is base * 10 + digit. Arithmetic, stepping and random draws all work on that
// index, and carries between digit and base follow from it. The table here pins the display text,
// while DuoExtensions has a separate "digit,base" form for saving. Draws come from one shared
// engine generator, which the random tests seed first to stay repeatable.
struct TextCase {
    Duo duo;
    const char* text;
};

class DuoText : public testing::TestWithParam<TextCase> {};

TEST_P(DuoText, ToString) { EXPECT_EQ(GetParam().duo.ToString(), GetParam().text); }

// The digit gives the number and the base gives the suffix: Duo(9, 1) is 2^9 with "k". Index 0
// shows "0", although 2^0 is 1. The named 1024, 2048 and 4096 print in full, and Duo(3, 1) is
// already "8k".
INSTANTIATE_TEST_SUITE_P(Table, DuoText,
                         testing::Values(TextCase{Duo::Zero, "0"}, TextCase{Duo(0, 0), "0"}, TextCase{Duo(), "2"},
                                         TextCase{Duo::N2, "2"}, TextCase{Duo(9, 0), "512"},
                                         TextCase{Duo::N1024, "1024"}, TextCase{Duo::N2048, "2048"},
                                         TextCase{Duo::N4096, "4096"}, TextCase{Duo(3, 1), "8k"},
                                         TextCase{Duo(9, 1), "512k"}, TextCase{Duo(0, 2), "1m"},
                                         TextCase{Duo(4, 5), "16q"}, TextCase{Duo(0, 6), "1aa"},
                                         TextCase{Duo(7, 681), "128zz"}));

TEST(Duo, TextTablesRejectIndicesOutsideThem) {
    EXPECT_EQ(Duo::NumberToString(9), "512");
    EXPECT_EQ(Duo::NumberBaseToString(0), "");
    // Base 0 has no suffix, so bases run one ahead of the abbreviation table: its last entry, 680,
    // is base 681.
    EXPECT_EQ(Duo::NumberBaseToString(681), "zz");
    EXPECT_THROW(Duo::NumberToString(10), std::out_of_range);
    EXPECT_THROW(Duo::NumberToString(-1), std::out_of_range);
    EXPECT_THROW(Duo::NumberBaseToString(682), std::out_of_range);
    EXPECT_THROW(Duo(0, 682).ToString(), std::out_of_range);
}

TEST(Duo, OrdersByBaseThenValue) {
    // The base decides first, so a digit of 9 still loses to the next base. Digits count only
    // between equal bases.
    EXPECT_LT(Duo(9, 0), Duo(0, 1));
    EXPECT_LT(Duo(2, 3), Duo(3, 3));
    EXPECT_GT(Duo(0, 4), Duo(9, 3));
    EXPECT_LE(Duo(3, 1), Duo(3, 1));
    EXPECT_GE(Duo(3, 1), Duo(3, 1));
    EXPECT_EQ(Duo(3, 1), Duo(3, 1));
    EXPECT_NE(Duo(3, 1), Duo(1, 3));
}

TEST(Duo, StepsCarryAndBorrowInPlace) {
    Duo a(9, 1);
    Duo& same = ++a;
    EXPECT_EQ(&same, &a);
    // Index 19 plus 1 is 20, so the digit wraps to 0 and the base goes up.
    EXPECT_EQ(a, Duo(0, 2));
    EXPECT_EQ(--a, Duo(9, 1));
    Duo b(4, 0);
    EXPECT_EQ(++b, Duo(5, 0));
    EXPECT_EQ(--b, Duo(4, 0));
}

TEST(Duo, ArithmeticAddsExponents) {
    // 15 + 7 = 22, or Duo(2, 2). Adding indices multiplies the amounts they stand for.
    EXPECT_EQ(Duo(5, 1) + 7, Duo(2, 2));
    EXPECT_EQ(Duo(5, 1) + Duo(3, 0), Duo(8, 1));
    EXPECT_EQ(Duo(5, 1) - Duo(3, 0), Duo(2, 1));
    // 3 - 15 would be a negative index, which no Duo can hold, so the result is empty. Exactly 0
    // is still allowed, as the next line shows.
    EXPECT_EQ(Duo(3, 0) - Duo(5, 1), std::nullopt);
    EXPECT_EQ(Duo(3, 1) - Duo(3, 1), Duo::Zero);
    EXPECT_EQ(Duo(2, 1) - 5, Duo(7, 0));
    EXPECT_EQ(Duo(2, 0) - 3, std::nullopt);
    EXPECT_EQ(Duo(2, 0) - 2, Duo::Zero);
}

TEST(DuoExtensions, IndexRoundTrip) {
    EXPECT_EQ(DuoExtensions::ToInt(Duo(3, 1)), 13);
    EXPECT_EQ(DuoExtensions::ToDuo(13), Duo(3, 1));
    EXPECT_EQ(DuoExtensions::ToDuo(0), Duo::Zero);
    for (int n = 0; n < 200; ++n) EXPECT_EQ(DuoExtensions::ToInt(DuoExtensions::ToDuo(n)), n);
}

TEST(DuoExtensions, TextForm) {
    EXPECT_EQ(DuoExtensions::ConvertToSaveAsString(Duo(3, 1)), "3,1");
    EXPECT_EQ(DuoExtensions::ConvertToSaveAsString(Duo::Zero), "0,0");
    EXPECT_EQ(DuoExtensions::ConvertToDuo("3,1"), Duo(3, 1));
    EXPECT_EQ(DuoExtensions::ConvertToDuo("0,0"), Duo::Zero);
    EXPECT_EQ(DuoExtensions::ConvertToDuo("9,681"), Duo(9, 681));
    // Covers a digit above 9, missing or extra parts, signs, trailing characters and a base too
    // large for an int.
    for (const char* bad : {"12,1", "3", "a,1", "3,-1", "1,2,3", "-1,2", "", ",", "3,", ",1", "3,1x", "3,99999999999"}) {
        EXPECT_EQ(DuoExtensions::ConvertToDuo(bad), std::nullopt) << bad;
        // Starts out filled, to show that a failed conversion clears the output.
        std::optional<Duo> out = Duo::N2;
        EXPECT_FALSE(DuoExtensions::TryConvertDuo(bad, out)) << bad;
        EXPECT_EQ(out, std::nullopt) << bad;
    }
    std::optional<Duo> out;
    EXPECT_TRUE(DuoExtensions::TryConvertDuo("3,1", out));
    EXPECT_EQ(out, Duo(3, 1));
}

TEST(DuoRandom, DrawsStayInTheirRange) {
    engine::Random::Seed(7);
    bool sawLow = false;
    bool sawHigh = false;
    for (int i = 0; i < 500; ++i) {
        // The count includes the start: four values from index 8 are 8, 9, 10 and 11, so Duo(1, 1)
        // is the highest.
        const Duo d = Duo::Random(Duo(8, 0), 4);
        EXPECT_GE(d, Duo(8, 0));
        EXPECT_LE(d, Duo(1, 1));
        sawLow = sawLow || d == Duo(8, 0);
        sawHigh = sawHigh || d == Duo(1, 1);
        // With a Duo as the second argument the upper end is excluded: indices 5 to 14.
        const Duo e = Duo::Random(Duo(5, 0), Duo(5, 1));
        EXPECT_GE(e, Duo(5, 0));
        EXPECT_LT(e, Duo(5, 1));
    }
    // Staying in range would also hold for a draw that never reaches its ends, so both must turn
    // up within the 500 draws.
    EXPECT_TRUE(sawLow);
    EXPECT_TRUE(sawHigh);
}

TEST(DuoRandom, EmptyOrBackwardRangesGiveMin) {
    // None of these ranges holds a value to draw from, so the minimum comes back.
    engine::Random::Seed(3);
    EXPECT_EQ(Duo::Random(Duo(4, 2), 0), Duo(4, 2));
    EXPECT_EQ(Duo::Random(Duo(4, 2), Duo(4, 2)), Duo(4, 2));
    EXPECT_EQ(Duo::Random(Duo(4, 2), Duo(1, 0)), Duo(4, 2));
}

TEST(DuoRandom, WeightedDrawPicksTheTopOrTheRest) {
    engine::Random::Seed(11);
    for (int i = 0; i < 100; ++i) {
        // A weight above 1 makes the top certain whatever is drawn: 1 + 5 = 6. A negative weight
        // rules it out.
        EXPECT_EQ(Duo::WeightedRandom(Duo(1, 0), 5, 1.5f), Duo(6, 0));
        const Duo rest = Duo::WeightedRandom(Duo(1, 0), 5, -0.5f);
        EXPECT_GE(rest, Duo(1, 0));
        EXPECT_LT(rest, Duo(5, 0));
    }
}

TEST(DuoRandom, SameSeedSameDraws) {
    engine::Random::Seed(42);
    const Duo a = Duo::Random(Duo::N2, 100);
    const Duo b = Duo::WeightedRandom(Duo::N2, 30, 0.5f);
    // Both draws use the same generator, so after reseeding they must be repeated in the same
    // order.
    engine::Random::Seed(42);
    EXPECT_EQ(Duo::Random(Duo::N2, 100), a);
    EXPECT_EQ(Duo::WeightedRandom(Duo::N2, 30, 0.5f), b);
}

}  // namespace
