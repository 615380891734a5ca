// Checks the easing curves at fixed points, the dispatch by selection and the odd curves.
#include "game/framework/easing/ease_helper.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace {

// One sample of a curve: the selection, the progress fed in and the value expected back. The value
// lists below brace-initialise it by position, so reordering the fields would silently change
// their meaning or stop them compiling.
struct EasePoint {
    EaseType ease;
    float t;
    float expected;
};

// gtest prints a case's parameter through this operator, so a failure shows the curve, the
// progress and the expected value; without it gtest would fall back to dumping bytes. It shares a
// namespace with EasePoint so that argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& out, const EasePoint& p) {
    return out << EaseTypeName(p.ease) << "(" << p.t << ") = " << p.expected;
}

// Adds nothing to the gtest base; it exists so that the Ends, Inside and Outside lists can run
// through the same test body.
class EaseAtPoint : public testing::TestWithParam<EasePoint> {};

// Goes through Ease with a selection instead of calling the curve directly, so each sample checks
// both that the dispatch reaches the right curve and that the curve has the right shape.
TEST_P(EaseAtPoint, MatchesTheCurve) {
    const EasePoint& p = GetParam();
    // The tolerance absorbs single-precision rounding but is far below 2^-11, the smallest gap by
    // which an exponential end misses 0 or 1, so those gaps are really tested.
    EXPECT_NEAR(EaseHelper::Ease(p.t, p.ease), p.expected, 2e-6f);
}

// Ends of every curve; the exponential ones deliberately miss 0 and 1 by 2^-10.
INSTANTIATE_TEST_SUITE_P(Ends, EaseAtPoint,
                         testing::Values(EasePoint{EaseType::Linear, 0, 0}, EasePoint{EaseType::Linear, 1, 1},
                                         EasePoint{EaseType::InSine, 0, 0}, EasePoint{EaseType::InSine, 1, 1},
                                         EasePoint{EaseType::OutSine, 0, 0}, EasePoint{EaseType::OutSine, 1, 1},
                                         EasePoint{EaseType::InOutSine, 0, 0}, EasePoint{EaseType::InOutSine, 1, 1},
                                         EasePoint{EaseType::InQuad, 1, 1}, EasePoint{EaseType::OutQuad, 1, 1},
                                         EasePoint{EaseType::InOutQuad, 1, 1}, EasePoint{EaseType::InCubic, 1, 1},
                                         EasePoint{EaseType::OutCubic, 0, 0}, EasePoint{EaseType::InOutCubic, 1, 1},
                                         EasePoint{EaseType::InQuart, 1, 1}, EasePoint{EaseType::OutQuart, 0, 0},
                                         EasePoint{EaseType::InOutQuart, 1, 1}, EasePoint{EaseType::InQuint, 1, 1},
                                         EasePoint{EaseType::OutQuint, 0, 0}, EasePoint{EaseType::InOutQuint, 1, 1},
                                         EasePoint{EaseType::InExpo, 0, 0.0009765625f},
                                         EasePoint{EaseType::InExpo, 1, 1}, EasePoint{EaseType::OutExpo, 0, 0},
                                         EasePoint{EaseType::OutExpo, 1, 0.9990234375f},
                                         EasePoint{EaseType::InOutExpo, 0, 0.00048828125f},
                                         EasePoint{EaseType::InOutExpo, 1, 0.99951171875f},
                                         EasePoint{EaseType::InCirc, 1, 1}, EasePoint{EaseType::OutCirc, 0, 0},
                                         EasePoint{EaseType::InOutCirc, 0, 0}, EasePoint{EaseType::InOutCirc, 1, 1},
                                         EasePoint{EaseType::InElastic, 0, 0}, EasePoint{EaseType::InElastic, 1, 1},
                                         EasePoint{EaseType::OutElastic, 0, 0}, EasePoint{EaseType::OutElastic, 1, 1},
                                         EasePoint{EaseType::InOutElastic, 0, 0},
                                         EasePoint{EaseType::InOutElastic, 1, 1}, EasePoint{EaseType::InBack, 0, 0},
                                         EasePoint{EaseType::InBack, 1, 1}, EasePoint{EaseType::OutBack, 0, 0},
                                         EasePoint{EaseType::OutBack, 1, 1}, EasePoint{EaseType::InOutBack, 0, 0},
                                         EasePoint{EaseType::InOutBack, 1, 1}, EasePoint{EaseType::InBounce, 0, 0},
                                         EasePoint{EaseType::InBounce, 1, 1}, EasePoint{EaseType::OutBounce, 0, 0},
                                         EasePoint{EaseType::OutBounce, 1, 1}, EasePoint{EaseType::InOutBounce, 0, 0},
                                         EasePoint{EaseType::InOutBounce, 1, 1}));

// Many samples follow from one another. An Out curve mirrors its In curve: InBounce at 0.5 is 1 -
// 0.765625 = 0.234375. Most InOut curves are the In curve at half size: InOutBounce at 0.25 is
// 0.234375 / 2 = 0.1171875. InOutBack is an exception, dipping to -0.0997 where half of InBack
// would give -0.0438. The four OutBounce samples fall one in each of its arcs, and back and
// elastic samples leave [0, 1] on purpose. Linear at 1.5 stays 1.5, as this path does not clamp.
INSTANTIATE_TEST_SUITE_P(
    Inside, EaseAtPoint,
    testing::Values(EasePoint{EaseType::Linear, 1.5f, 1.5f}, EasePoint{EaseType::InSine, 0.5f, 0.29289322f},
                    EasePoint{EaseType::OutSine, 0.5f, 0.70710678f}, EasePoint{EaseType::InOutSine, 0.25f, 0.14644661f},
                    EasePoint{EaseType::InQuad, 0.5f, 0.25f}, EasePoint{EaseType::OutQuad, 0.5f, 0.75f},
                    EasePoint{EaseType::InOutQuad, 0.25f, 0.125f}, EasePoint{EaseType::InOutQuad, 0.75f, 0.875f},
                    EasePoint{EaseType::InCubic, 0.5f, 0.125f}, EasePoint{EaseType::OutCubic, 0.5f, 0.875f},
                    EasePoint{EaseType::InOutCubic, 0.25f, 0.0625f}, EasePoint{EaseType::InOutCubic, 0.75f, 0.9375f},
                    EasePoint{EaseType::InQuart, 0.5f, 0.0625f}, EasePoint{EaseType::OutQuart, 0.5f, 0.9375f},
                    EasePoint{EaseType::InOutQuart, 0.25f, 0.03125f}, EasePoint{EaseType::InOutQuart, 0.75f, 0.96875f},
                    EasePoint{EaseType::InQuint, 0.5f, 0.03125f}, EasePoint{EaseType::OutQuint, 0.5f, 0.96875f},
                    EasePoint{EaseType::InOutQuint, 0.25f, 0.015625f},
                    EasePoint{EaseType::InOutQuint, 0.75f, 0.984375f}, EasePoint{EaseType::InExpo, 0.5f, 0.03125f},
                    EasePoint{EaseType::OutExpo, 0.5f, 0.96875f}, EasePoint{EaseType::InOutExpo, 0.25f, 0.015625f},
                    EasePoint{EaseType::InOutExpo, 0.5f, 0.5f}, EasePoint{EaseType::InCirc, 0.5f, 0.13397460f},
                    EasePoint{EaseType::OutCirc, 0.5f, 0.86602540f}, EasePoint{EaseType::InOutCirc, 0.25f, 0.06698730f},
                    EasePoint{EaseType::InOutCirc, 0.75f, 0.93301270f}, EasePoint{EaseType::InElastic, 0.5f, -0.015625f},
                    EasePoint{EaseType::InElastic, 0.9f, -0.25f}, EasePoint{EaseType::OutElastic, 0.5f, 1.015625f},
                    EasePoint{EaseType::InOutElastic, 0.25f, -0.0078125f},
                    EasePoint{EaseType::InOutElastic, 0.5f, 0.5f}, EasePoint{EaseType::InOutElastic, 0.75f, 1.0078125f},
                    EasePoint{EaseType::InBack, 0.5f, -0.0876975f}, EasePoint{EaseType::OutBack, 0.5f, 1.0876975f},
                    EasePoint{EaseType::InOutBack, 0.25f, -0.09968184f}, EasePoint{EaseType::InOutBack, 0.5f, 0.5f},
                    EasePoint{EaseType::InOutBack, 0.75f, 1.09968184f}, EasePoint{EaseType::OutBounce, 0.2f, 0.3025f},
                    EasePoint{EaseType::OutBounce, 0.5f, 0.765625f}, EasePoint{EaseType::OutBounce, 0.85f, 0.94515625f},
                    EasePoint{EaseType::OutBounce, 0.95f, 0.98453125f}, EasePoint{EaseType::InBounce, 0.5f, 0.234375f},
                    EasePoint{EaseType::InOutBounce, 0.25f, 0.1171875f},
                    EasePoint{EaseType::InOutBounce, 0.75f, 0.8828125f}));

// Outside [0, 1] the polynomial curves keep going rather than clamping.
INSTANTIATE_TEST_SUITE_P(Outside, EaseAtPoint,
                         testing::Values(EasePoint{EaseType::InQuad, 2.0f, 4.0f},
                                         EasePoint{EaseType::OutQuad, -1.0f, -3.0f},
                                         EasePoint{EaseType::InCubic, -1.0f, -1.0f}));

// Both an explicit Unset and a number outside the enum fall back to the progress itself,
// unclamped, so 1.7 comes back as 1.7. Each call logs one error, using the name where there is one
// and the bare number otherwise.
TEST(EaseHelper, UndefinedSelectionLogsItsNameAndActsLinear) {
    engine::LogCapture log;
    EXPECT_FLOAT_EQ(EaseHelper::Ease(0.3f, EaseType::Unset), 0.3f);
    EXPECT_FLOAT_EQ(EaseHelper::Ease(1.7f, static_cast<EaseType>(40)), 1.7f);
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Undefined ease used: Unset. Using linear instead..."));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Undefined ease used: 40. Using linear instead..."));
}

TEST(EaseHelper, DefinedSelectionsLogNothing) {
    engine::LogCapture log;
    // The defined selections are numbered 1 to 31 without gaps: Linear plus In, Out and InOut
    // forms of ten families. The results are ignored, since only a fallback would log. A selection
    // added after 31 is not covered until this bound is raised.
    for (int e = 1; e <= 31; ++e) EaseHelper::Ease(0.5f, static_cast<EaseType>(e));
    EXPECT_TRUE(log.Lines().empty());
}

// These forms return start + (end - start) * curve(t), so InQuad from 10 to 20 at 0.5 gives 10 +
// 10 * 0.25 = 12.5. A falling range works the same way.
TEST(EaseHelper, TwoValueFormsScaleTheCurve) {
    EXPECT_FLOAT_EQ(EaseHelper::EaseInQuad(10.0f, 20.0f, 0.5f), 12.5f);
    // The overshoot is scaled with the range and goes past the end in its direction: about -2.175
    // for an end of -2.
    EXPECT_FLOAT_EQ(EaseHelper::EaseOutBack(0.0f, -2.0f, 0.5f), -2.0f * 1.0876975f);
    EXPECT_FLOAT_EQ(EaseHelper::EaseInOutBounce(4.0f, 0.0f, 0.25f), 4.0f - 4.0f * 0.1171875f);
    // The exponential curve's missing 2^-10 is scaled as well, so the result stops near 2.998
    // instead of reaching 3.
    EXPECT_FLOAT_EQ(EaseHelper::EaseOutExpo(1.0f, 3.0f, 1.0f), 1.0f + 2.0f * 0.9990234375f);
}

TEST(EaseHelper, ElasticTwoValueFormsHitTheEndsExactly) {
    const float start = 0.1f;
    const float end = 0.7f;
    // The casts pick the three-float overload; an overloaded name alone has no single type from
    // which the list could be deduced.
    for (auto curve : {static_cast<float (*)(float, float, float)>(EaseHelper::EaseInElastic),
                       static_cast<float (*)(float, float, float)>(EaseHelper::EaseOutElastic),
                       static_cast<float (*)(float, float, float)>(EaseHelper::EaseInOutElastic)}) {
        EXPECT_EQ(curve(start, end, 0.0f), start);
        EXPECT_EQ(curve(start, end, 1.0f), end);
    }
}

// Calling Linear directly clamps the progress to [0, 1], unlike Ease with EaseType::Linear, which
// returns 1.5 for 1.5. Swapping one for the other changes what happens outside the range. In the
// ranged form a progress of 3 gives the end and -3 gives the start.
TEST(EaseHelper, LinearClampsTheProgress) {
    EXPECT_EQ(EaseHelper::Linear(1.5f), 1.0f);
    EXPECT_EQ(EaseHelper::Linear(-0.5f), 0.0f);
    EXPECT_FLOAT_EQ(EaseHelper::Linear(2.0f, 4.0f, 0.25f), 2.5f);
    EXPECT_EQ(EaseHelper::Linear(2.0f, 4.0f, 3.0f), 4.0f);
    EXPECT_EQ(EaseHelper::Linear(2.0f, 4.0f, -3.0f), 2.0f);
}

// The progress is clamped, not the result: 1.5 is treated as 1, yet halfway through the curve is
// already above 1 at about 1.051.
TEST(EaseHelper, SpringOvershootsAndClamps) {
    EXPECT_FLOAT_EQ(EaseHelper::Spring(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(EaseHelper::Spring(1.0f), 1.0f);
    EXPECT_NEAR(EaseHelper::Spring(0.5f), 1.0510158f, 2e-6f);
    EXPECT_FLOAT_EQ(EaseHelper::Spring(1.5f), 1.0f);
    EXPECT_FLOAT_EQ(EaseHelper::Spring(-1.0f), 0.0f);
    // The ranged form gives 10 + 10 * 1.0510158, so the tolerance grows tenfold along with the
    // range.
    EXPECT_NEAR(EaseHelper::Spring(10.0f, 20.0f, 0.5f), 20.510158f, 2e-5f);
}

// A punch is an offset that starts and ends at exactly 0, so adding it to a value leaves that
// value unchanged once it is over. In between it swings away: a first argument of 2 gives about
// 0.866 at progress 0.1.
TEST(EaseHelper, PunchRestsAtBothEnds) {
    EXPECT_EQ(EaseHelper::Punch(2.0f, 0.0f), 0.0f);
    EXPECT_EQ(EaseHelper::Punch(2.0f, 1.0f), 0.0f);
    EXPECT_NEAR(EaseHelper::Punch(2.0f, 0.1f), 0.8660254f, 2e-6f);
}

// The angle difference is brought to the shorter direction before scaling, and the sum is left as
// it is. From 350 to 10 the difference is +20, so halfway is 360, not 0; from 10 to 350 it is -20,
// so halfway is 0. Callers that need an angle in [0, 360) must wrap the result themselves.
TEST(EaseHelper, SlerpGoesTheShortWayRoundWithoutWrapping) {
    EXPECT_FLOAT_EQ(EaseHelper::Slerp(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(EaseHelper::Slerp(10.0f, 350.0f, 0.5f), 0.0f);
    EXPECT_FLOAT_EQ(EaseHelper::Slerp(10.0f, 100.0f, 0.5f), 55.0f);
    // Exactly half a turn has no shorter way; it goes upwards, to 90 and not -90.
    EXPECT_FLOAT_EQ(EaseHelper::Slerp(0.0f, 180.0f, 0.5f), 90.0f);
    // With the progress alone there is no angle to shorten, so it comes back unchanged.
    EXPECT_FLOAT_EQ(EaseHelper::Slerp(0.37f), 0.37f);
}

TEST(EaseHelper, VectorFormsEaseEachComponent) {
    // Each component has its own start and span, and z crosses zero, so a mix-up between
    // components changes the result.
    const glm::vec3 start(0.0f, 10.0f, -4.0f);
    const glm::vec3 end(2.0f, 20.0f, 4.0f);
    const glm::vec3 sine = EaseHelper::EaseOutSine(start, end, 0.5f);
    EXPECT_FLOAT_EQ(sine.x, EaseHelper::EaseOutSine(0.0f, 2.0f, 0.5f));
    EXPECT_FLOAT_EQ(sine.y, EaseHelper::EaseOutSine(10.0f, 20.0f, 0.5f));
    EXPECT_FLOAT_EQ(sine.z, EaseHelper::EaseOutSine(-4.0f, 4.0f, 0.5f));
    // Checked against the curve's own number as well, 10 + 2.929, so an error shared by the scalar
    // and vector forms would not go unnoticed.
    EXPECT_FLOAT_EQ(EaseHelper::EaseInSine(start, end, 0.5f).y, 10.0f + 10.0f * 0.29289322f);
    EXPECT_FLOAT_EQ(EaseHelper::EaseOutCirc(start, end, 0.5f).z, -4.0f + 8.0f * 0.8660254f);
}

}  // namespace
