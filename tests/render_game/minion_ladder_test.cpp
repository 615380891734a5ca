// A climbing minion drawn close up: its hands reach the ladder's rails and its feet its rungs.
// With VOXEL_CREW_SHOTS set, the picture is written there as minion_ladder.png.
#include <cstdlib>

#include "engine/core/math3d.h"
#include "engine/render/png_writer.h"
#include "game/minions/minion_controller.h"
#include "game/minions/minion_ik.h"
#include "game/minions/minion_manager.h"
#include "game/minions/minion_templates.h"
#include "game/minions/minion_visual.h"
#include "game/site/climb_ladder.h"
#include "tests/render_game/game_render_fixture.h"

namespace {

class MinionLadder : public GameRenderTest {
protected:
    static constexpr int kShotWidth = 540, kShotHeight = 960;

    void SetUp() override {
        FlowTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(
            OpenOffscreenGl({.width = kShotWidth, .height = kShotHeight, .samples = 0}, 1024, display_, renderer_));
    }
    static MinionController* Climber() {
        for (const auto& ref : MinionManager::Instance()->currentMinions) {
            MinionController* m = ref.Get();
            if (m && m->CurrentState() == MinionController::States::ClimbUp) return m;
        }
        return nullptr;
    }
};

TEST_F(MinionLadder, AClimbingMinionHoldsTheRailsAndStandsOnTheRungs) {
    // Half the tower stands, so every block goes up a ladder.
    ASSERT_NO_FATAL_FAILURE(BootWithRatio(0.5f));
    MinionController* climber = nullptr;
    for (int i = 0; i < 30 * 90 && !climber; ++i) {
        Frame();
        climber = Climber();
    }
    ASSERT_NE(climber, nullptr) << "no minion climbed";
    const float start = climber->transform().Position().y;
    for (int i = 0; i < 60 && climber->CurrentState() == MinionController::States::ClimbUp &&
                    climber->transform().Position().y < start + 1.2f;
         ++i) {
        Frame();
    }
    Frames(8);
    ASSERT_EQ(climber->CurrentState(), MinionController::States::ClimbUp);
    const glm::vec3 at = climber->transform().Position();
    const glm::vec3 inward = ClimbLadder::Inward(at);
    const glm::vec3 across = glm::normalize(glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), inward));
    engine::Camera* camera = engine::Camera::Main();
    camera->transform().SetPosition(at - inward * 3.2f + across * 2.4f + glm::vec3(0.0f, 1.6f, 0.0f));
    camera->transform().LookAt(at + glm::vec3(0.0f, 0.6f, 0.0f) + inward * 0.2f);
    renderer_->Render(kShotWidth, kShotHeight);
    ASSERT_EQ(renderer_->LastFrameErrors(), 0);
    if (const char* folder = std::getenv("VOXEL_CREW_SHOTS")) {
        int w = 0, h = 0;
        const std::vector<engine::Color32> pixels = renderer_->ReadPixels(w, h);
        const std::string error = engine::PngWriter::Write(std::string(folder) + "/minion_ladder.png", w, h, pixels);
        EXPECT_TRUE(error.empty()) << error;
    }
    const MinionIK* ik = climber->gameObject().GetComponent<MinionIK>();
    ASSERT_NE(ik, nullptr);
    EXPECT_EQ(ik->CurrentGrip(), MinionIK::Grip::Ladder);
    const MinionVisual* visual = climber->transform().Find(MinionTemplates::kVisual)->gameObject().GetComponent<MinionVisual>();
    // Each hand ends close to its rail, each foot close to its rung.
    const struct {
        const char* joint;
        int limb;
        glm::vec3 tip;
        float reach;
    } limbs[] = {{"ArmL", 0, {0.0f, -0.34f, 0.0f}, 0.2f},
                 {"ArmR", 1, {0.0f, -0.34f, 0.0f}, 0.2f},
                 // A one-bone leg points at the rung below; it may stop a little short of it.
                 {"LegL", 2, {0.0f, -0.33f, 0.04f}, 0.3f},
                 {"LegR", 3, {0.0f, -0.33f, 0.04f}, 0.3f}};
    for (const auto& l : limbs) {
        const glm::vec3 tip = visual->Joint(l.joint)->TransformPoint(l.tip);
        EXPECT_LT(glm::distance(tip, ik->ik->limbs[l.limb].target->Position()), l.reach) << l.joint;
    }
}

}  // namespace
