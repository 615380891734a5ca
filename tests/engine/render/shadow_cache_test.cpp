// Which casters stay in the cached shadow map, when it is redrawn, and the shadow box that follows.
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "engine/render/shadow_cache.h"
#include "engine/render/shadow_frustum.h"

using namespace engine;

namespace {

// Feeds a shadow cache one list of batches per frame and checks how it sorts casters into static
// and moving, and when it wants the static map redrawn. Update compares each frame with what it
// remembers, so the order of calls matters and a test changes one thing between two calls. The
// plan's lists hold indices into the batches just passed in. The last tests cover the shadow box
// itself: the texels a partial redraw touches, and a box that holds still so that the cached map
// stays usable.
class ShadowCacheTest : public ::testing::Test {
protected:
    DrawBatch Batch(const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material, float x) {
        return DrawBatch{mesh, material, {glm::translate(glm::mat4(1.0f), glm::vec3(x, 0, 0))}};
    }
    // Runs frames with the same batches until everything has settled.
    ShadowCache::Plan Settle(std::vector<DrawBatch>& batches) {
        ShadowCache::Plan plan;
        // Runs kSettleFrames + 1 updates: the first may be the one that introduces the casters,
        // and the rest let them stand still. Only the last plan is returned.
        for (int i = 0; i <= ShadowCache::kSettleFrames; ++i) plan = cache_.Update(batches, light_);
        return plan;
    }

    ShadowCache cache_;
    glm::mat4 light_{1.0f};
    std::shared_ptr<Mesh> building_ = Mesh::Cube();
    // A separate cube, so that editing the building's mesh leaves the minion's alone.
    std::shared_ptr<Mesh> minion_ = Mesh::Cube();
    std::shared_ptr<Material> stone_ = std::make_shared<Material>("Stone");
};

}  // namespace

TEST_F(ShadowCacheTest, NewCastersMoveUntilTheyHaveBeenStillLongEnough) {
    std::vector<DrawBatch> batches{Batch(building_, stone_, 0)};
    ShadowCache::Plan first = cache_.Update(batches, light_);
    EXPECT_TRUE(first.staticCasters.empty());
    // A new caster still throws a shadow at once, by way of the moving list.
    EXPECT_EQ(first.movingCasters, std::vector<size_t>{0});
    const ShadowCache::Plan settled = Settle(batches);
    EXPECT_EQ(settled.staticCasters, std::vector<size_t>{0});
    EXPECT_TRUE(settled.movingCasters.empty());
    EXPECT_FALSE(cache_.Update(batches, light_).redrawStatic) << "an unchanged static map is reused";
}

TEST_F(ShadowCacheTest, AWalkingCrewLeavesTheStaticMapAlone) {
    std::vector<DrawBatch> batches{Batch(building_, stone_, 0), Batch(minion_, stone_, 5)};
    Settle(batches);
    for (int step = 0; step < 5; ++step) {
        // x runs from 6 to 10 after settling at 5, so the minion has moved in each frame, the
        // first included.
        batches[1].transforms[0] = glm::translate(glm::mat4(1.0f), glm::vec3(6.0f + step, 0, 0));
        const ShadowCache::Plan plan = cache_.Update(batches, light_);
        EXPECT_EQ(plan.staticCasters, std::vector<size_t>{0});
        EXPECT_EQ(plan.movingCasters, std::vector<size_t>{1});
        // The minion leaving the static set forces one redraw, then none.
        EXPECT_EQ(plan.redrawStatic, step == 0) << "step " << step;
    }
}

TEST_F(ShadowCacheTest, RedrawsWhenAStaticMeshChangesTheLightMovesOrACasterGoes) {
    std::vector<DrawBatch> batches{Batch(building_, stone_, 0), Batch(minion_, stone_, 5)};
    Settle(batches);
    // Only the colours change, so the dirty box is just the cube's own bounds, -0.5 to 0.5.
    building_->SetAllColors(Color(1.0f));
    const ShadowCache::Plan rebuilt = cache_.Update(batches, light_);
    EXPECT_TRUE(rebuilt.redrawStatic) << "a rebuilt chunk";
    EXPECT_TRUE(rebuilt.partial);
    EXPECT_EQ(rebuilt.dirtyMin, glm::vec3(-0.5f));
    EXPECT_EQ(rebuilt.dirtyMax, glm::vec3(0.5f));
    // One update uses up the change; without that the map would be redrawn every frame.
    EXPECT_FALSE(cache_.Update(batches, light_).redrawStatic);
    // A chunk that grows: the dirty box holds its old and its new shape.
    building_->SetPositions({{-0.5f, -0.5f, -0.5f}, {3, 2, 1}, {0, 0, 0}});
    const ShadowCache::Plan grown = cache_.Update(batches, light_);
    EXPECT_TRUE(grown.partial);
    EXPECT_EQ(grown.dirtyMin, glm::vec3(-0.5f));
    EXPECT_EQ(grown.dirtyMax, glm::vec3(3, 2, 1));
    // The light matrix maps the world onto the map, so texels drawn under the old one no longer
    // fit.
    light_ = glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
    EXPECT_TRUE(cache_.Update(batches, light_).redrawStatic) << "a new shadow box";
    // The minion is last in the list, so removing it leaves the building at index 0 and the loss
    // of a caster is the only change.
    batches.pop_back();
    const ShadowCache::Plan plan = cache_.Update(batches, light_);
    EXPECT_TRUE(plan.redrawStatic) << "a hidden caster";
    EXPECT_FALSE(plan.partial);
    // Batches and light are the same as in the call before, so only Invalidate can cause this
    // redraw.
    cache_.Invalidate();
    EXPECT_TRUE(cache_.Update(batches, light_).redrawStatic);
}

TEST_F(ShadowCacheTest, NonCastersAreLeftOut) {
    auto ground = std::make_shared<Material>("Ground");
    ground->SetCastsShadows(false);
    std::vector<DrawBatch> batches{Batch(building_, ground, 0), Batch(minion_, stone_, 0)};
    const ShadowCache::Plan plan = cache_.Update(batches, light_);
    EXPECT_TRUE(plan.staticCasters.empty());
    // Index 1, not 0: skipped batches still count, so that a plan's indices fit the caller's list.
    EXPECT_EQ(plan.movingCasters, std::vector<size_t>{1});
}

TEST(ShadowFrustumTexelRect, CoversTheBoxPaddedAndClippedToTheMap) {
    // Looking straight down on a 20-unit square: 1 unit is 1024 / 20 texels.
    const glm::mat4 light = ShadowFrustum::Fit({0, -1, 0}, {-10, 0, -10}, {10, 1, 10}, 1024);
    const glm::ivec4 whole = ShadowFrustum::TexelRect(light, {-10, 0, -10}, {10, 1, 10}, 1024, 2);
    // The rectangle holds its corner in x and y and its size in z and w.
    EXPECT_GT(whole.z, 600);
    EXPECT_LE(whole.x + whole.z, 1024);
    const glm::ivec4 small = ShadowFrustum::TexelRect(light, {0, 0, 0}, {1, 1, 1}, 1024, 2);
    // One unit is a twentieth of the square, plus 2 texels of padding on both sides: a whole of
    // 1000 would give 50 + 4 = 54. The tolerance covers rounding and the padding within whole
    // itself.
    EXPECT_NEAR(small.z, whole.z / 20 + 4, 3);
    EXPECT_NEAR(small.w, whole.w / 20 + 4, 3);
    const glm::ivec4 off = ShadowFrustum::TexelRect(light, {500, 0, 500}, {501, 1, 501}, 1024, 2);
    // Clipping may empty either side, so the product is tested.
    EXPECT_EQ(off.z * off.w, 0) << "nothing of the map";
}

TEST(ShadowFrustumFollow, KeepsItsBoxForSmallMovesAndRefitsForLargeOnes) {
    ShadowFrustum box;
    const glm::vec3 dir(0.3f, -1, 0.5f);
    const glm::mat4 first = box.Follow(dir, {0, 0, 0}, {20, 20, 20}, 1024);
    // The matrices must be exactly equal, as a changed light matrix makes the shadow cache redraw
    // its static map.
    EXPECT_EQ(box.Follow(dir, {0.5f, 0, 0}, {20.5f, 20, 20}, 1024), first);
    EXPECT_NE(box.Follow(dir, {0, 0, 0}, {40, 20, 20}, 1024), first) << "casters outside the box";
    // Repeats the call that refitted the box, to take the box now kept as the reference for the
    // shrinking case.
    const glm::mat4 wide = box.Follow(dir, {0, 0, 0}, {40, 20, 20}, 1024);
    EXPECT_NE(box.Follow(dir, {0, 0, 0}, {4, 4, 4}, 1024), wide) << "a box far too big wastes the map";
    // Both calls use the same box object and C++ does not fix which runs first, but either way the
    // second sees a new direction and must refit.
    EXPECT_NE(box.Follow({0, -1, 0}, {0, 0, 0}, {4, 4, 4}, 1024), box.Follow(dir, {0, 0, 0}, {4, 4, 4}, 1024));
}
