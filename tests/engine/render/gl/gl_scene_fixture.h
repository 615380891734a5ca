// A small lit scene in an offscreen window, and pixel helpers for asserting on what was drawn.
#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/math3d.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/voxel_volume.h"
#include "engine/runtime/runtime.h"
#include "tests/engine/render/gl/offscreen_gl.h"

// Gives each test a lit scene of a ground slab, two cubes and a voxel building, plus a way to draw
// it and judge the picture by hue. The window and renderer must open before the scene is built,
// and a test then calls Frame for the pixels and Count to tally one colour in them. Tests can
// alter the scene between frames through the camera, volume, mesh and material that the fixture
// keeps. The render settings are global, so they are reset after every test.
inline const engine::Color kSky{0.53f, 0.81f, 0.92f, 1.0f};
inline const engine::Color kGround{0.30f, 0.70f, 0.20f, 1.0f};
inline const engine::Color kRed{0.85f, 0.10f, 0.10f, 1.0f};
inline const engine::Color kBlue{0.10f, 0.20f, 0.90f, 1.0f};
inline const engine::Color32 kYellow{230, 200, 25, 255};
inline const engine::Color32 kMagenta{210, 20, 210, 255};

class GlSceneTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 270;
    static constexpr int kHeight = 480;

    void SetUp() override {
        // A failed ASSERT inside the helper returns only from the helper; this wrapper also ends
        // SetUp, so no scene is built without a renderer.
        ASSERT_NO_FATAL_FAILURE(OpenOffscreenGl({.width = kWidth, .height = kHeight}, 1024, platform_, renderer_));
        BuildScene();
    }

    void TearDown() override {
        // The renderer lives in the window's GL context, so it goes while platform_ still exists.
        renderer_.reset();
        engine::RenderSettings::Reset();
    }

    engine::GameObject* AddBox(const glm::vec3& at, const std::shared_ptr<engine::Mesh>& mesh,
                               const std::shared_ptr<engine::Material>& material) {
        auto* go = engine::GameObject::Create("Box");
        go->transform().SetPosition(at);
        auto* r = go->AddComponent<engine::MeshRenderer>();
        r->SetMesh(mesh);
        r->SetSharedMaterial(material);
        return go;
    }

    void BuildScene() {
        using namespace engine;
        RenderSettings::SetFog(true);
        RenderSettings::SetFogColor(kSky);
        // The farthest ground corner is about 40 units from the camera, so fog starting at 60
        // leaves the scene's own colours untinted.
        RenderSettings::SetFogStartDistance(60.0f);
        RenderSettings::SetFogEndDistance(120.0f);
        RenderSettings::SetAmbientSkyColor({0.5f, 0.5f, 0.5f, 1});
        RenderSettings::SetAmbientGroundColor({0.35f, 0.35f, 0.35f, 1});

        auto* cam = GameObject::Create("Camera");
        cam->transform().SetPosition({0, 6, -14});
        cam->transform().LookAt({0, 1, 0});
        camera_ = cam->AddComponent<Camera>();
        camera_->SetBackgroundColor(kSky);

        // From the left and above, so the red cube's shadow falls to its right where the camera sees it.
        auto* sun = GameObject::Create("Sun");
        sun->transform().SetRotation(Euler({45, 90, 0}));
        auto* light = sun->AddComponent<Light>();
        light->SetColor({1, 1, 1, 1});
        light->SetIntensity(0.6f);

        auto ground = std::make_shared<Material>("Ground", kGround);
        ground->SetCastsShadows(false);
        // One unit thick and centred at -0.5, the slab has its top at y = 0, where the building
        // also starts.
        AddBox({0, -0.5f, 0}, Mesh::Box({40, 1, 40}), ground);
        cube_ = Mesh::Cube();
        red_ = std::make_shared<Material>("Red", kRed);
        AddBox({-3, 0.5f, 0}, cube_, red_);
        AddBox({4, 0.5f, -1}, cube_, std::make_shared<Material>("Blue", kBlue));

        auto* building = GameObject::Create("Building");
        building->transform().SetPosition({-1, 0, 2});
        volume_ = building->AddComponent<VoxelVolume>();
        volume_->Resize({4, 2, 1});
        for (int x = 0; x < 4; ++x) volume_->SetVoxel({x, 0, 0}, kYellow, true);
        // No other object is magenta, so counting that hue singles out this one cell, the only one
        // set with false.
        volume_->SetVoxel({1, 1, 0}, kMagenta, false);
        volume_->SetVoxel({2, 1, 0}, kYellow, true);
    }

    std::vector<engine::Color32> Frame(int& w, int& h) {
        // A fixed step keeps the result independent of the real clock, and it runs before drawing
        // so the picture shows the updated scene.
        runtime_.Frame(1.0 / 30.0);
        renderer_->Render(platform_->ScreenWidth(), platform_->ScreenHeight());
        return renderer_->ReadPixels(w, h);
    }

    static int Count(const std::vector<engine::Color32>& pixels, const engine::Color& hue) {
        int n = 0;
        // SameHue compares channel shares: half-lit red (108, 13, 13) still has about 0.81 red,
        // like kRed, and counts. Pixels whose channels sum to less than 40 never count.
        for (auto p : pixels) n += SameHue(p, hue) ? 1 : 0;
        return n;
    }

    // Declared first, so it exists before SetUp creates objects and is destroyed after the other
    // members.
    engine::Runtime runtime_;
    std::unique_ptr<engine::SdlPlatform> platform_;
    std::unique_ptr<engine::GlRenderer> renderer_;
    engine::Camera* camera_ = nullptr;
    engine::VoxelVolume* volume_ = nullptr;
    std::shared_ptr<engine::Mesh> cube_;
    std::shared_ptr<engine::Material> red_;
};
