// The largest shipped buildings with their standing decks drawn merged and part by part, in the
// same frame: the pictures must match from every side the player can turn to, while far fewer
// triangles are drawn. With VOXEL_CREW_SHOTS set, both pictures are written there as
// decks_*.png and decks_*_parts.png.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/math3d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/png_writer.h"
#include "engine/render/voxel_volume.h"
#include "game/camera_input/camera_manager.h"
#include "game/flow/level_manager.h"
#include "game/framework/storage/prefs_store.h"
#include "game/minions/minion_manager.h"
#include "game/site/building_manager.h"
#include "game/site/level_file.h"
#include "game/site/platform_controller.h"
#include "game/site/platform_manager.h"
#include "game/site/platform_part.h"
#include "tests/engine/render/gl/offscreen_gl.h"
#include "tests/game/scenes/shipped_level_boot.h"

namespace {

class MergedDecks : public ShippedLevelTest, public ::testing::WithParamInterface<std::string> {
public:
    static constexpr int kWidth = 540, kHeight = 960;

protected:
    void SetUp() override {
        ShippedLevelTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenOffscreenGl({.width = kWidth, .height = kHeight, .samples = 0}, 1024, display_, renderer_));
    }
    void TearDown() override {
        ShippedLevelTest::TearDown();
        renderer_.reset();
    }

    void BootBuilt(const std::string& levelFile) {
        std::string error;
        const auto level = LevelFile::Load(kShippedAssets / "levels" / levelFile, error);
        ASSERT_TRUE(level) << error;
        Pello::Data::PrefsStore::SetInt(MinionManager::MinionLevelKey(0), 40);
        SaveData::SetCurrentModelRatio(0.95f);
        ASSERT_NO_FATAL_FAILURE(BootInPlay(*level));
        BuildingManager::Instance()->Volume()->OpenAll();
        Frames(90);
    }

    // Every standing deck drawn as its parts and ladders, as before it was merged, or back.
    static void PartByPart(bool on) {
        for (const auto& ref : PlatformManager::Instance()->platforms) {
            PlatformController& platform = *ref;
            if (!platform.DrawnMerged()) continue;
            for (engine::Transform* child : platform.transform().Children()) {
                if (child->gameObject().Name() == "MergedDeck") child->gameObject().SetActive(!on);
            }
            for (const auto& part : platform.parts) part->meshRenderer->SetEnabled(on);
            for (const auto& ladder : platform.ladders) ladder->SetActive(on);
        }
    }

    struct Drawn {
        std::vector<engine::Color32> pixels;
        int64_t triangles = 0;
    };
    Drawn Draw() {
        renderer_->Render(kWidth, kHeight);
        EXPECT_EQ(renderer_->LastFrameErrors(), 0);
        Drawn drawn;
        int w = 0, h = 0;
        drawn.pixels = renderer_->ReadPixels(w, h);
        drawn.triangles = renderer_->Stats().triangles;
        return drawn;
    }

    std::unique_ptr<engine::SdlPlatform> display_;
    std::unique_ptr<engine::GlRenderer> renderer_;
};

// Pixels that differ by more than a rounding step in some channel.
int Differing(const std::vector<engine::Color32>& a, const std::vector<engine::Color32>& b) {
    int n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const bool same = std::abs(a[i].r - b[i].r) <= 1 && std::abs(a[i].g - b[i].g) <= 1 && std::abs(a[i].b - b[i].b) <= 1;
        n += same ? 0 : 1;
    }
    return n;
}

// Pixels that differ clearly with at least six of their eight neighbours: inside a lost patch.
int Patches(const std::vector<engine::Color32>& a, const std::vector<engine::Color32>& b) {
    auto differs = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= MergedDecks::kWidth || y >= MergedDecks::kHeight) return false;
        const size_t i = static_cast<size_t>(y * MergedDecks::kWidth + x);
        return std::max({std::abs(a[i].r - b[i].r), std::abs(a[i].g - b[i].g), std::abs(a[i].b - b[i].b)}) > 16;
    };
    int n = 0;
    for (int y = 0; y < MergedDecks::kHeight; ++y) {
        for (int x = 0; x < MergedDecks::kWidth; ++x) {
            if (!differs(x, y)) continue;
            int around = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) around += (dx || dy) && differs(x + dx, y + dy);
            }
            n += around >= 6;
        }
    }
    return n;
}

TEST_P(MergedDecks, LookAsTheirPartsFromEverySideWithFewerTriangles) {
    ASSERT_NO_FATAL_FAILURE(BootBuilt(GetParam()));
    // Every deck up stands merged; those above the saved share are not up yet.
    int merged = 0;
    for (const auto& ref : PlatformManager::Instance()->platforms) {
        merged += ref->DrawnMerged();
        for (const auto& part : ref->parts) EXPECT_FALSE(part->meshRenderer->Enabled());
    }
    ASSERT_GT(merged, 0);
    CameraManager* rig = CameraManager::Instance();
    const int floors = static_cast<int>(LevelManager::LoadedLevel()->VoxelFloors.size());
    for (int floor : {0, floors - 1}) {
        rig->AutoZoom(floor, floors);
        Frames(120);
        for (float turn : {0.0f, 45.0f, 150.0f, 260.0f}) {
            rig->camPivot->SetLocalRotation(engine::AngleAxis(turn, engine::kUp));
            Frame();
            PartByPart(true);
            const Drawn parts = Draw();
            PartByPart(false);
            const Drawn decks = Draw();
            const std::string view = GetParam() + " floor " + std::to_string(floor) + " turn " + std::to_string(int(turn));
            if (const char* folder = std::getenv("VOXEL_CREW_SHOTS")) {
                const std::string level = GetParam().substr(0, GetParam().find('.'));
                const std::string file =
                    std::string(folder) + "/decks_" + level + "_" + std::to_string(floor) + "_" + std::to_string(int(turn));
                EXPECT_EQ(engine::PngWriter::Write(file + ".png", kWidth, kHeight, decks.pixels), "");
                EXPECT_EQ(engine::PngWriter::Write(file + "_parts.png", kWidth, kHeight, parts.pixels), "");
            }
            // Where a plank meets a beam their faces lie at one depth; a pixel or two there may
            // show the other of the two. A plank or beam lost would be a patch, or hundreds of pixels.
            EXPECT_LE(Differing(parts.pixels, decks.pixels), kWidth * kHeight / 2000) << view;
            EXPECT_EQ(Patches(parts.pixels, decks.pixels), 0) << view;
            EXPECT_LT(decks.triangles, parts.triangles) << view;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, MergedDecks, ::testing::Values("skyscraper.json", "castle_keep.json"),
                         [](const auto& info) { return info.param.substr(0, info.param.find('.')); });

}  // namespace
