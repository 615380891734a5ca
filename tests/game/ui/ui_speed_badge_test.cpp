// The "x4" badge in the real scenes: hidden in normal play, shown and pulsing while a tap has
// time running fast, hidden again when it ends.
#include "engine/core/world.h"
#include "engine/time/time.h"
#include "game/ui/ui_speed_badge.h"
#include "tests/game/scenes/shipped_scenes_fixture.h"

namespace {

class UiSpeedBadgeTest : public ShippedScenesTest {
protected:
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 30.0f + 0.5f)); }
    void TapScreen() {
        Next(Kind::FingerDown);
        Frame();
        Next(Kind::FingerUp);
        Frame();
    }
};

}  // namespace

TEST_F(UiSpeedBadgeTest, ShowsAndPulsesWhileTimeRunsFast) {
    SkipTutorial();
    ASSERT_NO_FATAL_FAILURE(BootShipped(Economy::Shipped));
    UntilGameplay();
    Seconds(1.6f);
    UiSpeedBadge* badge = engine::FindObjectOfType<UiSpeedBadge>();
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->Shown());

    TapScreen();
    Seconds(0.4f);
    ASSERT_GT(engine::Time::TimeScale(), 1.5f) << "a short tap speeds time up";
    EXPECT_FLOAT_EQ(badge->group->alpha, 1.0f);
    float low = 10.0f, high = 0.0f;
    for (int i = 0; i < 15; ++i) {
        Frame();
        low = std::min(low, badge->transform().LocalScale().x);
        high = std::max(high, badge->transform().LocalScale().x);
    }
    EXPECT_GT(high - low, 0.1f) << "it pulses";

    Seconds(3.0f);
    EXPECT_LE(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(badge->Shown()) << "gone once the speed-up ends";
}
