// Particles move under gravity and drag, change size and colour over life, start inside their
// shape, and repeat exactly under the same seed.
#include "tests/engine/particles/particle_fixture.h"

#include <glm/gtc/quaternion.hpp>
#include <vector>

using namespace engine;

// Checks where particles are and how they look after exact steps, using Emit to create them
// without playing a cycle. Simulate moves, ages and recolours the live particles, and the tests
// compare them with values worked out by hand. Random choices are either pinned by setting minimum
// and maximum alike, checked against bounds, or repeated under the same seed.
TEST_F(ParticleTest, GravityAndDragStepTheVelocityThenThePosition) {
    ParticleSettings s = Quiet();
    s.gravity = {0.0f, -10.0f, 0.0f};
    s.lifetimeMin = s.lifetimeMax = 5.0f;
    ParticleSystem& ps = Make(s);
    ps.transform().SetPosition({1.0f, 2.0f, 3.0f});
    ps.Emit(1);
    EXPECT_EQ(ps.Particles()[0].position, glm::vec3(1.0f, 2.0f, 3.0f));
    ps.Simulate(0.1f);
    ps.Simulate(0.1f);
    // Each step adds -10 * 0.1 = -1 to the velocity first and then moves by the new velocity. The
    // two steps move by -0.1 and -0.2; moving first would give 0 and -0.1.
    EXPECT_NEAR(ps.Particles()[0].velocity.y, -2.0f, 1e-5f);
    EXPECT_NEAR(ps.Particles()[0].position.y, 2.0f - 0.1f - 0.2f, 1e-5f);
    s.drag = 5.0f;
    ps.SetSettings(s);
    // Gravity takes the velocity from -2 to -3, then drag scales it by 1 - 5 * 0.1 = 0.5, which
    // gives -1.5.
    ps.Simulate(0.1f);
    EXPECT_NEAR(ps.Particles()[0].velocity.y, -3.0f * 0.5f, 1e-5f);
}

TEST_F(ParticleTest, SizeAndColourFollowTheirCurvesOverLife) {
    ParticleSettings s = Quiet();
    s.lifetimeMin = s.lifetimeMax = 2.0f;
    s.sizeMin = s.sizeMax = 3.0f;
    s.startColor = {1.0f, 0.5f, 0.0f, 1.0f};
    // Slopes of -1 at both keys make the curve a straight line from 1 to 0, so at half the life
    // the size is 3 * 0.5 = 1.5.
    s.sizeOverLifetime = AnimationCurve{{0.0f, 1.0f, -1.0f, -1.0f}, {1.0f, 0.0f, -1.0f, -1.0f}};
    s.colorOverLifetime = ColorGradient{{0.0f, Color(1.0f)}, {1.0f, Color(1.0f, 1.0f, 1.0f, 0.0f)}};
    ParticleSystem& ps = Make(s);
    ps.Emit(1);
    EXPECT_FLOAT_EQ(ps.Particles()[0].size, 3.0f);
    ps.Simulate(1.0f);
    const Particle& p = ps.Particles()[0];
    EXPECT_NEAR(p.NormalizedAge(), 0.5f, 1e-6f);
    EXPECT_NEAR(p.size, 1.5f, 1e-5f);
    EXPECT_NEAR(p.color.w, 0.5f, 1e-5f);
    EXPECT_NEAR(p.color.y, 0.5f, 1e-5f) << "the gradient multiplies the start colour";
}

TEST_F(ParticleTest, ConesFlyAlongTheObjectsUpAndSpheresStayInsideTheirRadius) {
    ParticleSettings s;
    s.shape = ParticleShape::Cone;
    s.coneAngle = 0.0f;
    s.speedMin = s.speedMax = 2.0f;
    ParticleSystem& cone = Make(s);
    // Turns the object's up away from world up, so a cone that ignored the rotation would fail.
    // With an angle of 0 there is no spread, and each velocity must equal up times 2.
    cone.transform().SetEulerAngles({0.0f, 0.0f, 90.0f});
    cone.Emit(20);
    const glm::vec3 up = cone.transform().Up();
    for (const Particle& p : cone.Particles()) EXPECT_NEAR(glm::distance(p.velocity, up * 2.0f), 0.0f, 1e-4f);

    s.shape = ParticleShape::Sphere;
    s.radius = 0.5f;
    ParticleSystem& ball = Make(s);
    ball.transform().SetPosition({0.0f, 4.0f, 0.0f});
    ball.Emit(200);
    for (const Particle& p : ball.Particles()) {
        EXPECT_LE(glm::distance(p.position, glm::vec3(0.0f, 4.0f, 0.0f)), 0.5f + 1e-5f);
        EXPECT_NEAR(glm::length(p.velocity), 2.0f, 1e-4f);
    }
    // This object is not rotated, so its up is +y and no particle may head downward.
    s.shape = ParticleShape::Hemisphere;
    ParticleSystem& dome = Make(s);
    dome.Emit(200);
    for (const Particle& p : dome.Particles()) EXPECT_GE(p.velocity.y, 0.0f);
}

TEST_F(ParticleTest, TheSameSeedGivesTheSameParticles) {
    ParticleSettings s;
    s.lifetimeMin = 0.5f;
    s.lifetimeMax = 1.5f;
    s.speedMin = 1.0f;
    s.speedMax = 3.0f;
    s.radius = 1.0f;
    s.rateOverTime = 40.0f;
    auto run = [&](uint32_t seed) {
        // Seeds right before the run, because all systems draw from the same generator and an
        // earlier run has already advanced it.
        Random::Seed(seed);
        ParticleSystem& ps = Make(s);
        ps.Play();
        for (int i = 0; i < 20; ++i) ps.Simulate(kFrame);
        std::vector<glm::vec3> positions;
        for (const Particle& p : ps.Particles()) positions.push_back(p.position);
        return positions;
    };
    auto a = run(11);
    EXPECT_FALSE(a.empty());
    // Compares the positions exactly, with no tolerance: the same seed must repeat the same draws
    // in the same order.
    EXPECT_EQ(a, run(11));
    EXPECT_NE(a, run(12));
}
