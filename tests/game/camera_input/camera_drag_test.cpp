// Drag-to-turn, the gameplay camera's vertical damping while touching, and the level-end orbit.
#include "camera_rig_fixture.h"

namespace {

// A tilted pivot under a turned parent, so turning about the parent's up and about the pivot's
// own up give different rotations.
class CameraDrag : public CameraRig {
protected:
    void SetUp() override {
        CameraRig::SetUp();
        auto* parent = engine::GameObject::Create("rig parent");
        parent->transform().SetLocalEulerAngles({0, 0, 25});
        pivot->SetParent(&parent->transform(), false);
        pivot->SetLocalEulerAngles({20, 30, 0});
        manager->SetLevelCamSettings(*level);
        Frame();
    }
};

}  // namespace

TEST_F(CameraDrag, ASidewaysDragTurnsThePivotAboutItsParentsUpOnceFarEnough) {
    struct Case {
        float firstMovePx;
        bool turnsAtOnce;
    };
    // 3 px is 0.048 cm, 13 px 0.206 cm, against the 0.1 cm threshold.
    for (const Case c : {Case{3, false}, Case{13, true}}) {
        SCOPED_TRACE(c.firstMovePx);
        const glm::quat start = pivot->LocalRotation();
        Next(Kind::FingerDown, 100);
        Frame();
        EXPECT_EQ(pivot->LocalRotation(), start);
        Next(Kind::FingerMove, 100 + c.firstMovePx);
        Frame();
        const glm::quat expectedFirst =
            c.turnsAtOnce ? engine::AngleAxis(Cm(c.firstMovePx) * 5.0f, engine::kUp) * start
                          : start;
        EXPECT_LT(AngleBetween(pivot->LocalRotation(), expectedFirst), 1e-3f);
        EXPECT_EQ(manager->canRotate, c.turnsAtOnce);

        // From then on every frame turns by that frame's sideways movement.
        const glm::quat before = pivot->LocalRotation();
        Next(Kind::FingerMove, 100 + c.firstMovePx + 20, 900);
        Frame();
        const glm::quat expected = engine::AngleAxis(Cm(20) * 5.0f, engine::kUp) * before;
        EXPECT_LT(AngleBetween(pivot->LocalRotation(), expected), 1e-3f);
        EXPECT_GT(AngleBetween(pivot->LocalRotation(),
                               before * engine::AngleAxis(Cm(20) * 5.0f, engine::kUp)),
                  0.05f);

        Next(Kind::FingerUp, 100 + c.firstMovePx + 20, 900);
        Frame();
        const glm::quat lifted = pivot->LocalRotation();
        Frame();
        EXPECT_EQ(pivot->LocalRotation(), lifted);
        EXPECT_FALSE(manager->canRotate);
        EXPECT_FALSE(manager->checkRotation);
    }
}

TEST_F(CameraDrag, AVerticalDragOrATapDoesNotTurn) {
    const glm::quat start = pivot->LocalRotation();
    Next(Kind::FingerDown, 500, 1000);
    Frame();
    Next(Kind::FingerMove, 505, 600);
    Frame();
    Next(Kind::FingerMove, 503, 200);
    Frame();
    EXPECT_EQ(pivot->LocalRotation(), start);
    EXPECT_TRUE(manager->checkRotation);
}

TEST_F(CameraDrag, VerticalDampingIsOffWhileTouchingAndBackAtRelease) {
    EXPECT_EQ(framing->yDamping, 2.5f);
    Next(Kind::FingerDown, 100);
    Frame();
    // A touch not yet moved sideways is still being told apart from a tap.
    EXPECT_EQ(framing->yDamping, 2.5f);
    Next(Kind::FingerMove, 120);
    Frame();
    EXPECT_EQ(framing->yDamping, 0.0f);
    Frame();
    EXPECT_EQ(framing->yDamping, 0.0f);
    Next(Kind::FingerUp, 120);
    Frame();
    EXPECT_EQ(framing->yDamping, 2.5f);
}

TEST_F(CameraRig, UndampedWhileTouchingTheCameraSitsOnItsTarget) {
    manager->SetLevelCamSettings(*level);
    Frame();
    CameraManager::ChangeCamera(CameraType::Gameplay);
    Frames(20);
    Next(Kind::FingerDown, 100);
    Frame();
    Next(Kind::FingerMove, 110, 700);
    manager->AutoZoom(10, 10);
    Frame();
    EXPECT_LT(glm::distance(camera->transform().Position(), target->Position()), 1e-4f);
}

TEST_F(CameraDrag, TheLevelEndOrbitStartsAfterASecondAtAFifthOfADegreePerFrame) {
    manager->SetLevelEndCamRotatable();
    const glm::quat start = pivot->LocalRotation();
    Frames(29);
    EXPECT_FALSE(manager->isLevelEndCamRotatable);
    EXPECT_EQ(pivot->LocalRotation(), start);
    Frames(2);
    ASSERT_TRUE(manager->isLevelEndCamRotatable);
    const glm::quat turning = pivot->LocalRotation();
    Frames(30);
    // About its own up axis: the turn is multiplied on the right.
    const glm::quat expected = turning * engine::AngleAxis(30 * 0.2f, engine::kUp);
    EXPECT_LT(AngleBetween(pivot->LocalRotation(), expected), 1e-2f);

    // A held finger stops the orbit.
    Next(Kind::FingerDown, 500);
    Frame();
    const glm::quat held = pivot->LocalRotation();
    Frames(3);
    EXPECT_EQ(pivot->LocalRotation(), held);
}
