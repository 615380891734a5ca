// A shipped building fully shown with a working crew, drawn offscreen at a phone's size, for tests
// that draw the same frame two ways and compare the pictures pixel by pixel.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math3d.h"
#include "engine/render/png_writer.h"
#include "engine/render/voxel_volume.h"
#include "game/camera_input/camera_manager.h"
#include "game/flow/level_manager.h"
#include "game/framework/storage/prefs_store.h"
#include "game/minions/minion_manager.h"
#include "game/site/building_manager.h"
#include "game/site/level_file.h"
#include "tests/engine/render/gl/offscreen_gl.h"
#include "tests/game/scenes/shipped_level_boot.h"

// The test parameter is a shipped level file.
class BuiltLevelPictures : public ShippedLevelTest, public ::testing::WithParamInterface<std::string> {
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

    // The whole building shown, with a working crew spread over the site.
    void BootBuilt(int crew) {
        std::string error;
        const auto level = LevelFile::Load(kShippedAssets / "levels" / GetParam(), error);
        ASSERT_TRUE(level) << error;
        Pello::Data::PrefsStore::SetInt(MinionManager::MinionLevelKey(0), crew);
        SaveData::SetCurrentModelRatio(0.95f);
        ASSERT_NO_FATAL_FAILURE(BootInPlay(*level));
        BuildingManager::Instance()->Volume()->OpenAll();
        Frames(90);
    }

    // A view the player can turn to: its name for messages and the tail of its shot's name.
    struct View {
        std::string name;
        std::string shot;
    };
    // From the bottom and the top floor, each of four turns of the rig, settled, then seen(view).
    template <typename Seen>
    void ForEachView(Seen seen) {
        CameraManager* rig = CameraManager::Instance();
        const int floors = static_cast<int>(LevelManager::LoadedLevel()->VoxelFloors.size());
        for (int floor : {0, floors - 1}) {
            rig->AutoZoom(floor, floors);
            Frames(120);
            for (int turn : {0, 45, 150, 260}) {
                rig->camPivot->SetLocalRotation(engine::AngleAxis(static_cast<float>(turn), engine::kUp));
                Frame();
                const std::string at = std::to_string(floor) + "_" + std::to_string(turn);
                seen(View{GetParam() + " floor " + std::to_string(floor) + " turn " + std::to_string(turn),
                          LevelName() + "_" + at});
            }
        }
    }

    struct Drawn {
        std::vector<engine::Color32> pixels;
        int instances = 0;
        int64_t triangles = 0;
    };
    Drawn Draw() {
        renderer_->Render(kWidth, kHeight);
        EXPECT_EQ(renderer_->LastFrameErrors(), 0);
        Drawn drawn;
        int w = 0, h = 0;
        drawn.pixels = renderer_->ReadPixels(w, h);
        drawn.instances = renderer_->Stats().instances;
        drawn.triangles = renderer_->Stats().triangles;
        return drawn;
    }

    // The level's name without its extension, for shot names.
    static std::string LevelName() { return GetParam().substr(0, GetParam().find('.')); }
    // With VOXEL_CREW_SHOTS set, the picture is written there under the shot's name.
    static void MaybeWrite(const std::string& shot, const std::vector<engine::Color32>& pixels) {
        if (const char* folder = std::getenv("VOXEL_CREW_SHOTS")) {
            const std::string error = engine::PngWriter::Write(std::string(folder) + "/" + shot, kWidth, kHeight, pixels);
            EXPECT_TRUE(error.empty()) << error;
        }
    }

    std::unique_ptr<engine::SdlPlatform> display_;
    std::unique_ptr<engine::GlRenderer> renderer_;
};

// Pixels that differ by more than a rounding step in some channel.
inline int DifferingPixels(const std::vector<engine::Color32>& a, const std::vector<engine::Color32>& b) {
    int n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const bool same = std::abs(a[i].r - b[i].r) <= 1 && std::abs(a[i].g - b[i].g) <= 1 && std::abs(a[i].b - b[i].b) <= 1;
        n += same ? 0 : 1;
    }
    return n;
}
