// The platform debris: fitted to the platform it is played over, and handed back once both its
// chips and its dust have settled.
#include "tests/game/feedback/feedback_fixture.h"

#include <cmath>
#include <vector>

#include "game/feedback/platform_debris.h"

namespace {

// Plays the debris effect over made-up platforms and follows a copy from the pool, through its
// burst, and back to the pool. PlayOver takes the positions of the pieces, centres the effect on
// their box and sizes both particle systems from it; Play takes the point and the reach directly.
// The tests read the fitted radius and burst counts from the systems' settings, then step frames
// until the copy is inactive. A copy is held out for as long as either of its two systems still
// has something to show.
class PlatformDebrisTest : public FeedbackTest {
protected:
    // The pieces of a platform around a 6 x 5 building: top plates at y 4, supports below.
    static std::vector<glm::vec3> Ring(const glm::vec3& centre, float halfX, float halfZ) {
        // Three x values by two z values, each with a plate and a support 4 below it, give 12
        // points. The middle of their box therefore lies 2 below the centre passed in.
        std::vector<glm::vec3> out;
        for (float x : {-halfX, 0.0f, halfX}) {
            for (float z : {-halfZ, halfZ}) {
                out.push_back(centre + glm::vec3(x, 0.0f, z));
                out.push_back(centre + glm::vec3(x, -4.0f, z));
            }
        }
        return out;
    }
    static int Burst(const engine::ParticleSystem& system) { return system.Settings().bursts.at(0).count; }
    int FramesUntilReturned(const PlatformDebris& fx) {
        int frames = 0;
        // The cap of 600 frames makes a copy that stays out end in a failed check and not in an
        // endless loop.
        while (fx.IsActive() && frames < 600) {
            Frames(1);
            ++frames;
        }
        return frames;
    }
};

}  // namespace

TEST_F(PlatformDebrisTest, ThrowsChipsAndDustOverThePlatformAndGoesBackWhenSettled) {
    const glm::vec3 centre(1.0f, 2.0f, -1.0f);
    // Raising the ring by 2 puts the plates at y 4 and the supports at y 0, so the box's middle is
    // y 2, the same as centre.
    const std::vector<glm::vec3> pieces = Ring(centre + glm::vec3(0.0f, 2.0f, 0.0f), 3.0f, 2.5f);
    PlatformDebris* fx = PlatformDebris::PlayOver(pieces);
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->transform().Position(), centre) << "the middle of the pieces' box";
    // Half the diagonal of the 6 x 5 footprint, about 3.9, so the circle reaches the corners.
    const float reach = 0.5f * std::sqrt(6.0f * 6.0f + 5.0f * 5.0f);
    EXPECT_FLOAT_EQ(fx->particle->Settings().radius, reach);
    EXPECT_FLOAT_EQ(fx->dust->Settings().radius, reach);
    EXPECT_EQ(Burst(*fx->particle), static_cast<int>(std::lround(PlatformDebris::kChipsPerUnit * reach)));

    Frames(1);
    // The burst leaves within the first frame and no chip has died yet, so the live count must
    // equal the burst count.
    ASSERT_EQ(static_cast<int>(fx->particle->Particles().size()), Burst(*fx->particle));
    ASSERT_EQ(static_cast<int>(fx->dust->Particles().size()), Burst(*fx->dust));
    for (const auto& p : fx->particle->Particles()) {
        // Height is left out of the distance, and the extra 0.5 leaves room beyond the radius for
        // the first frame.
        EXPECT_LT(glm::distance(glm::vec2(p.position.x, p.position.z), glm::vec2(centre.x, centre.z)), reach + 0.5f);
    }
    const int frames = FramesUntilReturned(*fx);
    EXPECT_GT(frames, 20) << "it lives as long as its chips";
    EXPECT_LT(frames, 60);
    EXPECT_TRUE(Rests(fx));
    EXPECT_FALSE(fx->isParticlePlayed);
    EXPECT_TRUE(fx->particle->Particles().empty());
    EXPECT_TRUE(fx->dust->Particles().empty());
}

TEST_F(PlatformDebrisTest, SmallAndLargePlatformsThrowWithinTheBounds) {
    struct Case {
        float half;
        int chips, dust;
    };
    // Half sizes of 0.5 and 40 give reaches of about 0.7 and 57, far enough apart for the burst
    // counts to land on the lower and the upper bounds.
    for (const Case& c : {Case{0.5f, PlatformDebris::kMinChips, PlatformDebris::kMinDust},
                          Case{40.0f, PlatformDebris::kMaxChips, PlatformDebris::kMaxDust}}) {
        PlatformDebris* fx = PlatformDebris::PlayOver(Ring(glm::vec3(0.0f), c.half, c.half));
        ASSERT_NE(fx, nullptr);
        EXPECT_EQ(Burst(*fx->particle), c.chips) << c.half;
        EXPECT_EQ(Burst(*fx->dust), c.dust) << c.half;
        FramesUntilReturned(*fx);
    }
}

TEST_F(PlatformDebrisTest, APlatformWithoutPiecesTakesNothing) {
    EXPECT_EQ(PlatformDebris::PlayOver({}), nullptr);
    // An empty pool shows that the early return comes before a copy is asked for.
    EXPECT_TRUE(ObjectPooler::Instance()->pooledObjects.empty());
}

TEST_F(PlatformDebrisTest, DustThatOutlivesTheChipsKeepsTheCopyOut) {
    PlatformDebris* fx = ObjectPooler::GetPooledObject<PlatformDebris>();
    ASSERT_NE(fx, nullptr);
    engine::ParticleSettings slow = fx->dust->Settings();
    // Three seconds are 90 frames at 30 a second: at frame 60 the chips are done and the dust is
    // not, and by frame 100 both are.
    slow.lifetimeMin = slow.lifetimeMax = 3.0f;
    fx->dust->SetSettings(slow);
    fx->Play(glm::vec3(0.0f), 2.0f);
    Frames(60);
    EXPECT_FALSE(fx->particle->IsPlaying());
    EXPECT_TRUE(fx->IsActive()) << "the dust is still up";
    EXPECT_FALSE(fx->dust->Particles().empty());
    Frames(40);
    EXPECT_TRUE(Rests(fx));
}

TEST_F(PlatformDebrisTest, EachPlatformGetsItsOwnCopyAndCopiesAreReused) {
    PlatformDebris* first = PlatformDebris::PlayOver(Ring(glm::vec3(0.0f, 8.0f, 0.0f), 3.0f, 3.0f));
    PlatformDebris* second = PlatformDebris::PlayOver(Ring(glm::vec3(0.0f, 4.0f, 0.0f), 3.0f, 3.0f));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->IsActive());
    FramesUntilReturned(*first);
    FramesUntilReturned(*second);
    PlatformDebris* again = PlatformDebris::PlayOver(Ring(glm::vec3(0.0f), 3.0f, 3.0f));
    // Either copy will do, as the test asks for no order of reuse; the count of two below shows
    // that no third one was made.
    EXPECT_TRUE(again == first || again == second);
    EXPECT_EQ(ObjectPooler::Instance()->pooledObjects.size(), 2u);
}
