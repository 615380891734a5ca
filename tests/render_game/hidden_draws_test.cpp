// The largest shipped buildings drawn with and without skipping what its walls hide: the
// pictures must be the same from every side the player can turn to, while far fewer objects
// are drawn. With VOXEL_CREW_SHOTS set, the culled pictures are written there as hidden_*.png.
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/math3d.h"
#include "engine/render/png_writer.h"
#include "engine/render/render_settings.h"
#include "engine/render/voxel_volume.h"
#include "game/camera_input/camera_manager.h"
#include "game/framework/storage/prefs_store.h"
#include "game/flow/level_manager.h"
#include "game/minions/minion_manager.h"
#include "game/site/building_manager.h"
#include "game/site/level_file.h"
#include "tests/engine/render/gl/offscreen_gl.h"
#include "tests/game/scenes/shipped_level_boot.h"

namespace {

class HiddenDraws : public ShippedLevelTest, public ::testing::WithParamInterface<std::string> {
protected:
    static constexpr int kWidth = 540, kHeight = 960;

    void SetUp() override {
        ShippedLevelTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenOffscreenGl({.width = kWidth, .height = kHeight, .samples = 0}, 1024, display_, renderer_));
    }
    void TearDown() override {
        ShippedLevelTest::TearDown();
        renderer_.reset();
        engine::RenderSettings::Reset();
    }

    // The whole building shown, with a working crew spread over the site.
    void BootBuilt(const std::string& levelFile, int crew) {
        std::string error;
        const auto level = LevelFile::Load(kShippedAssets / "levels" / levelFile, error);
        ASSERT_TRUE(level) << error;
        Pello::Data::PrefsStore::SetInt(MinionManager::MinionLevelKey(0), crew);
        SaveData::SetCurrentModelRatio(0.95f);
        ASSERT_NO_FATAL_FAILURE(BootInPlay(*level));
        BuildingManager::Instance()->Volume()->OpenAll();
        Frames(90);
    }

    struct Drawn {
        std::vector<engine::Color32> pixels;
        int instances = 0;
    };
    Drawn Draw(bool culling) {
        engine::RenderSettings::SetOcclusionCulling(culling);
        renderer_->Render(kWidth, kHeight);
        EXPECT_EQ(renderer_->LastFrameErrors(), 0);
        Drawn drawn;
        int w = 0, h = 0;
        drawn.pixels = renderer_->ReadPixels(w, h);
        drawn.instances = renderer_->Stats().instances;
        return drawn;
    }
    void MaybeWrite(const std::string& shot, const std::vector<engine::Color32>& pixels) const {
        if (const char* folder = std::getenv("VOXEL_CREW_SHOTS")) {
            const std::string error = engine::PngWriter::Write(std::string(folder) + "/" + shot, kWidth, kHeight, pixels);
            EXPECT_TRUE(error.empty()) << error;
        }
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

TEST_P(HiddenDraws, TheBuildingLooksTheSameFromEverySideWithFewerDraws) {
    ASSERT_NO_FATAL_FAILURE(BootBuilt(GetParam(), 40));
    CameraManager* rig = CameraManager::Instance();
    const int floors = static_cast<int>(LevelManager::LoadedLevel()->VoxelFloors.size());
    int skipped = 0, drawnWithout = 0;
    for (int floor : {0, floors - 1}) {
        rig->AutoZoom(floor, floors);
        Frames(120);
        for (float turn : {0.0f, 45.0f, 150.0f, 260.0f}) {
            rig->camPivot->SetLocalRotation(engine::AngleAxis(turn, engine::kUp));
            Frame();
            const Drawn all = Draw(false);
            const Drawn culled = Draw(true);
            const std::string view = GetParam() + " floor " + std::to_string(floor) + " turn " + std::to_string(int(turn));
            const std::string level = GetParam().substr(0, GetParam().find('.'));
            MaybeWrite("hidden_" + level + "_" + std::to_string(floor) + "_" + std::to_string(int(turn)) + ".png",
                       culled.pixels);
            EXPECT_EQ(Differing(all.pixels, culled.pixels), 0) << view << ": a culled object showed";
            EXPECT_LE(culled.instances, all.instances) << view;
            skipped += all.instances - culled.instances;
            drawnWithout += all.instances;
        }
    }
    // The far side's scaffolds, ladders and crew are a good share of what stands in view.
    EXPECT_GT(skipped, drawnWithout / 8);
}

// The tallest shipped tower, and a mid-size keep of towers and battlements.
INSTANTIATE_TEST_SUITE_P(Levels, HiddenDraws, ::testing::Values("skyscraper.json", "castle_keep.json"),
                         [](const auto& info) { return info.param.substr(0, info.param.find('.')); });

}  // namespace
