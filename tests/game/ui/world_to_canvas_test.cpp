// World points on a canvas: the centre and corners of the view, points off screen held to the
// edge or not, nothing behind the camera, and canvases scaled to other screens.
#include <cmath>
#include <optional>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/canvas.h"
#include "game/ui/world_to_canvas.h"

namespace {

// At the origin looking along +z, 60 degrees high: at depth 10 the view is 2 * 10 * tan(30 deg) high.
class WorldToCanvasTest : public testing::Test {
protected:
    void SetUp() override {
        camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        camera->SetFieldOfView(60.0f);
        camera->SetPixelSize(1080, 1920);
        canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    }
    // The world point at a share of the view's width and height, depth units ahead.
    glm::vec3 InView(float u, float v, float depth = 10.0f) const {
        const float halfHeight = depth * std::tan(glm::radians(30.0f));
        return {(2.0f * u - 1.0f) * halfHeight * camera->Aspect(), (2.0f * v - 1.0f) * halfHeight, depth};
    }

    engine::Runtime runtime;
    engine::Camera* camera = nullptr;
    engine::Canvas* canvas = nullptr;
};

TEST_F(WorldToCanvasTest, TheViewSpansTheCanvasFromCornerToCorner) {
    struct Case {
        float u, v;
        glm::vec2 expected;
    };
    const Case cases[] = {
        {0.5f, 0.5f, {540.0f, 960.0f}}, {0.0f, 0.0f, {0.0f, 0.0f}},       {1.0f, 1.0f, {1080.0f, 1920.0f}},
        {0.0f, 1.0f, {0.0f, 1920.0f}},  {1.0f, 0.0f, {1080.0f, 0.0f}},    {0.25f, 0.75f, {270.0f, 1440.0f}},
    };
    for (const Case& c : cases) {
        for (float depth : {1.0f, 10.0f, 500.0f}) {
            const auto point = WorldToCanvas::Project(InView(c.u, c.v, depth), *canvas, *camera);
            ASSERT_TRUE(point) << c.u << ", " << c.v;
            EXPECT_NEAR(point->position.x, c.expected.x, 0.05f) << c.u << ", " << c.v << " at " << depth;
            EXPECT_NEAR(point->position.y, c.expected.y, 0.05f) << c.u << ", " << c.v << " at " << depth;
        }
    }
}

TEST_F(WorldToCanvasTest, OneWorldUnitSpansLessFartherAway) {
    const float tan30 = std::tan(glm::radians(30.0f));
    for (float depth : {2.0f, 10.0f, 80.0f}) {
        const auto point = WorldToCanvas::Project({3.0f, -2.0f, depth}, *canvas, *camera, false);
        ASSERT_TRUE(point);
        EXPECT_NEAR(point->scale, 960.0f / (depth * tan30), 1e-3f) << depth;
        // The scale agrees with the positions: one unit up moves the point that far.
        const auto above = WorldToCanvas::Project({3.0f, -1.0f, depth}, *canvas, *camera, false);
        EXPECT_NEAR(above->position.y - point->position.y, point->scale, 1e-2f) << depth;
    }
}

TEST_F(WorldToCanvasTest, PointsOffScreenStopAtTheEdgeUnlessAskedNotTo) {
    const glm::vec3 left = InView(-0.5f, 0.5f), high = InView(0.5f, 1.5f);
    EXPECT_EQ(WorldToCanvas::Project(left, *canvas, *camera)->position.x, 0.0f);
    EXPECT_EQ(WorldToCanvas::Project(high, *canvas, *camera)->position.y, 1920.0f);
    EXPECT_NEAR(WorldToCanvas::Project(left, *canvas, *camera, false)->position.x, -540.0f, 0.05f);
    EXPECT_NEAR(WorldToCanvas::Project(high, *canvas, *camera, false)->position.y, 2880.0f, 0.1f);
    // Whether a point is on the canvas is told either way; corners count as on it.
    for (const bool clamp : {false, true}) {
        EXPECT_FALSE(WorldToCanvas::Project(left, *canvas, *camera, clamp)->onScreen);
        EXPECT_FALSE(WorldToCanvas::Project(high, *canvas, *camera, clamp)->onScreen);
        EXPECT_TRUE(WorldToCanvas::Project(InView(0.5f, 0.5f), *canvas, *camera, clamp)->onScreen);
        EXPECT_TRUE(WorldToCanvas::Project({0.0f, 0.0f, 10.0f}, *canvas, *camera, clamp)->onScreen);
    }
}

TEST_F(WorldToCanvasTest, NothingBehindOrBesideTheCameraShows) {
    for (const glm::vec3 world : {glm::vec3(0.0f, 0.0f, -10.0f), glm::vec3(2.0f, 1.0f, -0.01f),
                                  glm::vec3(5.0f, 0.0f, 0.0f), glm::vec3(0.0f)}) {
        EXPECT_FALSE(WorldToCanvas::Project(world, *canvas, *camera)) << world.x << ", " << world.z;
    }
    // Turned round, the same point is in front.
    camera->transform().SetEulerAngles({0.0f, 180.0f, 0.0f});
    const auto point = WorldToCanvas::Project({0.0f, 0.0f, -10.0f}, *canvas, *camera);
    ASSERT_TRUE(point);
    EXPECT_NEAR(point->position.x, 540.0f, 0.05f);
}

TEST_F(WorldToCanvasTest, TheCanvasKeepsItsUnitsOnOtherScreens) {
    struct Case {
        int width, height;
        float match;
        glm::vec2 centre;
        glm::vec2 corner;
    };
    const Case cases[] = {
        {540, 960, 0.0f, {540.0f, 960.0f}, {1080.0f, 1920.0f}},    // half size, same shape
        {1080, 2400, 0.0f, {540.0f, 1200.0f}, {1080.0f, 2400.0f}},  // taller: more canvas above
        {1080, 2400, 1.0f, {432.0f, 960.0f}, {864.0f, 1920.0f}},    // kept by height instead
        {2160, 3840, 0.5f, {540.0f, 960.0f}, {1080.0f, 1920.0f}},
    };
    for (const Case& c : cases) {
        camera->SetPixelSize(c.width, c.height);
        canvas->matchWidthOrHeight = c.match;
        const auto centre = WorldToCanvas::Project(InView(0.5f, 0.5f), *canvas, *camera);
        const auto corner = WorldToCanvas::Project(InView(1.0f, 1.0f), *canvas, *camera);
        ASSERT_TRUE(centre && corner);
        EXPECT_NEAR(glm::distance(centre->position, c.centre), 0.0f, 0.1f) << c.width << "x" << c.height;
        EXPECT_NEAR(glm::distance(corner->position, c.corner), 0.0f, 0.1f) << c.width << "x" << c.height;
    }
}

TEST_F(WorldToCanvasTest, TheMainCameraIsUsedAndWithoutOneNothingShows) {
    const auto point = WorldToCanvas::Project(InView(0.25f, 0.5f), *canvas);
    ASSERT_TRUE(point);
    EXPECT_NEAR(point->position.x, 270.0f, 0.05f);
    camera->SetEnabled(false);
    EXPECT_FALSE(WorldToCanvas::Project(InView(0.25f, 0.5f), *canvas));
}

}  // namespace
