// A billboard faces the main camera; with noRotateY it takes the camera's own yaw.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/math3d.h"
#include "engine/render/camera.h"
#include "engine/runtime/runtime.h"
#include "game/ui/billboard.h"

// Puts one sign and one camera in a live runtime, runs a frame with the flag off and another with
// it on, and reads the rotation each frame leaves on the sign.
TEST(Billboard, FacesTheCameraOrTakesItsYaw) {
    engine::Runtime runtime;
    auto* eye = engine::GameObject::Create("Camera");
    eye->AddComponent<engine::Camera>();
    eye->transform().SetPosition({12.0f, 9.0f, -20.0f});
    eye->transform().SetEulerAngles({20.0f, 35.0f, 0.0f});
    auto* object = engine::GameObject::Create("Sign");
    object->transform().SetPosition({2.0f, 1.0f, 4.0f});
    auto* billboard = object->AddComponent<Billboard>();

    billboard->noRotateY = false;
    runtime.Frame(1.0 / 30.0);
    // Runs from the eye to the sign, (-10, -8, 24) before normalizing, so the sign's forward axis
    // must point away from the camera, not back at it.
    const glm::vec3 away = glm::normalize(object->transform().Position() - eye->transform().Position());
    EXPECT_LT(glm::distance(object->transform().Forward(), away), 1e-4f) << "looking along the camera's line";

    billboard->noRotateY = true;
    runtime.Frame(1.0 / 30.0);
    EXPECT_NEAR(object->transform().EulerAngles().y, 35.0f, 1e-3f);
}
