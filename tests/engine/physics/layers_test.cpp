// Layer names and masks.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/layers.h"

using engine::LayerMask;
using engine::Layers;

// Checks the table of layer names and the masks built from it. The table is static, so names added
// by one test remain for later ones. The numbers of the built-in names are therefore compared with
// constants, while added ones are only tested relative to those. Names that can't be resolved give
// -1, and masks leave them out.
TEST(Layers, BuiltInNamesHaveFixedLayers) {
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(Layers::NameToLayer("Voxel"), Layers::kVoxel);
    EXPECT_EQ(Layers::NameToLayer("Platform"), Layers::kPlatform);
    EXPECT_EQ(Layers::NameToLayer("Ground"), Layers::kGround);
    EXPECT_EQ(Layers::LayerToName(Layers::kPlatform), "Platform");
    // Names are matched with their case.
    EXPECT_EQ(Layers::NameToLayer("voxel"), -1);
    EXPECT_EQ(Layers::NameToLayer(""), -1);
    EXPECT_EQ(Layers::LayerToName(40), "");
}

TEST(Layers, AddedNamesTakeFreeLayersOnceAndRunOutCleanly) {
    const int water = Layers::AddLayer("Water");
    EXPECT_GT(water, Layers::kGround);
    EXPECT_EQ(Layers::AddLayer("Water"), water);
    EXPECT_EQ(Layers::NameToLayer("Water"), water);
    EXPECT_EQ(Layers::AddLayer("Voxel"), Layers::kVoxel);

    engine::LogCapture log;
    EXPECT_EQ(Layers::AddLayer(""), -1);
    int last = water;
    // Some layers are already taken, so kCount attempts are more than enough to fill the table.
    // The loop leaves at the first -1, with last holding the highest layer given out.
    for (int i = 0; i < Layers::kCount; ++i) {
        const int layer = Layers::AddLayer("Extra" + std::to_string(i));
        if (layer < 0) break;
        last = layer;
    }
    EXPECT_EQ(last, Layers::kCount - 1);
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Error, "No free layer left for 'Extra"));
}

TEST(LayerMasks, NamesBecomeBitsAndUnknownNamesAreLogged) {
    const LayerMask mask = LayerMask::GetMask({"Voxel", "Ground"});
    EXPECT_TRUE(mask.Contains(Layers::kVoxel));
    EXPECT_TRUE(mask.Contains(Layers::kGround));
    EXPECT_FALSE(mask.Contains(Layers::kPlatform));
    // -1 is what an unknown name resolves to, so testing it must simply be false.
    EXPECT_FALSE(mask.Contains(-1));
    EXPECT_EQ(LayerMask::Of(Layers::kVoxel) | LayerMask::Of(Layers::kGround), mask);

    engine::LogCapture log;
    // The unknown name is logged and skipped, and the known one still gets its bit.
    EXPECT_EQ(LayerMask::GetMask({"Voxel", "Lava"}), LayerMask::Of(Layers::kVoxel));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Unknown layer 'Lava'"));
    // There is no bit for layer 32, so the mask stays empty.
    EXPECT_EQ(LayerMask::Of(32), LayerMask::None());
}
