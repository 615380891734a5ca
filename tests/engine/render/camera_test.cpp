// Camera conversions between world and screen, in the left-handed frame with y up.
#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/runtime/runtime.h"

namespace {

// Places a camera at (0, 10, -100), looking along +z at a 1080 x 1920 screen, and checks its
// conversions against numbers worked out by hand. Screen points carry pixels counted from the
// bottom left in x and y, and the distance ahead of the camera in z. The last test compares the
// camera's kept matrices with those of a newly made one after each change. GoogleTest builds a new
// fixture for every test, so each starts with this one camera.
class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* go = engine::GameObject::Create("Camera");
        go->transform().SetPosition({0, 10, -100});
        camera_ = go->AddComponent<engine::Camera>();
        camera_->SetPixelSize(1080, 1920);
    }
    // A member, so it is built before SetUp creates the first object.
    engine::Runtime runtime_;
    engine::Camera* camera_ = nullptr;
};

}  // namespace

TEST_F(CameraTest, PointAheadLandsInTheMiddleAtItsDistance) {
    const glm::vec3 s = camera_->WorldToScreenPoint({0, 10, 0});
    EXPECT_NEAR(s.x, 540.0f, 1e-3f);
    EXPECT_NEAR(s.y, 960.0f, 1e-3f);
    // From z = -100 to 0 is 100 units straight ahead.
    EXPECT_NEAR(s.z, 100.0f, 1e-3f);
}

TEST_F(CameraTest, RightAndUpInTheWorldAreRightAndUpOnScreen) {
    const glm::vec3 right = camera_->WorldToScreenPoint({5, 10, 0});
    const glm::vec3 up = camera_->WorldToScreenPoint({0, 15, 0});
    EXPECT_GT(right.x, 540.0f);
    EXPECT_GT(up.y, 960.0f);
    // The top edge of a 60 degree view, 100 units away, is tan(30) * 100 above the axis.
    const glm::vec3 top = camera_->WorldToScreenPoint({0, 10 + std::tan(glm::radians(30.0f)) * 100.0f, 0});
    // The point is at height 10 + 57.7 and lands on the top edge, 1920, because screen y grows
    // upwards. The 60 degrees are the camera's default, which SetUp leaves alone.
    EXPECT_NEAR(top.y, 1920.0f, 0.05f);
}

TEST_F(CameraTest, ScreenToWorldUndoesWorldToScreenWhenTurned) {
    camera_->transform().SetEulerAngles({20, -35, 0});
    camera_->SetFieldOfView(40);
    // Three different depths, since the way back relies on the distance kept in screen z.
    for (const glm::vec3 world : {glm::vec3(3, 4, 5), glm::vec3(-20, 0, 30), glm::vec3(0, -5, -60)}) {
        const glm::vec3 screen = camera_->WorldToScreenPoint(world);
        const glm::vec3 back = camera_->ScreenToWorldPoint(screen);
        EXPECT_NEAR(glm::distance(back, world), 0.0f, 1e-2f) << screen.x << " " << screen.y << " " << screen.z;
    }
}

TEST_F(CameraTest, MainIsTheFirstEnabledCamera) {
    auto* other = engine::GameObject::Create("Second")->AddComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::Main(), camera_);
    camera_->SetEnabled(false);
    EXPECT_EQ(engine::Camera::Main(), other);
    // Takes effect at once, without waiting for a frame. The first camera still exists but is
    // switched off, so no main camera is left.
    engine::DestroyImmediate(&other->gameObject());
    EXPECT_EQ(engine::Camera::Main(), nullptr);
}

// The view and projection are kept between calls; each change they depend on must show at once,
// and give exactly what a camera made afresh with the same pose and settings gives.
TEST_F(CameraTest, KeptMatricesFollowEveryChangeTheyDependOn) {
    auto* rig = engine::GameObject::Create("Rig");
    // With a parent, the camera's world pose can change while its own local values stay the same.
    camera_->transform().SetParent(&rig->transform());
    const glm::vec3 point(3, 4, 5);
    const auto expectFresh = [&](const char* change) {
        auto* fresh = engine::GameObject::Create("Fresh");
        // The world pose is copied because the fresh camera has no parent.
        fresh->transform().SetPosition(camera_->transform().Position());
        fresh->transform().SetRotation(camera_->transform().Rotation());
        auto* reference = fresh->AddComponent<engine::Camera>();
        reference->SetFieldOfView(camera_->FieldOfView());
        reference->SetNearClipPlane(camera_->NearClipPlane());
        reference->SetFarClipPlane(camera_->FarClipPlane());
        reference->SetPixelSize(camera_->PixelWidth(), camera_->PixelHeight());
        // Compared exactly, with no tolerance: both cameras must reach their matrices from equal
        // inputs, so even a slightly outdated one shows.
        EXPECT_EQ(camera_->ViewMatrix(), reference->ViewMatrix()) << change;
        EXPECT_EQ(camera_->ProjectionMatrix(), reference->ProjectionMatrix()) << change;
        EXPECT_EQ(camera_->WorldToScreenPoint(point), reference->WorldToScreenPoint(point)) << change;
        engine::DestroyImmediate(fresh);
    };
    // The changes add up and run in this order. The empty first one only gets the matrices
    // computed, so that there is something to go stale. The last uses 540 x 1160 because 540 x 960
    // has the same shape as 1080 x 1920 and would leave the projection unchanged.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"first use", [] {}},
        {"own move", [&] { camera_->transform().SetLocalPosition({1, 12, -90}); }},
        {"own turn", [&] { camera_->transform().SetLocalEulerAngles({15, 0, 0}); }},
        {"parent move", [&] { rig->transform().SetPosition({0, 7, 0}); }},
        {"parent turn", [&] { rig->transform().SetEulerAngles({0, 30, 0}); }},
        {"field of view", [&] { camera_->SetFieldOfView(35); }},
        {"near plane", [&] { camera_->SetNearClipPlane(1.5f); }},
        {"far plane", [&] { camera_->SetFarClipPlane(300); }},
        {"screen size", [&] { camera_->SetPixelSize(540, 960 + 200); }},
    };
    for (const auto& [name, change] : changes) {
        change();
        // Reading the matrices here also refreshes the kept ones, so each following change starts
        // from up-to-date values and is tested alone.
        expectFresh(name);
    }
}
