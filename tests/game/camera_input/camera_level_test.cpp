// The level's camera values, the floor-by-floor rise of the gameplay target, and the level's fog.
#include "camera_rig_fixture.h"
#include "game/camera_input/fog_manager.h"

namespace {

// Checks how the level's values reach the camera rig, and how the gameplay target then moves
// between the level's start and end positions. SetLevelCamSettings has to run before AutoZoom,
// since it stores the two ends that AutoZoom interpolates between. The tests edit the fixture's
// shared level first and then read the results from the target, the cameras, the fog settings and
// the manager's own fields.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-4f)
        << actual.x << ", " << actual.y << ", " << actual.z;
}

}  // namespace

TEST_F(CameraRig, LevelCameraSettingsComeFromTheLoadedLevel) {
    level->CamLocalPos = {4, 30, -90};
    level->EndPos = {4, 50, -95};
    level->AutoZoom = false;
    level->Fov = 38;
    level->BrickDistance = 25;
    level->SkyColor = {0.1f, 0.2f, 0.3f, 1.0f};
    level->LevelEndCamLocalPos = {1, 42, -91};
    level->LevelEndCamLocalRot = {11.86f, 359.9f, 359.62f};
    manager->SetLevelCamSettings(*level);

    EXPECT_EQ(manager->gamePlayCamTransposer.Get(), framing);
    EXPECT_EQ(manager->startLocalPos, level->CamLocalPos);
    EXPECT_EQ(manager->endLocalPos, level->EndPos);
    EXPECT_FALSE(manager->autoZoom);
    EXPECT_EQ(levelEnd->transform().LocalPosition(), level->LevelEndCamLocalPos);
    // Compared as an angle, because the same rotation can be held as a quaternion or its negation,
    // and angles such as 359.9 come back with rounding.
    EXPECT_LT(AngleBetween(levelEnd->transform().LocalRotation(),
                           engine::Euler(level->LevelEndCamLocalRot)),
              1e-3f);
    EXPECT_EQ(camera->BackgroundColor(), level->SkyColor);
    // The spawn parent takes its x of 4 from the camera positions, which share it here, and its z
    // is the brick distance of 25 negated.
    EXPECT_EQ(manager->spawnBoundParent->LocalPosition(), glm::vec3(4, 0, -25));
    EXPECT_EQ(target->LocalPosition(), level->CamLocalPos);
    EXPECT_EQ(gameplay->lens.FieldOfView, 38.0f);
}

TEST_F(CameraRig, AZeroCameraPositionAndFovKeepWhatTheSceneSet) {
    // An all-zero position counts as not set for placing the target, so it stays where BuildRig
    // put it. The same goes for a field of view of 0.
    level->CamLocalPos = glm::vec3(0.0f);
    level->EndPos = {0, 40, -80};
    level->Fov = 0;
    manager->SetLevelCamSettings(*level);
    EXPECT_EQ(target->LocalPosition(), glm::vec3(0, 20, -80));
    EXPECT_EQ(gameplay->lens.FieldOfView, 45.0f);
    // Later rises still move it, from the level's (zero) start.
    manager->AutoZoom(1, 2);
    // Halfway from (0, 0, 0) to (0, 40, -80) is (0, 20, -40), so the target leaves the scene's
    // position on the first rise.
    ExpectNear(target->LocalPosition(), {0, 20, -40});
}

TEST_F(CameraRig, AutoZoomLerpsTheTargetByTheShareOfFloorsBuilt) {
    level->CamLocalPos = {0, 30, -100};
    level->EndPos = {0, 50, -120};
    manager->SetLevelCamSettings(*level);
    struct Case {
        int floor;
        int floors;
        glm::vec3 expected;
    };
    // The share is a clamped fraction: 3 of 4 floors gives 30 + 0.75 * 20 = 45 in height, while 12
    // of 10 stops at the end position and -1 of 10 at the start.
    for (const Case c :
         {Case{0, 10, {0, 30, -100}}, Case{5, 10, {0, 40, -110}}, Case{10, 10, {0, 50, -120}},
          Case{3, 4, {0, 45, -115}}, Case{12, 10, {0, 50, -120}}, Case{-1, 10, {0, 30, -100}}}) {
        SCOPED_TRACE(testing::Message() << c.floor << "/" << c.floors);
        manager->AutoZoom(c.floor, c.floors);
        ExpectNear(target->LocalPosition(), c.expected);
    }
}

TEST_F(CameraRig, AutoZoomOffOrWithoutFloorsLeavesTheTarget) {
    level->AutoZoom = false;
    manager->SetLevelCamSettings(*level);
    manager->AutoZoom(5, 10);
    EXPECT_EQ(target->LocalPosition(), level->CamLocalPos);

    level->AutoZoom = true;
    manager->SetLevelCamSettings(*level);
    engine::LogCapture log;
    // A floor count of 0 would mean dividing by zero, so the call logs an error and leaves the
    // target alone.
    manager->AutoZoom(0, 0);
    EXPECT_EQ(target->LocalPosition(), level->CamLocalPos);
    EXPECT_TRUE(
        log.ContainsSubstring(engine::LogLevel::Error, "totalFloor must be above 0, got 0"));
}

TEST_F(CameraRig, TheFogTakesTheSkyColourAndDistancesFromTheCameraDepth) {
    struct Case {
        float z;
        float start;
        float end;
    };
    // Fog starts 150 units beyond the camera's depth and ends 100 further on: z of -20 gives 150 +
    // 20 = 170 and 270.
    for (const Case c : {Case{-20, 170, 270}, Case{-100.1f, 250.1f, 350.1f}, Case{0, 150, 250}}) {
        SCOPED_TRACE(c.z);
        level->CamLocalPos = {3, 30, c.z};
        level->SkyColor = {0.4f, 0.5f, 0.6f, 1.0f};
        auto* fog = engine::GameObject::Create("fog")->AddComponent<FogManager>();
        fog->Init(*level);
        EXPECT_TRUE(engine::RenderSettings::Fog());
        EXPECT_EQ(engine::RenderSettings::FogColor(), level->SkyColor);
        EXPECT_NEAR(engine::RenderSettings::FogStartDistance(), c.start, 1e-4f);
        EXPECT_NEAR(engine::RenderSettings::FogEndDistance(), c.end, 1e-4f);
        // Destroyed at once, so the next case has only its own FogManager.
        runtime.world().DestroyImmediate(&fog->gameObject());
    }
}

TEST_F(CameraRig, TheScreenResolutionIsTheTopRightMarkersScreenPosition) {
    Frame();
    // The intro camera sits at (0, 5, -50) looking along +z.
    const glm::vec3 corner = camera->ScreenToWorldPoint({1080, 1920, 50});
    manager->topRight->SetPosition(corner);
    const glm::vec2 size = manager->ScreenResolution();
    EXPECT_NEAR(size.x, 1080.0f, 0.05f);
    EXPECT_NEAR(size.y, 1920.0f, 0.05f);
    EXPECT_EQ(CameraManager::MainCamera(), camera);
}
