// The real game scene booted on the first test level and drawn offscreen by the GL renderer.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "game/economy/economy_content.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_manager.h"
#include "game/flow/save_data.h"
#include "game/minions/minion_file.h"
#include "game/scenes/game_scenes.h"
#include "game/site/building_manager.h"
#include "game/site/voxel_piece.h"
#include "tests/engine/render/gl/offscreen_gl.h"
#include "tests/game/flow/flow_fixture.h"
#include "tests/game/start_screen.h"

// The game's own palette sits closer together than the engine test colours.
inline constexpr float kHueTolerance = 0.05f;

class GameRenderTest : public FlowTest {
protected:
    static constexpr int kWidth = 270;
    static constexpr int kHeight = 480;

    void SetUp() override {
        FlowTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(
            OpenOffscreenGl({.width = kWidth, .height = kHeight, .samples = 0}, 1024, display_, renderer_));
    }
    void TearDown() override {
        FlowTest::TearDown();
        renderer_.reset();
        engine::RenderSettings::Reset();
    }

    // Boots the game on its first level with this share of the model saved as built, and runs
    // until the building is set up and play has begun.
    void BootWithRatio(float ratio) {
        SaveData::SetCurrentModelRatio(ratio);
        GameScenes::Register(engine::World::Current().Scenes(), Content());
        GameScenes::Boot(engine::World::Current().Scenes());
        RunUntilPlaying();
    }
    void RunUntilPlaying() {
        for (int i = 0; i < 300 && !Playing(); ++i) {
            PressStartWhenReady();
            DrawFrame();
        }
        ASSERT_TRUE(Playing()) << "the level never started";
        DrawFrame();
    }
    static bool Playing() {
        const auto building = BuildingManager::Instance();
        return building && building->IsSetUp() && GameManager::CurrentState() == GameStates::Gameplay;
    }

    // One game frame drawn at the display's size; every frame must leave GL clean.
    void DrawFrame() {
        Frame();
        renderer_->Render(display_->ScreenWidth(), display_->ScreenHeight());
        ASSERT_EQ(renderer_->LastFrameErrors(), 0) << "GL errors after frame " << renderer_->Stats().frames;
    }
    std::vector<engine::Color32> Pixels() {
        return renderer_->ReadPixels(width_, height_);
    }
    engine::Color32 At(const std::vector<engine::Color32>& pixels, const glm::vec3& world) const {
        const glm::vec3 s = engine::Camera::Main()->WorldToScreenPoint(world);
        const int x = std::clamp(static_cast<int>(s.x), 0, width_ - 1);
        const int y = std::clamp(height_ - 1 - static_cast<int>(s.y), 0, height_ - 1);
        return pixels[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
    }
    // Pixels that pass the test within radius pixels of where the world point shows.
    template <typename Test>
    int CountNearIf(const std::vector<engine::Color32>& pixels, const glm::vec3& world, int radius, Test test) const {
        const glm::vec3 s = engine::Camera::Main()->WorldToScreenPoint(world);
        int n = 0;
        for (int dy = -radius; dy <= radius; ++dy) {
            for (int dx = -radius; dx <= radius; ++dx) {
                const int x = static_cast<int>(s.x) + dx, y = height_ - 1 - static_cast<int>(s.y) + dy;
                if (x < 0 || y < 0 || x >= width_ || y >= height_) continue;
                n += test(pixels[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)]) ? 1 : 0;
            }
        }
        return n;
    }
    // Pixels of the hue within radius pixels of where the world point shows.
    int CountNear(const std::vector<engine::Color32>& pixels, const glm::vec3& world, const glm::vec4& hue,
                  int radius) const {
        return CountNearIf(pixels, world, radius, [&](engine::Color32 p) { return SameHue(p, hue, kHueTolerance); });
    }
    static int Count(const std::vector<engine::Color32>& pixels, const glm::vec4& hue) {
        int n = 0;
        for (auto p : pixels) n += SameHue(p, hue, kHueTolerance) ? 1 : 0;
        return n;
    }
    // Pixels of the hue inside the screen rectangle around the placed voxels (image rows from
    // the top), so props of a similar colour elsewhere do not count.
    int CountOnBuilding(const std::vector<engine::Color32>& pixels, const glm::vec4& hue) const {
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (const auto& floor : BuildingManager::Instance()->voxelFloors) {
            for (const auto& ref : floor.VoxelPieces) {
                const VoxelPiece* piece = ref.Get();
                if (!piece || !piece->IsOpened) continue;
                const glm::vec3 s = engine::Camera::Main()->WorldToScreenPoint(piece->FinalPos());
                lo = glm::min(lo, glm::vec2(s));
                hi = glm::max(hi, glm::vec2(s));
            }
        }
        int n = 0;
        for (int y = std::max(0, static_cast<int>(lo.y)); y <= std::min(height_ - 1, static_cast<int>(hi.y)); ++y) {
            for (int x = std::max(0, static_cast<int>(lo.x)); x <= std::min(width_ - 1, static_cast<int>(hi.x)); ++x) {
                const size_t row = static_cast<size_t>(height_ - 1 - y);
                n += SameHue(pixels[row * static_cast<size_t>(width_) + static_cast<size_t>(x)], hue, kHueTolerance) ? 1 : 0;
            }
        }
        return n;
    }

    // Palette entries of the voxels placed so far.
    static std::set<int> PlacedMaterials() {
        std::set<int> ids;
        for (const auto& floor : BuildingManager::Instance()->voxelFloors) {
            for (size_t i = 0; i < floor.VoxelPieces.size(); ++i) {
                const VoxelPiece* piece = floor.VoxelPieces[i].Get();
                if (piece && piece->IsOpened) ids.insert(floor.VoxelDatas[i].MaterialID);
            }
        }
        return ids;
    }

    std::unique_ptr<engine::SdlPlatform> display_;
    std::unique_ptr<engine::GlRenderer> renderer_;
    int width_ = 0;
    int height_ = 0;

private:
    static GameContent Content() {
        // The small test levels: the shipped ones take seconds to parse and are checked elsewhere.
        const std::filesystem::path source(VC_SOURCE_DIR);
        const std::filesystem::path assets = source / "assets";
        std::string error;
        auto levels = LevelFile::LoadList(source / "tests" / "fixtures" / "levels", error);
        EXPECT_TRUE(levels) << error;
        auto economy = EconomyContent::Load(assets / "data", error);
        EXPECT_TRUE(economy) << error;
        auto minions = MinionFile::Load(assets / "data" / "minions.json", error);
        EXPECT_TRUE(minions) << error;
        GameContent content;
        content.levels = levels ? std::move(*levels) : LevelList{};
        content.versionText = "test";
        content.economy = economy ? std::move(*economy) : EconomyContent{};
        content.minions = minions ? std::move(*minions) : std::vector<MinionLevel>{};
        return content;
    }
};
