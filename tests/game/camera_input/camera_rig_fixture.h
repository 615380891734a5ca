// A game-scene camera rig with touch input and a loaded level, for the camera tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/math3d.h"
#include "engine/input/input.h"
#include "engine/platform/headless_platform.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/runtime/runtime.h"
#include "game/camera_input/camera_brain.h"
#include "game/camera_input/camera_manager.h"
#include "game/camera_input/camera_noise.h"
#include "game/camera_input/framing_transposer.h"
#include "game/camera_input/input_manager.h"
#include "game/camera_input/virtual_camera.h"
#include "game/flow/level_manager.h"
#include "game/site/level_data.h"
#include "game/framework/wait/pello_wait.h"

// Builds a headless world with one main camera, four virtual cameras under a shared pivot, and the
// managers that drive them. SetUp clears the static engine state, hooks scripted touches into the
// input phase and then builds the rig. A test queues touches with Next, and Frame delivers them
// and advances the clock. The manager's fields are filled after AddComponent but before the first
// frame, which is when the default camera goes live. Tests that need a live camera must therefore
// run a frame first.
class CameraRig : public ::testing::Test {
protected:
    using Kind = engine::InputEvent::Kind;
    static constexpr double kFrame = 1.0 / 30.0;

    void SetUp() override {
        engine::Platform::SetCurrent(&platform);
        engine::Input::Reset();
        engine::Input::SetMultiTouchEnabled(false);
        engine::RenderSettings::Reset();
        // Waits are held statically, so any left over are cleared here and again in TearDown.
        Pello::WaitSystem::PelloWait::KillAll();
        // Without this hook the scripted events would stay in the platform. The screen height is
        // passed along because the platform counts y from the top and the game from the bottom.
        runtime.AddHook(engine::Runtime::Phase::Input, [this] {
            std::vector<engine::InputEvent> events;
            platform.PollEvents(events);
            engine::Input::BeginFrame(events, platform.ScreenHeight());
        });
        engine::GameObject::Create("input")->AddComponent<InputManager>();
        levels = engine::GameObject::Create("levels")->AddComponent<LevelManager>();
        level = std::make_shared<LevelData>();
        levels->loadedLevel = level;
        BuildRig();
    }
    void TearDown() override {
        Pello::WaitSystem::PelloWait::KillAll();
        // The static pointer is cleared while the platform member still exists, since that member
        // is destroyed after TearDown returns.
        engine::Platform::SetCurrent(nullptr);
    }

    void BuildRig() {
        auto* cameraObject = engine::GameObject::Create("Main Camera");
        camera = cameraObject->AddComponent<engine::Camera>();
        brain = cameraObject->AddComponent<CameraBrain>();
        pivot = &engine::GameObject::Create("camPivot")->transform();
        // The target and the cameras are children of the pivot, so turning the pivot swings them
        // all around it, and their positions here are local to it.
        target = &engine::GameObject::Create("gameplayTarget", pivot)->transform();
        target->SetLocalPosition({0, 20, -80});
        intro = MakeCamera("Intro", {0, 5, -50}, false);
        gameplay = MakeCamera("Gameplay", {0, 20, -80}, true);
        fail = MakeCamera("Fail", {10, 5, -50}, false);
        levelEnd = MakeCamera("LevelEnd", {0, 40, -90}, true);
        gameplay->lens.FieldOfView = 45;
        framing = gameplay->gameObject().AddComponent<FramingTransposer>();
        framing->followTarget = target;

        manager = engine::GameObject::Create("camera rig")->AddComponent<CameraManager>();
        manager->mainCamera = camera;
        // The order matters: the camera type's number is the index into this list. LevelEnd is
        // type 3 and so stands fourth.
        manager->cameras = {intro, gameplay, fail, levelEnd};
        manager->defaultCamera = CameraType::Intro;
        manager->gameplayCam = gameplay;
        manager->levelEndCam = levelEnd;
        manager->gameplayTarget = target;
        manager->camPivot = pivot;
        manager->spawnBoundParent = &engine::GameObject::Create("spawnBoundParent")->transform();
        manager->topRight = &engine::GameObject::Create("topRight")->transform();
    }

    VirtualCamera* MakeCamera(const char* name, glm::vec3 localPos, bool withNoise) {
        auto* object = engine::GameObject::Create(name, pivot);
        object->transform().SetLocalPosition(localPos);
        auto* cam = object->AddComponent<VirtualCamera>();
        // Intro and Fail get no noise, which makes them cameras that a shake cannot affect.
        if (withNoise) object->AddComponent<CameraNoise>();
        return cam;
    }

    void Frame() {
        // The frame runs before the platform moves on, so that platform.Frame() already names the
        // coming frame when Next queues an event.
        runtime.Frame(platform.FixedFrameStep());
        platform.WaitForNextFrame(30);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Queues a touch event for the coming frame (x, y from the top left, as the platform sends
    // them).
    void Next(Kind kind, float x, float y = 1000) {
        platform.Script(platform.Frame(), {kind, 1, x, y});
    }
    // Pixels at the test screen's 160 dpi.
    static float Cm(float pixels) { return pixels * 2.54f / 160.0f; }

    // Declared before the runtime so that it is destroyed after it. The density of 160 must match
    // the constant in Cm.
    engine::HeadlessPlatform platform{1080, 1920, 160};
    engine::Runtime runtime;
    LevelManager* levels = nullptr;
    std::shared_ptr<LevelData> level;
    // The raw pointers refer to objects living in the runtime's world, and the fixture does not
    // delete them.
    engine::Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
    engine::Transform* pivot = nullptr;
    engine::Transform* target = nullptr;
    VirtualCamera* intro = nullptr;
    VirtualCamera* gameplay = nullptr;
    VirtualCamera* fail = nullptr;
    VirtualCamera* levelEnd = nullptr;
    FramingTransposer* framing = nullptr;
    CameraManager* manager = nullptr;
};

// Degrees between two rotations, precise for small angles.
inline float AngleBetween(const glm::quat& a, const glm::quat& b) {
    // The vector part of the relative rotation has the length of the sine of half the angle, and
    // that length is the same for a quaternion and its negation.
    const glm::quat d = glm::inverse(glm::normalize(a)) * glm::normalize(b);
    // Near zero the arcsine keeps digits that an arccosine of w would lose: at 0.001 degrees w
    // already rounds to 1. The min stops rounding from pushing the argument past 1, which would
    // give NaN.
    return glm::degrees(2.0f * std::asin(std::min(1.0f, glm::length(glm::vec3(d.x, d.y, d.z)))));
}
