// Which casters stay in the cached shadow map, when it is redrawn, and the shadow box that follows.
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "engine/render/shadow_cache.h"
#include "engine/render/shadow_frustum.h"

using namespace engine;

namespace {

class ShadowCacheTest : public ::testing::Test {
protected:
    DrawBatch Batch(const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material, float x) {
        return DrawBatch{mesh, material, {glm::translate(glm::mat4(1.0f), glm::vec3(x, 0, 0))}};
    }
    // Runs frames with the same batches until everything has settled.
    ShadowCache::Plan Settle(std::vector<DrawBatch>& batches) {
        ShadowCache::Plan plan;
        for (int i = 0; i <= ShadowCache::kSettleFrames; ++i) plan = cache_.Update(batches, light_);
        return plan;
    }

    ShadowCache cache_;
    glm::mat4 light_{1.0f};
    std::shared_ptr<Mesh> building_ = Mesh::Cube();
    std::shared_ptr<Mesh> minion_ = Mesh::Cube();
    std::shared_ptr<Material> stone_ = std::make_shared<Material>("Stone");
};

}  // namespace

TEST_F(ShadowCacheTest, NewCastersMoveUntilTheyHaveBeenStillLongEnough) {
    std::vector<DrawBatch> batches{Batch(building_, stone_, 0)};
    ShadowCache::Plan first = cache_.Update(batches, light_);
    EXPECT_TRUE(first.staticCasters.empty());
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
    building_->SetAllColors(Color(1.0f));
    EXPECT_TRUE(cache_.Update(batches, light_).redrawStatic) << "a rebuilt chunk";
    EXPECT_FALSE(cache_.Update(batches, light_).redrawStatic);
    light_ = glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
    EXPECT_TRUE(cache_.Update(batches, light_).redrawStatic) << "a new shadow box";
    batches.pop_back();
    const ShadowCache::Plan plan = cache_.Update(batches, light_);
    EXPECT_TRUE(plan.redrawStatic) << "a hidden caster";
    cache_.Invalidate();
    EXPECT_TRUE(cache_.Update(batches, light_).redrawStatic);
}

TEST_F(ShadowCacheTest, NonCastersAreLeftOut) {
    auto ground = std::make_shared<Material>("Ground");
    ground->SetCastsShadows(false);
    std::vector<DrawBatch> batches{Batch(building_, ground, 0), Batch(minion_, stone_, 0)};
    const ShadowCache::Plan plan = cache_.Update(batches, light_);
    EXPECT_TRUE(plan.staticCasters.empty());
    EXPECT_EQ(plan.movingCasters, std::vector<size_t>{1});
}

TEST(ShadowFrustumFollow, KeepsItsBoxForSmallMovesAndRefitsForLargeOnes) {
    ShadowFrustum box;
    const glm::vec3 dir(0.3f, -1, 0.5f);
    const glm::mat4 first = box.Follow(dir, {0, 0, 0}, {20, 20, 20}, 1024);
    EXPECT_EQ(box.Follow(dir, {0.5f, 0, 0}, {20.5f, 20, 20}, 1024), first);
    EXPECT_NE(box.Follow(dir, {0, 0, 0}, {40, 20, 20}, 1024), first) << "casters outside the box";
    const glm::mat4 wide = box.Follow(dir, {0, 0, 0}, {40, 20, 20}, 1024);
    EXPECT_NE(box.Follow(dir, {0, 0, 0}, {4, 4, 4}, 1024), wide) << "a box far too big wastes the map";
    EXPECT_NE(box.Follow({0, -1, 0}, {0, 0, 0}, {4, 4, 4}, 1024), box.Follow(dir, {0, 0, 0}, {4, 4, 4}, 1024));
}
