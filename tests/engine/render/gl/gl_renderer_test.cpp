// One frame of a small scene through the GL renderer, checked by colour regions rather than images.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/log.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/particle_renderer.h"
#include "engine/render/voxel_mesher.h"
#include "tests/engine/render/gl/gl_scene_fixture.h"

using engine::Color32;

namespace {

Color32 At(const std::vector<Color32>& pixels, int w, int h, const glm::vec3& screen) {
    // Screen points count from the bottom, images from the top.
    const int x = static_cast<int>(screen.x);
    const int y = h - 1 - static_cast<int>(screen.y);
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
}

float Luminance(Color32 p) {
    return 0.3f * p.r + 0.59f * p.g + 0.11f * p.b;
}

}  // namespace

TEST_F(GlSceneTest, FrameShowsSkyGroundCubesAndOnlyOpenVoxels) {
    int w = 0, h = 0;
    const auto pixels = Frame(w, h);
    ASSERT_EQ(w, kWidth);
    ASSERT_EQ(h, kHeight);
    EXPECT_EQ(renderer_->LastFrameErrors(), 0);

    const Color32 sky = engine::ToColor32(kSky);
    for (int i = 0; i < w * 10; ++i) {
        ASSERT_NEAR(pixels[i].r, sky.r, 3) << "pixel " << i;
        ASSERT_NEAR(pixels[i].g, sky.g, 3) << "pixel " << i;
        ASSERT_NEAR(pixels[i].b, sky.b, 3) << "pixel " << i;
    }
    EXPECT_GT(Count(pixels, kGround), w * h / 10);
    EXPECT_GT(Count(pixels, kBlue), 50);
    EXPECT_GT(Count(pixels, engine::ToColor(kYellow)), 100);
    EXPECT_EQ(Count(pixels, engine::ToColor(kMagenta)), 0) << "a closed voxel was drawn";

    const glm::vec3 redAt = camera_->WorldToScreenPoint({-3, 0.5f, -0.5f});
    EXPECT_TRUE(SameHue(At(pixels, w, h, redAt), kRed));
}

TEST_F(GlSceneTest, OpeningAVoxelShowsItsColour) {
    int w = 0, h = 0;
    Frame(w, h);
    volume_->Open({1, 1, 0});
    const auto pixels = Frame(w, h);
    EXPECT_GT(Count(pixels, engine::ToColor(kMagenta)), 20);
    const glm::vec3 at = camera_->WorldToScreenPoint(volume_->WorldCenter({1, 1, 0}) - glm::vec3(0, 0, 0.5f));
    EXPECT_TRUE(SameHue(At(pixels, w, h, at), engine::ToColor(kMagenta)));
}

TEST_F(GlSceneTest, CubeThrowsASoftShadowOnTheGround) {
    int w = 0, h = 0;
    const auto pixels = Frame(w, h);
    const Color32 shaded = At(pixels, w, h, camera_->WorldToScreenPoint({-2.0f, 0.0f, -0.2f}));
    const Color32 lit = At(pixels, w, h, camera_->WorldToScreenPoint({-2.0f, 0.0f, -2.5f}));
    EXPECT_TRUE(SameHue(shaded, kGround, 0.1f));
    EXPECT_LT(Luminance(shaded), 0.85f * Luminance(lit));
}

TEST_F(GlSceneTest, CachedShadowsFollowAMovedCasterAndANewlyOpenedVoxel) {
    int w = 0, h = 0;
    for (int i = 0; i <= engine::ShadowCache::kSettleFrames + 1; ++i) Frame(w, h);
    EXPECT_EQ(renderer_->Stats().shadowDrawCalls, 0) << "a still scene reuses its shadow map";
    auto shadeAt = [&](const std::vector<Color32>& pixels, const glm::vec3& world) {
        return Luminance(At(pixels, w, h, camera_->WorldToScreenPoint(world)));
    };
    auto* red = engine::MeshRenderer::Visible()[1];
    ASSERT_EQ(red->SharedMaterial(), red_);
    red->transform().SetPosition({-3, 0.5f, -4});
    auto pixels = Frame(w, h);
    EXPECT_EQ(renderer_->LastFrameErrors(), 0);
    const float lit = shadeAt(pixels, {-2.0f, 0.0f, -6.5f});
    EXPECT_LT(shadeAt(pixels, {-2.0f, 0.0f, -4.2f}), 0.85f * lit) << "the shadow moved with the cube";
    EXPECT_GT(shadeAt(pixels, {-2.0f, 0.0f, -0.2f}), 0.95f * lit) << "no shadow left where it stood";
    // The chunk mesh changes in place; its new voxel must shadow at once.
    volume_->Open({1, 1, 0});
    pixels = Frame(w, h);
    EXPECT_GT(renderer_->Stats().shadowDrawCalls, 0);
}

// A moving caster is drawn over the cached map each frame; where it was must get the cached
// depths back, its old shadow gone and the still casters' shadows kept.
TEST_F(GlSceneTest, AMovingCasterLeavesNoTrailAndKeepsTheStillShadows) {
    int w = 0, h = 0;
    for (int i = 0; i <= engine::ShadowCache::kSettleFrames + 1; ++i) Frame(w, h);
    auto shadeAt = [&](const std::vector<Color32>& pixels, const glm::vec3& world) {
        return Luminance(At(pixels, w, h, camera_->WorldToScreenPoint(world)));
    };
    auto* blue = engine::MeshRenderer::Visible()[2];
    ASSERT_EQ(blue->SharedMaterial()->Name(), "Blue");
    const glm::vec3 redShadow(-2.0f, 0.0f, -0.2f), lit(-2.0f, 0.0f, -6.5f);
    const float before = shadeAt(Frame(w, h), redShadow);
    // Next to the red cube's shadow, then away: two frames as a moving caster.
    blue->transform().SetPosition({-1.5f, 0.5f, -2});
    auto pixels = Frame(w, h);
    EXPECT_LT(shadeAt(pixels, {-0.5f, 0.0f, -2.2f}), 0.85f * shadeAt(pixels, lit));
    blue->transform().SetPosition({1.5f, 0.5f, -5});
    pixels = Frame(w, h);
    ASSERT_GT(renderer_->Stats().shadowDrawCalls, 0) << "the blue cube is drawn as a moving caster";
    EXPECT_LT(shadeAt(pixels, {2.5f, 0.0f, -5.2f}), 0.85f * shadeAt(pixels, lit)) << "the shadow moved";
    EXPECT_GT(shadeAt(pixels, {-0.5f, 0.0f, -2.2f}), 0.95f * shadeAt(pixels, lit)) << "no shadow left behind";
    EXPECT_NEAR(shadeAt(pixels, redShadow), before, 2.0f) << "the still cube's shadow stays";
}

TEST_F(GlSceneTest, ShadowsRedrawnOnlyAroundARebuiltChunkMatchAFullRedraw) {
    int w = 0, h = 0;
    for (int i = 0; i <= engine::ShadowCache::kSettleFrames + 1; ++i) Frame(w, h);
    // One voxel appears and one goes: both their shadows change, nothing else moves.
    volume_->Open({1, 1, 0});
    volume_->Close({2, 1, 0});
    const auto partial = Frame(w, h);
    std::string error;
    auto fresh = engine::GlRenderer::Create(&engine::SdlPlatform::GlProcAddress, {platform_->IsGles(), 1024}, error);
    ASSERT_NE(fresh, nullptr) << error;
    fresh->Render(w, h);
    int fw = 0, fh = 0;
    const auto full = fresh->ReadPixels(fw, fh);
    ASSERT_EQ(full.size(), partial.size());
    int differing = 0;
    for (size_t i = 0; i < full.size(); ++i) differing += std::abs(Luminance(full[i]) - Luminance(partial[i])) > 24.0f;
    // A missed redraw leaves hundreds of pixels wrong; the same draws give the same picture.
    EXPECT_LT(differing, w * h / 5000);
}

TEST_F(GlSceneTest, ParticlesAreCameraFacingQuadsSoftAtTheRim) {
    auto* puff = engine::GameObject::Create("Puff");
    puff->transform().SetPosition({0, 3, -4});
    auto* system = puff->AddComponent<engine::ParticleSystem>();
    engine::ParticleSettings settings;
    settings.lifetimeMin = settings.lifetimeMax = 10.0f;
    settings.speedMin = settings.speedMax = 0.0f;
    settings.sizeMin = settings.sizeMax = 2.0f;
    settings.startColor = engine::ToColor(kMagenta);
    system->SetSettings(settings);
    puff->AddComponent<engine::ParticleRenderer>();
    system->Emit(1);
    int w = 0, h = 0;
    auto pixels = Frame(w, h);
    EXPECT_EQ(renderer_->LastFrameErrors(), 0);
    const glm::vec3 centre = camera_->WorldToScreenPoint({0, 3, -4});
    const glm::vec3 rim = camera_->WorldToScreenPoint(glm::vec3(0, 3, -4) + camera_->transform().Right() * 0.95f);
    EXPECT_TRUE(SameHue(At(pixels, w, h, centre), engine::ToColor(kMagenta), 0.03f));
    EXPECT_FALSE(SameHue(At(pixels, w, h, rim), engine::ToColor(kMagenta), 0.03f)) << "the rim fades out";

    // Chips are hard-edged: their quad's corner region is fully coloured.
    puff->GetComponent<engine::ParticleRenderer>()->SetLook(engine::ParticleRenderer::Look::Chip);
    pixels = Frame(w, h);
    EXPECT_TRUE(SameHue(At(pixels, w, h, rim), engine::ToColor(kMagenta), 0.03f));
    EXPECT_EQ(renderer_->Stats().shadowDrawCalls, 8) << "particles cast no shadow";
}

TEST_F(GlSceneTest, EqualMeshAndMaterialDrawAsOneInstancedCall) {
    for (float x : {-6.0f, -5.0f, -4.0f}) AddBox({x, 0.5f, 1}, cube_, red_);
    int w = 0, h = 0;
    Frame(w, h);
    // Main pass: ground, red cubes, blue cube and the three face directions of the voxel chunk
    // that turn towards the camera. The shadow pass draws all six and no ground.
    EXPECT_EQ(renderer_->Stats().drawCalls - renderer_->Stats().shadowDrawCalls, 6);
    EXPECT_EQ(renderer_->Stats().shadowDrawCalls, 8);
    // The red cube at x = -6 is beyond the left edge of the portrait view.
    EXPECT_EQ(renderer_->Stats().instances, 8);
}

TEST_F(GlSceneTest, SurvivesResizeAndSceneChanges) {
    int w = 0, h = 0;
    Frame(w, h);
    platform_->SetWindowSize(320, 400);
    std::vector<engine::InputEvent> events;
    platform_->PollEvents(events);
    ASSERT_EQ(platform_->ScreenWidth(), 320);
    // Everything goes, as when the game scene is unloaded, then a new ground comes.
    for (auto* r : std::vector<engine::MeshRenderer*>(engine::MeshRenderer::Visible())) {
        engine::Destroy(&r->gameObject());
    }
    engine::Destroy(&volume_->gameObject());
    Frame(w, h);
    AddBox({0, -0.5f, 0}, engine::Mesh::Box({40, 1, 40}), std::make_shared<engine::Material>("G", kGround));
    const auto pixels = Frame(w, h);
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 400);
    EXPECT_EQ(renderer_->LastFrameErrors(), 0);
    EXPECT_GT(Count(pixels, kGround), w * h / 10);
    EXPECT_EQ(Count(pixels, kRed), 0);
}

TEST_F(GlSceneTest, ScreenshotWritesAPngOrSaysWhyNot) {
    int w = 0, h = 0;
    Frame(w, h);
    const auto path = std::filesystem::temp_directory_path() / "vc_render_test_shot.png";
    ASSERT_TRUE(renderer_->Screenshot(path.string()));
    std::ifstream in(path, std::ios::binary);
    char magic[8] = {};
    in.read(magic, 8);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    std::filesystem::remove(path);

    engine::LogCapture log;
    EXPECT_FALSE(renderer_->Screenshot("/nonexistent-dir/shot.png"));
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Error, "/nonexistent-dir/shot.png"));
}

TEST_F(GlSceneTest, ASkyGradientDeepensOverheadAndLeavesTheScene) {
    int w = 0, h = 0;
    const auto flat = Frame(w, h);
    camera_->SetSkyGradient(true);
    const auto pixels = Frame(w, h);
    EXPECT_EQ(renderer_->LastFrameErrors(), 0);
    const Color32 sky = engine::ToColor32(kSky);
    // The top row looks up, away from the horizon: a deeper tone than the flat background.
    EXPECT_LT(Luminance(pixels[static_cast<size_t>(w / 2)]), Luminance(sky) - 8.0f);
    EXPECT_GT(pixels[static_cast<size_t>(w / 2)].b, pixels[static_cast<size_t>(w / 2)].r);
    // What stands in front of the sky is drawn as before.
    EXPECT_EQ(Count(pixels, kGround), Count(flat, kGround));
    EXPECT_EQ(Count(pixels, kBlue), Count(flat, kBlue));
}

TEST_F(GlSceneTest, ARimLightsTheEdgeOfAFigureAndLeavesItsFaceAlone) {
    engine::MeshBuilder b;
    b.AddEllipsoid(glm::vec3(0.0f), glm::vec3(1.2f), 10, 16, engine::Color(1.0f));
    auto figure = std::make_shared<engine::Material>("Figure", kBlue);
    const glm::vec3 centre{0.0f, 2.5f, -6.0f};
    AddBox(centre, b.Build(), figure);
    int w = 0, h = 0;
    const auto plain = Frame(w, h);
    figure->SetRim({1.0f, 1.0f, 1.0f, 1.0f});
    const auto rimmed = Frame(w, h);
    EXPECT_EQ(renderer_->LastFrameErrors(), 0);
    const glm::vec3 middle = camera_->WorldToScreenPoint(centre);
    const glm::vec3 edge = camera_->WorldToScreenPoint(centre + camera_->transform().Right() * 1.1f);
    EXPECT_LT(Luminance(At(rimmed, w, h, middle)) - Luminance(At(plain, w, h, middle)), 8.0f) << "the face turned to the eye";
    EXPECT_GT(Luminance(At(rimmed, w, h, edge)) - Luminance(At(plain, w, h, edge)), 30.0f) << "the edge turned away";
    EXPECT_TRUE(SameHue(At(rimmed, w, h, middle), kBlue));
}

// The voxel row's front is one quad; each voxel still shows its own grain, the same as the
// mesher's hash gives its cell.
TEST_F(GlSceneTest, EachVoxelOfAJoinedFaceShowsItsOwnGrain) {
    volume_->SetGrain(0.3f);
    int w = 0, h = 0;
    const auto pixels = Frame(w, h);
    auto redAt = [&](int x) {
        const glm::vec3 face = volume_->WorldCenter({x, 0, 0}) - glm::vec3(0, 0, 0.5f);
        return static_cast<float>(At(pixels, w, h, camera_->WorldToScreenPoint(face)).r);
    };
    for (int x = 0; x + 1 < 4; ++x) {
        const float want = engine::VoxelMesher::Grain({x, 0, 0}, 0.3f) / engine::VoxelMesher::Grain({x + 1, 0, 0}, 0.3f);
        EXPECT_NEAR(redAt(x) / redAt(x + 1), want, 0.03f) << "voxels " << x << " and " << x + 1;
    }
    volume_->SetGrain(0.0f);
    const auto plain = Frame(w, h);
    const glm::vec3 a = camera_->WorldToScreenPoint(volume_->WorldCenter({0, 0, 0}) - glm::vec3(0, 0, 0.5f));
    const glm::vec3 b = camera_->WorldToScreenPoint(volume_->WorldCenter({3, 0, 0}) - glm::vec3(0, 0, 0.5f));
    EXPECT_NEAR(At(plain, w, h, a).r, At(plain, w, h, b).r, 2);
}

namespace {

// Pixels whose colour lies strictly between two flat neighbours along a row: blended edge pixels.
int BlendedEdgePixels(const std::vector<Color32>& pixels, int w, int h) {
    int blended = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 2; x + 2 < w; ++x) {
            const Color32 a = pixels[static_cast<size_t>(y * w + x - 2)], m = pixels[static_cast<size_t>(y * w + x)],
                          b = pixels[static_cast<size_t>(y * w + x + 2)];
            const float la = Luminance(a), lm = Luminance(m), lb = Luminance(b);
            if (std::abs(la - lb) > 60.0f && std::min(la, lb) + 12.0f < lm && lm < std::max(la, lb) - 12.0f) ++blended;
        }
    }
    return blended;
}

// The scene on a screen without multisampling, as a headless picture is drawn.
class GlSmoothingTest : public GlSceneTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenOffscreenGl({.width = kWidth, .height = kHeight, .samples = 0}, 1024, platform_, renderer_));
        BuildScene();
    }
};

}  // namespace

TEST_F(GlSmoothingTest, BlendsSlantedEdgesAndKeepsFlatAreas) {
    // A dark slab turned against the sky: its slanted rims are stair-steps without smoothing.
    auto dark = std::make_shared<engine::Material>("Dark", engine::Color{0.05f, 0.05f, 0.08f, 1.0f});
    dark->SetLit(false);
    engine::GameObject* slab = AddBox({0, 5, 0}, engine::Mesh::Box({6, 0.3f, 0.3f}), dark);
    slab->transform().SetRotation(engine::Euler({0, 0, 20}));
    int w = 0, h = 0;
    const auto sharp = Frame(w, h);

    std::unique_ptr<engine::GlRenderer> smoothed;
    std::string error;
    engine::GlRenderer::Options options;
    options.gles = platform_->IsGles();
    options.fxaa = true;
    smoothed = engine::GlRenderer::Create(&engine::SdlPlatform::GlProcAddress, options, error);
    ASSERT_NE(smoothed, nullptr) << error;
    renderer_.swap(smoothed);
    const auto soft = Frame(w, h);
    EXPECT_EQ(renderer_->LastFrameErrors(), 0);

    EXPECT_GT(BlendedEdgePixels(soft, w, h), BlendedEdgePixels(sharp, w, h) + 40);
    // Away from edges the picture is the same: the sky's top rows and the count of ground pixels.
    for (int i = 0; i < w * 10; ++i) ASSERT_EQ(soft[i], sharp[i]) << "pixel " << i;
    EXPECT_NEAR(Count(soft, kGround), Count(sharp, kGround), w * h / 100);
}

// The sky is kept from frame to frame; a turned camera or a new fog colour shows the sky a fresh
// renderer would draw, not the kept one.
TEST_F(GlSceneTest, AKeptSkyFollowsTheCameraAndTheFogColour) {
    camera_->SetSkyGradient(true);
    auto fresh = [&] {
        std::string error;
        auto other = engine::GlRenderer::Create(&engine::SdlPlatform::GlProcAddress, {platform_->IsGles()}, error);
        EXPECT_NE(other, nullptr) << error;
        renderer_.swap(other);
        int w = 0, h = 0;
        auto pixels = Frame(w, h);
        renderer_.swap(other);
        return pixels;
    };
    int w = 0, h = 0;
    Frame(w, h);
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"camera turned up", [&] { camera_->transform().LookAt({0, 9, 0}); }},
        {"fog colour", [&] { engine::RenderSettings::SetFogColor({0.9f, 0.6f, 0.4f, 1.0f}); }},
    };
    for (const auto& c : changes) {
        c.change();
        const auto kept = Frame(w, h);
        const auto want = fresh();
        // The top rows are all sky.
        for (int i = 0; i < w * 40; ++i) {
            ASSERT_NEAR(kept[i].r, want[i].r, 1) << c.what << ", pixel " << i;
            ASSERT_NEAR(kept[i].b, want[i].b, 1) << c.what << ", pixel " << i;
        }
    }
}
