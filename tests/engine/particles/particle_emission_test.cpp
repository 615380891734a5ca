// Bursts, rates, cycles, the particle cap, and what play, stop and clear do to a system.
#include "tests/engine/particles/particle_fixture.h"

#include <stdexcept>
#include <string>

using namespace engine;

// Drives particle systems through their settings checks and their play cycle, mostly by counting
// live particles after a known time. A test takes the Quiet settings, changes what it needs,
// builds a system with Make and plays it. Simulate then steps that one system by an exact time,
// while Frames goes through the runtime and the game clock. Many tests set a long fixed lifetime,
// so that nothing dies during the run and the live count equals the number emitted.
TEST_F(ParticleTest, SettingsOutOfRangeAreRefusedByName) {
    struct Case {
        const char* field;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*spoil)(ParticleSettings&);
    };
    const Case cases[] = {
        {"duration", [](ParticleSettings& s) { s.duration = 0.0f; }},
        {"lifetimeMin", [](ParticleSettings& s) { s.lifetimeMin = 3.0f; }},
        {"lifetimeMin", [](ParticleSettings& s) { s.lifetimeMin = s.lifetimeMax = 0.0f; }},
        {"speedMin", [](ParticleSettings& s) { s.speedMin = 2.0f; }},
        {"sizeMin", [](ParticleSettings& s) { s.sizeMin = -1.0f; }},
        {"rateOverTime", [](ParticleSettings& s) { s.rateOverTime = -1.0f; }},
        {"maxParticles", [](ParticleSettings& s) { s.maxParticles = -1; }},
        {"coneAngle", [](ParticleSettings& s) { s.coneAngle = 200.0f; }},
        {"bursts.time", [](ParticleSettings& s) { s.bursts = {{1.5f, 3}}; }},
        {"bursts.count", [](ParticleSettings& s) { s.bursts = {{0.0f, -3}}; }},
    };
    ParticleSystem* ps = GameObject::Create("fx")->AddComponent<ParticleSystem>();
    for (const Case& c : cases) {
        // Fresh settings for each case, so a refusal can only come from the field spoiled here.
        ParticleSettings s;
        c.spoil(s);
        try {
            ps->SetSettings(s);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << c.field << " accepted";
        } catch (const std::invalid_argument& e) {
            // Searching backwards from position 0 can match only at the start, so this is a
            // starts-with test. The message must begin with, for example,
            // "ParticleSettings.coneAngle ", and the closing space keeps a longer field name from
            // passing.
            EXPECT_EQ(std::string(e.what()).rfind(std::string("ParticleSettings.") + c.field + " ", 0), 0u)
                << e.what();
        }
    }
}

TEST_F(ParticleTest, BurstsFireOncePerCycleAndLoopsFireThemAgain) {
    ParticleSettings s = Quiet();
    // Ten seconds outlast the 46 frames of this test, so each count below is the total emitted so
    // far.
    s.lifetimeMin = s.lifetimeMax = 10.0f;
    s.bursts = {{0.0f, 5}, {0.5f, 2}};
    ParticleSystem& once = Make(s);
    s.looping = true;
    ParticleSystem& looped = Make(s);
    once.Play();
    looped.Play();
    Frames(1);
    EXPECT_EQ(once.Particles().size(), 5u);
    // Sixteen frames make about 0.53 s, which brings in the second burst: 5 + 2 = 7.
    Frames(15);  // past 0.5 s
    EXPECT_EQ(once.Particles().size(), 7u);
    // 46 frames make about 1.53 s. The looping system has fired both bursts twice, 2 * 7 = 14,
    // while the other stays at 7.
    Frames(30);  // past 1.5 s: the loop has started a second cycle
    EXPECT_EQ(once.Particles().size(), 7u);
    EXPECT_FALSE(once.IsEmitting());
    EXPECT_TRUE(once.IsPlaying()) << "its particles still live";
    EXPECT_EQ(looped.Particles().size(), 14u);
    EXPECT_TRUE(looped.IsEmitting());
}

TEST_F(ParticleTest, RateOverTimeCarriesFractionsAcrossFrames) {
    ParticleSettings s = Quiet();
    s.lifetimeMin = s.lifetimeMax = 10.0f;
    s.duration = 2.0f;
    s.rateOverTime = 10.0f;
    ParticleSystem& ps = Make(s);
    ps.Play();
    // 10 per second over 0.05 s is half a particle. Nothing appears yet, but the half must be kept
    // for the next step.
    ps.Simulate(0.05f);
    EXPECT_EQ(ps.Particles().size(), 0u);
    // With these 19 steps the time reaches 1 s and the carried halves add up to 10 particles.
    for (int i = 0; i < 19; ++i) ps.Simulate(0.05f);
    EXPECT_EQ(ps.Particles().size(), 10u);
    ps.Simulate(1.5f);  // runs past the end: only the second left of the duration emits
    EXPECT_EQ(ps.Particles().size(), 20u);
    EXPECT_FALSE(ps.IsEmitting());
}

TEST_F(ParticleTest, ANonLoopingSystemStopsPlayingWhenItsLastParticleDies) {
    ParticleSettings s = Quiet();
    s.duration = 0.2f;
    s.lifetimeMin = s.lifetimeMax = 0.5f;
    s.bursts = {{0.0f, 3}};
    ParticleSystem& ps = Make(s);
    EXPECT_FALSE(ps.IsPlaying());
    ps.Play();
    // The burst is out and the 0.2 s of emission are over, so from here on only the live particles
    // keep the system playing.
    ps.Simulate(0.3f);
    EXPECT_TRUE(ps.IsPlaying());
    EXPECT_TRUE(ps.IsAlive());
    // A particle does not age in the step that emits it. After 0.3 s and 0.49 s the three are 0.49
    // s old, not 0.79 s, and still within their 0.5 s. The next 0.02 s takes them past it.
    ps.Simulate(0.49f);
    EXPECT_TRUE(ps.IsPlaying());
    ps.Simulate(0.02f);
    EXPECT_TRUE(ps.Particles().empty());
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_FALSE(ps.IsAlive());
}

TEST_F(ParticleTest, StopEndsEmissionButLetsParticlesFinishAndStopAndClearEndsAll) {
    ParticleSettings s = Quiet();
    s.looping = true;
    s.lifetimeMin = s.lifetimeMax = 1.0f;
    s.rateOverTime = 30.0f;
    ParticleSystem& ps = Make(s);
    ps.Play();
    ps.Simulate(0.5f);
    const size_t live = ps.Particles().size();
    ps.Stop();
    // Stop ends playing at once even though particles are left, which IsAlive still reports. A
    // system that runs out by itself keeps playing until the last one dies.
    EXPECT_FALSE(ps.IsPlaying());
    ps.Simulate(0.2f);
    EXPECT_EQ(ps.Particles().size(), live);
    EXPECT_TRUE(ps.IsAlive());
    // Now 1.2 s after the last emission, beyond the 1 s lifetime.
    ps.Simulate(1.0f);
    EXPECT_FALSE(ps.IsAlive());
    ps.Play();
    ps.Simulate(0.5f);
    ps.StopAndClear();
    EXPECT_TRUE(ps.Particles().empty());
    EXPECT_FALSE(ps.IsAlive());
}

TEST_F(ParticleTest, PlayWhilePlayingKeepsTheCycleGoing) {
    ParticleSettings s = Quiet();
    s.lifetimeMin = s.lifetimeMax = 10.0f;
    s.bursts = {{0.0f, 4}};
    ParticleSystem& ps = Make(s);
    ps.Play();
    ps.Simulate(0.4f);
    // A second Play must not restart the cycle. A restart would leave the cycle time at 0.1 and
    // fire the burst again, giving 8 particles.
    ps.Play();
    ps.Simulate(0.1f);
    EXPECT_NEAR(ps.CycleTime(), 0.5f, 1e-5f);
    EXPECT_EQ(ps.Particles().size(), 4u);
}

TEST_F(ParticleTest, TheCapDropsParticlesBeyondIt) {
    ParticleSettings s = Quiet();
    s.maxParticles = 6;
    s.bursts = {{0.0f, 10}};
    ParticleSystem& ps = Make(s);
    ps.Play();
    ps.Simulate(0.1f);
    EXPECT_EQ(ps.Particles().size(), 6u);
    s.maxParticles = 2;
    // Lowering the cap also trims particles that are already live, without waiting for the next
    // step.
    ps.SetSettings(s);
    EXPECT_EQ(ps.Particles().size(), 2u);
}

TEST_F(ParticleTest, SwitchingTheObjectOffClearsItAndPlayOnEnableRestartsIt) {
    ParticleSettings s = Quiet();
    s.playOnEnable = true;
    s.bursts = {{0.0f, 3}};
    ParticleSystem& ps = Make(s);
    EXPECT_FALSE(ps.IsPlaying()) << "settings came after the object was switched on";
    // Make applies the settings after the component was enabled, so playOnEnable had no chance to
    // act and the first run is started by hand.
    ps.Play();
    ps.Simulate(0.1f);
    ps.gameObject().SetActive(false);
    EXPECT_FALSE(ps.IsAlive());
    // The settings are in place this time, so enabling starts a fresh cycle. The count ends at 3
    // and not 6, because the first burst was cleared when the object went off.
    ps.gameObject().SetActive(true);
    EXPECT_TRUE(ps.IsPlaying());
    ps.Simulate(0.1f);
    EXPECT_EQ(ps.Particles().size(), 3u);
}

TEST_F(ParticleTest, RunsOnScaledTimeUnlessToldOtherwise) {
    ParticleSettings s = Quiet();
    // Long enough that the cycle time neither ends nor wraps while it is compared with the clock.
    s.duration = 10.0f;
    ParticleSystem& scaled = Make(s);
    s.unscaledTime = true;
    ParticleSystem& real = Make(s);
    scaled.Play();
    real.Play();
    // At scale 0 three frames of 0.1 s add nothing to the scaled system and 0.3 s to the other. At
    // scale 4 one such frame adds 0.4 s. The fixture sets the scale back to 1 afterwards.
    Time::SetTimeScale(0.0f);
    Frames(3, 0.1f);
    EXPECT_FLOAT_EQ(scaled.CycleTime(), 0.0f);
    EXPECT_NEAR(real.CycleTime(), 0.3f, 1e-5f);
    Time::SetTimeScale(4.0f);
    Frames(1, 0.1f);
    EXPECT_NEAR(scaled.CycleTime(), 0.4f, 1e-5f);
}
