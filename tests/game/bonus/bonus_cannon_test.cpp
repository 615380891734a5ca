// The cannon's shot weights, its aim limits, and that it never fires without a finger down.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/math3d.h"
#include "game/bonus/bonus_area_controller.h"
#include "game/bonus/bonus_bullet.h"
#include "game/camera_input/input_manager.h"
#include "tests/game/bonus/bonus_fixture.h"

namespace {

// Drives the cannon's controller with scripted touches and reads each shot from the drop in its
// remaining amount between two frames. StartShoot sets the amount, a finger held down lets it
// fire, and canRun turns false once it is used up. The aim is the local position of a target that
// hangs under a raised frame, moved by dragging. A test that runs several rounds has to lift the
// finger between them, so that the next press counts as a new touch.
class BonusCannon : public BonusTest {
protected:
    using Kind = engine::InputEvent::Kind;

    void SetUp() override {
        BonusTest::SetUp();
        // No models are needed here, so the list is empty.
        BonusTemplates::Install({});
        engine::GameObject::Create("InputManager")->AddComponent<InputManager>();
        area = engine::GameObject::Create("BonusArea")->AddComponent<BonusAreaController>();
        // The frame carries the height of 10, so the target's own local position starts at zero
        // and is purely the aim offset.
        engine::Transform& frame = engine::GameObject::Create("AimArea", &area->transform())->transform();
        frame.SetLocalPosition({0.0f, 10.0f, 0.0f});
        area->followTarget = &engine::GameObject::Create("Target", &frame)->transform();
        area->cannon = &engine::GameObject::Create("Cannon", &area->transform())->transform();
        area->cannon->SetLocalPosition({0.0f, 0.0f, -30.0f});
        area->cannonShootPoint = area->cannon;
        // The references above are set after the component was added; this frame runs it with all
        // of them in place.
        Frame();
    }
    // Scripts the event for the current platform frame, so it takes effect with the next Frame().
    void Finger(Kind kind, float x, float y) { platform.Script(platform.Frame(), {kind, 1, x, y}); }
    // The weight of every shot fired, read off `amount` frame by frame, until the cannon stops.
    std::vector<int> FireAll(int amount) {
        area->StartShoot(amount);
        Finger(Kind::FingerDown, 540.0f, 960.0f);
        std::vector<int> weights;
        // At most two minutes of frames, so a cannon that stalls ends the loop and fails the
        // comparison instead of hanging.
        for (int frame = 0; frame < 30 * 120 && area->canRun; ++frame) {
            const int before = area->amount;
            Frame();
            // Reads one shot per frame, which holds because shots are at least six frames apart;
            // two in one frame would look like one heavier shot.
            if (area->amount != before) weights.push_back(before - area->amount);
        }
        return weights;
    }

    BonusAreaController* area = nullptr;
};

// (amount, [(shots, weight)...])
TEST_F(BonusCannon, HeavyShotsComeFirstAndTheRestWeighOne) {
    // 130 is 60 shots of weight 2 and 10 of weight 1: 120 + 10. With 61 the first 60 can weigh
    // just 1 each, so one more single shot follows.
    const std::vector<std::pair<int, std::vector<std::pair<int, int>>>> cases = {
        {60, {{60, 1}}}, {61, {{61, 1}}}, {130, {{60, 2}, {10, 1}}}, {1, {{1, 1}}}};
    for (const auto& [amount, runs] : cases) {
        std::vector<int> expected;
        for (const auto& [shots, weight] : runs) expected.insert(expected.end(), static_cast<size_t>(shots), weight);
        EXPECT_EQ(FireAll(amount), expected) << amount;
        EXPECT_EQ(area->amount, 0) << amount;
        EXPECT_FALSE(area->canRun) << amount;
        Finger(Kind::FingerUp, 540.0f, 960.0f);
        Frame(10);
    }
}

TEST_F(BonusCannon, ShotsComeOneShootTimeApartAndEveryBallLands) {
    area->StartShoot(5);
    Finger(Kind::FingerDown, 540.0f, 960.0f);
    std::vector<int64_t> shotFrames;
    // Five shots at most 8 frames apart take some 40 frames; the rest of the 90 is time for the
    // last ball to land.
    for (int frame = 0; frame < 90; ++frame) {
        const int before = area->amount;
        Frame();
        if (area->amount != before) shotFrames.push_back(engine::Time::FrameCount());
    }
    ASSERT_EQ(shotFrames.size(), 5u);
    // The pause is a wait of 0.2 s (six frames), over once the wait service has seen it end.
    for (size_t i = 1; i < shotFrames.size(); ++i) {
        EXPECT_GE(shotFrames[i] - shotFrames[i - 1], 6);
        EXPECT_LE(shotFrames[i] - shotFrames[i - 1], 8);
    }
    EXPECT_EQ(area->BulletsInFlight(), 0);
}

TEST_F(BonusCannon, TheAimStaysWithinItsLimits) {
    // (drag in pixels, where the aim ends)
    const float cm = 1.0f / InputManager::ScreenToCm();
    // Drags of 40 cm run far past the limits and show them: 1.4 to either side, 2 up and 1.4 down.
    // The last row stays inside and shows the scale, one unit per centimetre. Screen y grows
    // downward, so its sign flips.
    const std::vector<std::pair<glm::vec2, glm::vec2>> cases = {
        {{40.0f * cm, 0.0f}, {1.4f, 0.0f}},
        {{-40.0f * cm, 0.0f}, {-1.4f, 0.0f}},
        {{0.0f, -40.0f * cm}, {0.0f, 2.0f}},
        {{0.0f, 40.0f * cm}, {0.0f, -1.4f}},
        {{0.5f * cm, -0.25f * cm}, {0.5f, 0.25f}},
    };
    for (const auto& [drag, aim] : cases) {
        // The depth of 0.3 is a marker: a drag must change x and y and leave it alone.
        area->followTarget->SetLocalPosition(glm::vec3(0.0f, 0.0f, 0.3f));
        area->StartShoot(1000);
        Finger(Kind::FingerDown, 540.0f, 960.0f);
        // The press has to be taken in before the move, as the drag is measured from it.
        Frame(2);
        Finger(Kind::FingerMove, 540.0f + drag.x, 960.0f + drag.y);
        Frame();
        const glm::vec3 p = area->followTarget->LocalPosition();
        EXPECT_NEAR(p.x, aim.x, 1e-3f) << drag.x << ", " << drag.y;
        EXPECT_NEAR(p.y, aim.y, 1e-3f) << drag.x << ", " << drag.y;
        EXPECT_FLOAT_EQ(p.z, 0.3f);
        Finger(Kind::FingerUp, 540.0f + drag.x, 960.0f + drag.y);
        Frame();
        // The 1000 shots are far from used up, so the round is ended by hand before the next row
        // starts its own.
        area->StopShooting();
    }
}

// The round waits for the player without a time limit: after 20 seconds the amount is whole and
// canRun still true.
TEST_F(BonusCannon, NoTouchNoShotsNoAim) {
    area->StartShoot(130);
    const glm::quat aim = area->cannon->Rotation();
    Seconds(20.0f);
    EXPECT_EQ(area->amount, 130);
    EXPECT_TRUE(area->canRun);
    EXPECT_EQ(area->BulletsInFlight(), 0);
    EXPECT_EQ(area->cannon->Rotation(), aim);
    EXPECT_EQ(area->followTarget->LocalPosition(), glm::vec3(0.0f));
}

}  // namespace
