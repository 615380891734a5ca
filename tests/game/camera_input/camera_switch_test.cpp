// The live virtual camera: one enabled at a time, a short blend on a switch, then its exact pose.
#include "camera_rig_fixture.h"

namespace {

// Drives CameraManager's static switching calls and checks both halves of the result. The enabled
// flags and the manager's records change within the call itself, while the main camera's pose
// follows only as frames run and the brain blends. Exact comparisons are used once a blend is
// over, because the camera must then copy the live pose without a remainder.
bool OnlyEnabled(const std::vector<VirtualCamera*>& all, const VirtualCamera* live) {
    for (const VirtualCamera* c : all) {
        // Fails in both directions, for a live camera that is disabled and for another one that is
        // enabled.
        if (c->Enabled() != (c == live)) return false;
    }
    return true;
}

}  // namespace

TEST_F(CameraRig, TheDefaultCameraGoesLiveAtOnceAndAloneOnTheFirstFrame) {
    Frame();
    EXPECT_TRUE(OnlyEnabled({intro, gameplay, fail, levelEnd}, intro));
    EXPECT_EQ(manager->CurrentCamera.Get(), intro);
    // With no earlier camera, the default is recorded as its own predecessor. The shake is null
    // because Intro has no noise.
    EXPECT_EQ(manager->previousCamera, CameraType::Intro);
    EXPECT_EQ(manager->currentShake.Get(), nullptr);
    EXPECT_EQ(VirtualCamera::Live(), intro);
    EXPECT_EQ(camera->transform().Position(), intro->transform().Position());
    EXPECT_FALSE(brain->IsBlending());
}

TEST_F(CameraRig, ASwitchBlendsShortlyThenHoldsTheNewCamerasExactPose) {
    levelEnd->lens.FieldOfView = 30;
    levelEnd->transform().SetLocalEulerAngles({12, 0, 0});
    Frame();
    CameraManager::ChangeCamera(CameraType::LevelEnd);
    // Checked before any frame runs, since the switch of enabled cameras does not wait for the
    // blend.
    EXPECT_TRUE(OnlyEnabled({intro, gameplay, fail, levelEnd}, levelEnd));
    EXPECT_EQ(manager->previousCamera, CameraType::Intro);
    EXPECT_EQ(manager->currentCameraType, CameraType::LevelEnd);
    EXPECT_EQ(manager->currentShake.Get(), levelEnd->gameObject().GetComponent<CameraNoise>());

    const glm::vec3 from = intro->transform().Position();
    const glm::vec3 to = levelEnd->transform().Position();
    Frame();
    ASSERT_TRUE(brain->IsBlending());
    const glm::vec3 early = camera->transform().Position();
    // One frame in, the camera must have left the old pose without reaching the new one, which
    // rules out both a late start and a jump.
    EXPECT_GT(glm::distance(early, from), 1e-3f);
    EXPECT_GT(glm::distance(early, to), 1e-3f);
    EXPECT_GT(camera->FieldOfView(), 30.0f);
    Frames(5);
    EXPECT_LT(glm::distance(camera->transform().Position(), to), glm::distance(early, to));
    Frames(10);
    EXPECT_FALSE(brain->IsBlending());
    // 16 frames, a little over half a second, have passed since the switch, and the pose must now
    // match exactly.
    EXPECT_EQ(camera->transform().Position(), to);
    EXPECT_EQ(camera->transform().Rotation(), levelEnd->transform().Rotation());
    EXPECT_EQ(camera->FieldOfView(), 30.0f);
}

TEST_F(CameraRig, SwitchingToTheLiveTypeRemembersItAsThePreviousOne) {
    Frame();
    CameraManager::ChangeCamera(CameraType::Gameplay);
    // The repeated call overwrites Intro as the previous type. The switch to Fail then records
    // Gameplay, and going back swaps the two.
    CameraManager::ChangeCamera(CameraType::Gameplay);
    EXPECT_EQ(manager->previousCamera, CameraType::Gameplay);
    CameraManager::ChangeCamera(CameraType::Fail);
    CameraManager::OpenPreviousCamera();
    EXPECT_EQ(manager->currentCameraType, CameraType::Gameplay);
    EXPECT_EQ(manager->previousCamera, CameraType::Fail);
    EXPECT_TRUE(OnlyEnabled({intro, gameplay, fail, levelEnd}, gameplay));
}

TEST_F(CameraRig, ATypeWithoutACameraIsLoggedAndLeavesTheLiveOne) {
    // Only types 0 and 1 keep a camera, so LevelEnd falls outside the list.
    manager->cameras.resize(2);
    Frame();
    engine::LogCapture log;
    CameraManager::ChangeCamera(CameraType::LevelEnd);
    EXPECT_TRUE(
        log.ContainsSubstring(engine::LogLevel::Error, "no virtual camera for camera type 3"));
    EXPECT_EQ(manager->currentCameraType, CameraType::Intro);
    EXPECT_TRUE(intro->Enabled());
}

TEST_F(CameraRig, TheGameplayCameraGoesLiveOnItsTargetAndFollowsItDamped) {
    manager->SetLevelCamSettings(*level);
    // Set after the level settings, which can place the target themselves. The height of 25
    // differs from the camera's own 20, so an exact match later proves that it went live on the
    // target and did not glide there.
    target->SetLocalPosition({0, 25, -80});
    Frame();
    CameraManager::ChangeCamera(CameraType::Gameplay);
    Frames(20);
    EXPECT_EQ(camera->transform().Position(), target->Position());
    EXPECT_EQ(camera->FieldOfView(), 45.0f);

    // With no touch the rig keeps the vertical damping at 2.5 s.
    target->SetLocalPosition({0, 35, -80});
    Frame();
    EXPECT_EQ(framing->yDamping, 2.5f);
    const float y = camera->transform().Position().y;
    // Damping leaves 1% of the gap after 75 frames, so each frame closes about 6% of it: the first
    // moves roughly 0.6 of the 10 units.
    EXPECT_GT(y, 25.0f);
    EXPECT_LT(y, 26.0f);
    // All but 1% of the gap is closed after the damping time.
    Frames(74);
    // 1 + 74 frames make 2.5 s, and 1% of the 10 units leaves the camera at 34.9.
    EXPECT_NEAR(camera->transform().Position().y, 34.9f, 0.01f);
    EXPECT_EQ(camera->transform().Position().z, -80.0f);
}

TEST_F(CameraRig, WithoutAManagerTheStaticCallsLogAndDoNothing) {
    // Removed before the first frame, so no camera has been switched off yet and the enabled flags
    // at the end show that nothing touched them.
    runtime.world().DestroyImmediate(&manager->gameObject());
    engine::LogCapture log;
    CameraManager::ChangeCamera(CameraType::Gameplay);
    EXPECT_EQ(CameraManager::MainCamera(), nullptr);
    CameraManager::Shake(0.2f, 1.0f);
    // One line while the slot stays empty, not one a call.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Cannot find the instance of CameraManager"), 1);
    EXPECT_TRUE(intro->Enabled() && fail->Enabled() && levelEnd->Enabled());
}
