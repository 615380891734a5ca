// The pooled particle effects play where asked and go back to the pool once their system stops.
#include "tests/game/feedback/feedback_fixture.h"

#include "engine/core/log.h"
#include "game/feedback/dust_particle.h"
#include "game/feedback/merge_particle.h"
#include "game/feedback/puf_particle.h"

namespace {

// Takes the particle effects from the pool, plays them and checks that they go back by themselves
// when their system stops. A played effect carries isParticlePlayed until it is returned, and that
// flag is what separates it from a copy that was taken but not started, which stays out. The
// remaining tests cover the ways round that path: a looping system, a missing one, and installing
// the templates twice.
class PooledParticleTest : public FeedbackTest {
protected:
    // Plays a fresh copy of T at a point and counts the frames until it is back in the pool.
    template <class T>
    int PlayUntilReturned() {
        T* fx = ObjectPooler::GetPooledObject<T>();
        EXPECT_NE(fx, nullptr);
        // ASSERT macros can't be used in a function that returns a value. The -1 also fails the
        // caller's lower bound.
        if (!fx) return -1;
        const glm::vec3 at(2.0f, 3.0f, 4.0f);
        fx->Play(at);
        EXPECT_EQ(fx->transform().Position(), at);
        EXPECT_TRUE(fx->isParticlePlayed);
        int frames = 0;
        while (fx->IsActive() && frames < 300) {
            Frames(1);
            // Particles are looked at after the first frame only, while they are still close to
            // the point where they were thrown.
            if (++frames == 1) {
                EXPECT_FALSE(fx->particle->Particles().empty()) << "the burst is out";
                for (const auto& p : fx->particle->Particles()) EXPECT_LT(glm::distance(p.position, at), 1.0f);
            }
        }
        EXPECT_TRUE(Rests(fx));
        EXPECT_FALSE(fx->isParticlePlayed);
        EXPECT_TRUE(fx->particle->Particles().empty());
        return frames;
    }
};

}  // namespace

TEST_F(PooledParticleTest, EachParticleEffectReturnsToThePoolWhenItsSystemStops) {
    // A braced list is evaluated from left to right, so one effect has finished before the next is
    // taken.
    for (int frames : {PlayUntilReturned<DustParticle>(), PlayUntilReturned<MergeParticle>(),
                       PlayUntilReturned<PufParticle>()}) {
        EXPECT_GT(frames, 3) << "it lives as long as its particles";
        EXPECT_LT(frames, 60);
    }
    auto* dust = ObjectPooler::GetPooledObject<DustParticle>();
    Frames(1);
    EXPECT_TRUE(dust->IsActive()) << "not played: it stays with its user";
}

TEST_F(FeedbackTest, APuffPlaysWhereItStands) {
    auto* puff = ObjectPooler::GetPooledObject<PufParticle>();
    puff->transform().SetPosition({0.0f, 1.0f, 0.0f});
    // Play without a point leaves the transform alone, so the position has to be set beforehand.
    puff->Play();
    Frames(1);
    ASSERT_FALSE(puff->particle->Particles().empty());
    EXPECT_LE(glm::distance(puff->particle->Particles()[0].position, glm::vec3(0.0f, 1.0f, 0.0f)), 0.5f);
}

TEST_F(FeedbackTest, AMergeParticleWhoseSystemNeverStopsStaysOut) {
    auto* fx = ObjectPooler::GetPooledObject<MergeParticle>();
    engine::ParticleSettings looping = fx->particle->Settings();
    looping.looping = true;
    fx->particle->SetSettings(looping);
    fx->Play(glm::vec3(0.0f));
    // Well past the 60 frames in which the effects that do not loop must be back, so only the
    // looping keeps this one out.
    Frames(200);
    EXPECT_TRUE(fx->IsActive());
    EXPECT_TRUE(fx->isParticlePlayed);
    fx->Deactivate();
    EXPECT_TRUE(Rests(fx));
    EXPECT_FALSE(fx->isParticlePlayed);
    EXPECT_FALSE(fx->particle->IsAlive()) << "switched off, the system forgets its particles";
}

TEST_F(FeedbackTest, AnEffectWithoutASystemIsLoggedAndHandedBack) {
    auto* fx = ObjectPooler::GetPooledObject<DustParticle>();
    fx->particle = nullptr;
    engine::LogCapture log;
    fx->Play(glm::vec3(0.0f));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"DustParticle\" has no particle system to play"));
    // The error is logged during Play, and the copy is checked for its return after one more
    // frame.
    Frames(1);
    EXPECT_TRUE(Rests(fx));
}

TEST(FeedbackInstall, InstallsOnceIntoTheCurrentWorldAndPooler) {
    engine::Runtime runtime;
    // The pooler has to stand before Install, which adds its templates to the current one.
    engine::GameObject::Create("Pooler")->AddComponent<ObjectPooler>();
    engine::LogCapture log;
    FeedbackTemplates::Install();
    FeedbackTemplates::Install();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_NE(ObjectPooler::GetPooledObject<MergeParticle>(), nullptr);
    // Six entries after two calls: the second call added nothing.
    EXPECT_EQ(ObjectPooler::Instance()->ItemsToPool.size(), 6u);
}
