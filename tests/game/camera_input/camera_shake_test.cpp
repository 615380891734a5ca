// The shake: noise gain intensity x 0.2 falling linearly to 0, restarted by id, and its test hook.
#include "camera_rig_fixture.h"
#include "engine/tween/tween_manager.h"
#include "game/camera_input/test_camera_shake.h"

namespace {

// Follows the noise gain of the live camera through a shake, frame by frame at 30 frames a second.
// SetUp makes LevelEnd live, since it carries a CameraNoise, and waits out the blend so that any
// later offset of the main camera comes from the noise. Shake takes a duration and then an
// intensity, and runs a tween found by kShakeId.
class CameraShake : public CameraRig {
protected:
    void SetUp() override {
        CameraRig::SetUp();
        Frame();
        CameraManager::ChangeCamera(CameraType::LevelEnd);
        Frames(20);
        noise = levelEnd->gameObject().GetComponent<CameraNoise>();
    }
    CameraNoise* noise = nullptr;
};

}  // namespace

TEST_F(CameraShake, TheGainStartsAtAFifthOfTheIntensityAndFallsLinearlyToZero) {
    CameraManager::Shake(1.0f, 2.0f);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 0.4f);
    // 15 frames are half of the one-second shake, so 0.4 has fallen to about 0.2. The 17 frames
    // further down pass the end with two to spare.
    Frames(15);
    EXPECT_NEAR(noise->amplitudeGain, 0.2f, 0.02f);
    EXPECT_GT(glm::distance(camera->transform().Position(), levelEnd->transform().Position()),
              1e-3f);
    Frames(17);
    EXPECT_EQ(noise->amplitudeGain, 0.0f);
    Frame();
    // A still noise leaves the camera exactly on its virtual camera.
    EXPECT_EQ(camera->transform().Position(), levelEnd->transform().Position());
    EXPECT_EQ(camera->transform().Rotation(), levelEnd->transform().Rotation());
}

TEST_F(CameraShake, ASecondShakeKillsTheFirstAndRestartsFromItsOwnIntensity) {
    const size_t tweens = engine::TweenManager::Current().ActiveCount();
    CameraManager::Shake(0.3f, 1.0f);
    Frames(3);
    CameraManager::Shake(1.0f, 3.0f);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 0.6f);
    Frame();
    // One tween more than at the start shows that the second shake replaced the first and did not
    // join it.
    EXPECT_EQ(engine::TweenManager::Current().ActiveCount(), tweens + 1);
    // Only the new decay is left to write the gain: 0.6 falling over a whole second.
    Frames(11);
    // 12 frames are 0.4 s, leaving 0.6 * (1 - 0.4) = 0.36.
    EXPECT_NEAR(noise->amplitudeGain, 0.36f, 0.03f);
    EXPECT_EQ(engine::TweenManager::Current().Kill(CameraManager::kShakeId), 1);
}

TEST_F(CameraShake, ALiveCameraWithoutNoiseIsNotShaken) {
    CameraManager::ChangeCamera(CameraType::Intro);
    const size_t tweens = engine::TweenManager::Current().ActiveCount();
    CameraManager::Shake(0.2f, 1.0f);
    // No tween is started at all, so nothing is left running that could write a gain later.
    EXPECT_EQ(engine::TweenManager::Current().ActiveCount(), tweens);
    EXPECT_EQ(noise->amplitudeGain, 0.0f);
}

TEST_F(CameraShake, TheTestHookUsesItsFieldsOnlyWhenSwitchedOn) {
    struct Case {
        bool testTime;
        bool testIntensity;
        float gain;
        int framesToStill;
    };
    auto* hook = engine::GameObject::Create("shake test")->AddComponent<TestCameraShake>();
    hook->time = 0.5f;
    hook->intensity = 4.0f;
    // The intensity field counts only together with the time switch: 4.0 * 0.2 = 0.8 appears in
    // the last case alone. The own time of 0.5 s is 15 frames, so the gain is above 0 after 13 and
    // gone by 17.
    for (const Case c : {Case{false, false, 0.2f, 8}, Case{false, true, 0.2f, 8},
                         Case{true, false, 0.2f, 17}, Case{true, true, 0.8f, 17}}) {
        SCOPED_TRACE(testing::Message() << c.testTime << c.testIntensity);
        hook->testTime = c.testTime;
        hook->testIntensity = c.testIntensity;
        hook->CameraShake();
        EXPECT_FLOAT_EQ(noise->amplitudeGain, c.gain);
        Frames(c.framesToStill - 4);
        EXPECT_GT(noise->amplitudeGain, 0.0f);
        Frames(4);
        EXPECT_EQ(noise->amplitudeGain, 0.0f);
    }
}
