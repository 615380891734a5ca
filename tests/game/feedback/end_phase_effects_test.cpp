// Through the real scenes: each blown-up platform throws one pooled debris effect, the confetti
// rains once in view of the level-end camera when the last one is down, and a reload hands the
// debris back.
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "game/feedback/confetti_particle.h"
#include "game/feedback/platform_debris.h"
#include "game/flow/game_manager.h"
#include "game/framework/pool/object_pooler.h"
#include "game/site/building_manager.h"
#include "game/site/platform_controller.h"
#include "game/site/platform_manager.h"
#include "game/site/voxel_piece.h"
#include "tests/game/scenes/shipped_scenes_fixture.h"

namespace {

// Plays the end of a level in the real scenes: the helpers place the voxels, wait for the end
// phase and tap the platforms down, and the tests then watch the debris pool and the confetti.
// Debris is judged by where its pooled copies are, confetti by its particle systems and the chips
// they have in the air. The first test follows one level end frame by frame, the second carries on
// through a reload into the next level.
class EndPhaseEffects : public ShippedScenesTest {
protected:
    void SetUp() override {
        ShippedScenesTest::SetUp();
        SkipTutorial();
        // Physics advances inside the fixed step with the engine's own step length, so it keeps
        // pace with the game however many fixed steps a frame takes.
        runtime.AddHook(engine::Runtime::Phase::FixedStep, [this] { physics.Step(engine::Time::FixedDeltaTime()); });
    }
    // No crew: the test places every voxel, then waits for the "Tap Tap!" phase.
    void BootAndFinishTheBuilding() {
        BootShipped(Economy::None);
        UntilGameplay();
        // GiveVoxel hands out pieces until it returns null, which ends the loop below with the
        // building complete.
        BuildingManager* building = BuildingManager::Instance();
        while (VoxelPiece* piece = building->GiveVoxel()) building->AddVoxel(piece->VoxelID);
        // The end routine starts some frames after the last voxel, so the wait is bounded: 90
        // frames without it fail the test instead of hanging it.
        for (int i = 0; i < 90 && !building->didLevelEndRoutineStart; ++i) Frame();
        ASSERT_TRUE(building->didLevelEndRoutineStart);
        // With a single platform the first tap would also be the last, and nothing would show that
        // the confetti waits.
        ASSERT_GE(PlatformManager::Instance()->platforms.size(), 2u) << "the first level needs two platforms";
    }
    // One tap takes two frames, finger down in the first and up in the second. The frame number is
    // read again for the release because the first Frame() has moved it on, and without the
    // release the next tap would not be a new press.
    void Touch() {
        platform.Script(platform.Frame(), {Kind::FingerDown, 1, 540, 900});
        Frame();
        platform.Script(platform.Frame(), {Kind::FingerUp, 1, 540, 900});
        Frame();
    }
    static std::vector<PlatformDebris*> Debris() {
        std::vector<PlatformDebris*> out;
        for (const auto& ref : ObjectPooler::Instance()->pooledObjects) {
            // The pool holds other kinds of object too, and the cast leaves those out; a null
            // reference stays null through the cast and is skipped as well. Both resting and
            // active copies are returned.
            if (auto* fx = dynamic_cast<PlatformDebris*>(ref.Get())) out.push_back(fx);
        }
        return out;
    }
    static int OutOfThePool(const std::vector<PlatformDebris*>& debris) {
        int n = 0;
        for (const PlatformDebris* fx : debris) n += fx->IsActive();
        return n;
    }
    // Back in the pool means three things at once: the copy's own flag is off, its object is
    // inactive, and it hangs under the pooler again rather than in the scene.
    static bool Rests(const PoolableObject& copy) {
        return !copy.IsActive() && !copy.gameObject().ActiveSelf() &&
               copy.transform().Parent() == &ObjectPooler::Instance()->transform();
    }
    static size_t PaperUp(const ConfettiParticle& confetti) {
        size_t n = 0;
        for (const auto& system : confetti.confetti) n += system->Particles().size();
        return n;
    }
    // True when every system runs, and false for an empty list. A false result can still leave
    // some systems running, so the tests pair it with PaperUp being zero.
    static bool Playing(const ConfettiParticle& confetti) {
        for (const auto& system : confetti.confetti) {
            if (!system->IsPlaying()) return false;
        }
        return !confetti.confetti.empty();
    }
    // Paper chips inside the main camera's picture, in front of the camera.
    static size_t PaperInView(const ConfettiParticle& confetti) {
        const engine::Camera* camera = engine::Camera::Main();
        size_t n = 0;
        for (const auto& system : confetti.confetti) {
            for (const auto& p : system->Particles()) {
                const glm::vec3 s = camera->WorldToScreenPoint(p.position);
                // The depth test comes first because a point behind the camera can still project
                // to coordinates inside the picture. Each chip that passes adds one.
                n += s.z > 0.0f && s.x >= 0.0f && s.y >= 0.0f && s.x <= static_cast<float>(camera->PixelWidth()) &&
                     s.y <= static_cast<float>(camera->PixelHeight());
            }
        }
        return n;
    }

    engine::PhysicsWorld physics;
};

}  // namespace

TEST_F(EndPhaseEffects, EachPlatformThrowsDebrisAndTheLastOneBringsTheConfettiOnce) {
    BootAndFinishTheBuilding();
    PlatformManager* platforms = PlatformManager::Instance();
    // Held as a Ref so that the check inside the later loop notices if the confetti object is
    // destroyed while its effect is running.
    const engine::Ref<ConfettiParticle> confetti(ConfettiParticle::Instance());
    ASSERT_TRUE(confetti);
    ASSERT_EQ(confetti->confetti.size(), 6u);
    // Taken before the first tap, since the list shrinks as platforms are blown up.
    const size_t standing = platforms->platforms.size();
    for (size_t n = 0; n < standing; ++n) {
        // Checked ahead of each tap, the last one included, so confetti that starts one platform
        // early is caught.
        EXPECT_FALSE(Playing(*confetti)) << n;
        EXPECT_EQ(PaperUp(*confetti), 0u) << n;
        // The last platform in the list is the next to go. Its height is read before the tap
        // because afterwards it is no longer there to ask.
        const float height = platforms->platforms.back()->transform().Position().y;
        Touch();
        const std::vector<PlatformDebris*> debris = Debris();
        EXPECT_EQ(OutOfThePool(debris), static_cast<int>(n + 1)) << "one copy per blown platform";
        ASSERT_FALSE(debris.empty());
        // Copies leave the pool in list order, so tap n uses copy n. The fallback to 0 keeps the
        // index in range when the pool has fewer copies than expected, which the count above has
        // then already reported.
        const PlatformDebris* latest = debris[n < debris.size() ? n : 0];
        EXPECT_NEAR(latest->transform().Position().y, height, 4.0f) << n;
        EXPECT_FALSE(latest->particle->Particles().empty()) << n;
    }
    ASSERT_EQ(GameManager::CurrentState(), GameStates::LevelCompleted);
    ASSERT_TRUE(Playing(*confetti));

    // One play: the cycle runs on and no colour emits more than its bursts.
    size_t burst = 0;
    // The sum of the bursts is the most paper one play can throw. A second play would show up as a
    // cycle time that jumps back or as more chips than this.
    for (const auto& b : confetti->confetti[0]->Settings().bursts) burst += static_cast<size_t>(b.count);
    float cycle = confetti->confetti[0]->CycleTime();
    for (int i = 0; i < 3; ++i) {
        Frames(10);
        ASSERT_TRUE(confetti);
        EXPECT_GT(confetti->confetti[0]->CycleTime(), cycle) << i;
        cycle = confetti->confetti[0]->CycleTime();
        EXPECT_LE(confetti->confetti[0]->Particles().size(), burst);
    }
    EXPECT_GT(PaperInView(*confetti), PaperUp(*confetti) / 2) << "it rains in front of the level-end camera";

    // With the thirty frames above, this is some fifty frames after the last platform went.
    Frames(20);
    for (const PlatformDebris* fx : Debris()) EXPECT_TRUE(Rests(*fx)) << "settled within two seconds";
    Frames(150);
    EXPECT_FALSE(Playing(*confetti));
    EXPECT_EQ(PaperUp(*confetti), 0u);
    EXPECT_FALSE(log.ContainsSubstring(engine::LogLevel::Error, "ConfettiParticle"));
    EXPECT_FALSE(log.ContainsSubstring(engine::LogLevel::Error, "PlatformDebris"));
}

TEST_F(EndPhaseEffects, AReloadHandsTheDebrisBackAndTheNextLevelStartsWithoutConfetti) {
    BootAndFinishTheBuilding();
    while (!PlatformManager::Instance()->platforms.empty()) Touch();
    ASSERT_EQ(GameManager::CurrentState(), GameStates::LevelCompleted);
    const engine::Ref<ConfettiParticle> old(ConfettiParticle::Instance());
    // These raw pointers are used again after the reload, so the test relies on the pool and its
    // copies outliving the level scene.
    const std::vector<PlatformDebris*> debris = Debris();
    ASSERT_GE(OutOfThePool(debris), 1);

    engine::GameObject* probe = engine::GameObject::Create("probe");
    // The listener is tied to the probe, which must survive the scene change to hear the load
    // event.
    engine::World::Current().Scenes().DontDestroyOnLoad(*probe);
    // Stays at -1 if the event never fires, which cannot match the number of copies. The handler
    // starts again from 0, so a repeated event would not add up.
    int restingAtLoad = -1;
    GameManager::OnGameSceneLoad.Subscribe(probe, [&] {
        restingAtLoad = 0;
        for (const PlatformDebris* fx : debris) restingAtLoad += Rests(*fx);
    });
    GameManager::NextLevel();
    UntilGameplay();
    EXPECT_EQ(restingAtLoad, static_cast<int>(debris.size())) << "all back before the next level starts";
    EXPECT_FALSE(old) << "the confetti went with the old scene";
    ConfettiParticle* fresh = ConfettiParticle::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(Playing(*fresh));
    EXPECT_EQ(PaperUp(*fresh), 0u);
    // Time for any delayed step left over from the old level to act on the copies.
    Frames(60);
    for (const PlatformDebris* fx : debris) EXPECT_TRUE(Rests(*fx)) << "nothing of the old phase takes it out again";
}
