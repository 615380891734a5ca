// The seeded generator: ranges, ends and repeatability.
#include <gtest/gtest.h>

#include "engine/core/random.h"

// Draws many values from the seeded generator and checks the bounds of each, then reseeds to see
// the sequence repeat. The generator's state is static, so each test seeds it first and gets the
// same draws on every run.
TEST(Random, IntRangeIsHalfOpenAndAnEmptyRangeGivesMin) {
    engine::Random::Seed(7);
    bool sawMin = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = engine::Random::Range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);
        sawMin |= v == 3;
    }
    // With only 3, 4 and 5 possible, 2000 draws are ample to hit the lower end.
    EXPECT_TRUE(sawMin);
    EXPECT_EQ(engine::Random::Range(5, 5), 5);
    EXPECT_EQ(engine::Random::Range(5, 2), 5);
    EXPECT_EQ(engine::Random::Range(INT32_MIN, INT32_MIN + 1), INT32_MIN);
}

TEST(Random, FloatRangeStaysInsideBothEndsAndCircleInsideRadiusOne) {
    engine::Random::Seed(11);
    for (int i = 0; i < 2000; ++i) {
        const float f = engine::Random::Range(0.02f, 0.18f);
        ASSERT_GE(f, 0.02f);
        // Unlike the int overload, the float one may return its upper end.
        ASSERT_LE(f, 0.18f);
        const glm::vec2 p = engine::Random::InsideUnitCircle();
        ASSERT_LE(glm::dot(p, p), 1.0f);
    }
}

TEST(Random, SameSeedSameSequence) {
    engine::Random::Seed(42);
    std::vector<int> first;
    for (int i = 0; i < 10; ++i) first.push_back(engine::Random::Range(0, 1000));
    engine::Random::Seed(42);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(engine::Random::Range(0, 1000), first[i]);
}
