// The largest shipped buildings drawn with and without skipping what its walls hide: the
// pictures must be the same from every side the player can turn to, while far fewer objects
// are drawn. With VOXEL_CREW_SHOTS set, the culled pictures are written there as hidden_*.png.
#include <string>

#include "engine/render/render_settings.h"
#include "tests/render_game/built_level_pictures.h"

namespace {

class HiddenDraws : public BuiltLevelPictures {
protected:
    void TearDown() override {
        BuiltLevelPictures::TearDown();
        engine::RenderSettings::Reset();
    }

    Drawn Draw(bool culling) {
        engine::RenderSettings::SetOcclusionCulling(culling);
        return BuiltLevelPictures::Draw();
    }
};

TEST_P(HiddenDraws, TheBuildingLooksTheSameFromEverySideWithFewerDraws) {
    ASSERT_NO_FATAL_FAILURE(BootBuilt(40));
    int skipped = 0, drawnWithout = 0;
    ForEachView([&](const View& view) {
        const Drawn all = Draw(false);
        const Drawn culled = Draw(true);
        MaybeWrite("hidden_" + view.shot + ".png", culled.pixels);
        EXPECT_EQ(DifferingPixels(all.pixels, culled.pixels), 0) << view.name << ": a culled object showed";
        EXPECT_LE(culled.instances, all.instances) << view.name;
        skipped += all.instances - culled.instances;
        drawnWithout += all.instances;
    });
    // The far side's scaffolds, ladders and crew are a good share of what stands in view.
    EXPECT_GT(skipped, drawnWithout / 8);
}

// The tallest shipped tower, and a mid-size keep of towers and battlements.
INSTANTIATE_TEST_SUITE_P(Levels, HiddenDraws, ::testing::Values("skyscraper.json", "castle_keep.json"),
                         [](const auto& info) { return info.param.substr(0, info.param.find('.')); });

}  // namespace
