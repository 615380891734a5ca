// The largest shipped buildings with their standing decks drawn merged and part by part, in the
// same frame: the pictures must match from every side the player can turn to, while far fewer
// triangles are drawn. With VOXEL_CREW_SHOTS set, both pictures are written there as
// decks_*.png and decks_*_parts.png.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "game/site/platform_controller.h"
#include "game/site/platform_manager.h"
#include "game/site/platform_part.h"
#include "tests/render_game/built_level_pictures.h"

namespace {

class MergedDecks : public BuiltLevelPictures {
protected:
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
};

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
    ASSERT_NO_FATAL_FAILURE(BootBuilt(40));
    // Every deck up stands merged; those above the saved share are not up yet.
    int merged = 0;
    for (const auto& ref : PlatformManager::Instance()->platforms) {
        merged += ref->DrawnMerged();
        for (const auto& part : ref->parts) EXPECT_FALSE(part->meshRenderer->Enabled());
    }
    ASSERT_GT(merged, 0);
    ForEachView([&](const View& view) {
        PartByPart(true);
        const Drawn parts = Draw();
        PartByPart(false);
        const Drawn decks = Draw();
        MaybeWrite("decks_" + view.shot + ".png", decks.pixels);
        MaybeWrite("decks_" + view.shot + "_parts.png", parts.pixels);
        // Where a plank meets a beam their faces lie at one depth; a pixel or two there may
        // show the other of the two. A plank or beam lost would be a patch, or hundreds of pixels.
        EXPECT_LE(DifferingPixels(parts.pixels, decks.pixels), kWidth * kHeight / 2000) << view.name;
        EXPECT_EQ(Patches(parts.pixels, decks.pixels), 0) << view.name;
        EXPECT_LT(decks.triangles, parts.triangles) << view.name;
    });
}

INSTANTIATE_TEST_SUITE_P(Levels, MergedDecks, ::testing::Values("skyscraper.json", "castle_keep.json"),
                         [](const auto& info) { return info.param.substr(0, info.param.find('.')); });

}  // namespace
