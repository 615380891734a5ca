// The props round every shipped level, in the real scenes: there are trees, a road with its fence
// and a hut; none stands on the crew's ground; and through the live camera, at the first and last
// floor, on 9:16 and 9:20 screens and turned all round, none covers the building or the pile.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/math3d.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/camera_input/camera_manager.h"
#include "game/minions/minion_manager.h"
#include "game/scenes/site_dressing.h"
#include "game/site/brick_area.h"
#include "game/site/brick_line.h"
#include "game/site/brick_manager.h"
#include "game/site/level_file.h"
#include "tests/game/scenes/shipped_level_boot.h"

namespace {

using Layout = SiteDressingLayout;

struct Box {
    glm::vec3 min, max;
};

// A screen rectangle in pixels and the depths of what it holds.
struct Seen {
    glm::vec2 min{1e9f}, max{-1e9f};
    float nearest = 1e9f, farthest = -1e9f;
    bool ahead = true;
};

Seen SeenOf(const Box& b) {
    Seen s;
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 p((i & 1) ? b.max.x : b.min.x, (i & 2) ? b.max.y : b.min.y, (i & 4) ? b.max.z : b.min.z);
        const glm::vec3 at = engine::Camera::Main()->WorldToScreenPoint(p);
        s.ahead = s.ahead && at.z > 0.0f;
        s.min = glm::min(s.min, glm::vec2(at));
        s.max = glm::max(s.max, glm::vec2(at));
        s.nearest = std::min(s.nearest, at.z);
        s.farthest = std::max(s.farthest, at.z);
    }
    return s;
}

bool Overlap(const Seen& a, const Seen& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool OnGround(const Box& a, const Box& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.z < b.max.z && b.min.z < a.max.z;
}

// The model with its scaffolds, as tall as it will stand.
Box SiteOf(const LevelData& level) {
    Box box{glm::vec3(1e9f), glm::vec3(-1e9f)};
    for (const VoxelFloor& floor : level.VoxelFloors) {
        for (const HVoxel& v : floor.VoxelDatas) {
            box.min = glm::min(box.min, v.Position - 0.5f);
            box.max = glm::max(box.max, v.Position + 0.5f);
        }
    }
    for (const PlatformFloor& floor : level.PlatformFloors) {
        for (const PlatformPartData& part : floor.Parts) {
            box.min = glm::min(box.min, part.Position - 0.5f * part.Scale);
            box.max = glm::max(box.max, part.Position + 0.5f * part.Scale);
        }
    }
    box.min.y = 0.0f;
    return box;
}

// The pile's lines with their bricks, and the spawn area, as the managers hold them.
std::vector<Box> WorkArea() {
    std::vector<Box> boxes;
    for (const auto& area : BrickManager::Instance()->openedBrickAreas) {
        for (const auto& line : area->openedBrickLines) {
            const glm::vec3 a = line->transform().Position(), b = 2.0f * line->side->transform().Position() - a;
            boxes.push_back({glm::min(a, b) - glm::vec3(0.5f), glm::max(a, b) + glm::vec3(0.5f, 1.5f, 0.5f)});
        }
    }
    const auto& spawn = MinionManager::Instance()->spawnBounds;
    const glm::vec3 a = spawn[0]->Position(), b = spawn[1]->Position();
    boxes.push_back({glm::min(a, b), glm::max(a, b) + glm::vec3(0.0f, 2.0f, 0.0f)});
    return boxes;
}

// Every prop's box in the world, as laid out for the level in play.
std::vector<Box> PropBoxes(const LevelData& level) {
    std::vector<Box> boxes;
    for (const Layout::Prop& p : Layout::Place(SiteDressing::Instance()->LayoutInput(level))) {
        const Layout::Box b = Layout::Bounds(p);
        boxes.push_back({b.min, b.max});
    }
    return boxes;
}

// What the dressing's renderers draw, all kinds together.
size_t DrawnVertices() {
    size_t vertices = 0;
    for (const engine::Transform* child : SiteDressing::Instance()->transform().Children()) {
        if (const auto* r = child->gameObject().GetComponent<engine::MeshRenderer>()) vertices += r->GetMesh()->VertexCount();
    }
    return vertices;
}

class ShippedDressing : public ShippedLevelTest, public ::testing::WithParamInterface<std::string> {
protected:
    void Boot(const LevelData& level) {
        ASSERT_NO_FATAL_FAILURE(BootInPlay(level));
        ASSERT_TRUE(SiteDressing::HasInstance());
    }
};

}  // namespace

TEST_P(ShippedDressing, TreesRoadFenceAndHutStandOffTheCrewsGround) {
    std::string error;
    const auto level = LevelFile::Load(kShippedAssets / "levels" / GetParam(), error);
    ASSERT_TRUE(level) << error;
    ASSERT_NO_FATAL_FAILURE(Boot(*level));
    std::map<Layout::Kind, int> kinds;
    for (const Layout::Prop& p : Layout::Place(SiteDressing::Instance()->LayoutInput(*level))) ++kinds[p.kind];
    EXPECT_GE(kinds[Layout::Kind::Tree] + kinds[Layout::Kind::Pine] + kinds[Layout::Kind::Bush], 20);
    EXPECT_EQ(kinds[Layout::Kind::Road], 1);
    EXPECT_EQ(kinds[Layout::Kind::Hut], 1);
    EXPECT_GE(kinds[Layout::Kind::Fence], 8);

    // A ring of a few units round the model (with its scaffolds) is the crew's, and the tufts'.
    Box site = SiteOf(*level);
    site.min -= glm::vec3(4.0f, 0.0f, 4.0f);
    site.max += glm::vec3(4.0f, 0.0f, 4.0f);
    const std::vector<Box> work = WorkArea();
    const std::vector<Box> props = PropBoxes(*level);
    ASSERT_GT(props.size(), 30u);
    EXPECT_GT(DrawnVertices(), 30u * 24u) << "the props laid out are drawn";
    for (const Box& p : props) {
        EXPECT_FALSE(OnGround(p, site)) << GetParam() << ": a prop at " << p.min.x << ", " << p.min.z << " stands on the site";
        for (const Box& w : work) EXPECT_FALSE(OnGround(p, w)) << GetParam() << ": a prop stands on the pile or the spawn";
    }
}

TEST_P(ShippedDressing, NoPropCoversTheBuildingOrThePileFromTheLiveCamera) {
    std::string error;
    const auto level = LevelFile::Load(kShippedAssets / "levels" / GetParam(), error);
    ASSERT_TRUE(level) << error;
    ASSERT_NO_FATAL_FAILURE(Boot(*level));
    const Box site = SiteOf(*level);
    std::vector<Box> watched = WorkArea();
    // The road is flat: it lies under what stands on it.
    std::vector<Box> props = PropBoxes(*level);
    std::erase_if(props, [](const Box& b) { return b.max.y - b.min.y < 0.3f; });
    const int floors = static_cast<int>(level->VoxelFloors.size());
    CameraManager* rig = CameraManager::Instance();
    for (const glm::ivec2 screen : {glm::ivec2(1080, 1920), glm::ivec2(1080, 2400)}) {
        platform.SetScreen(screen.x, screen.y, 160.0f);
        engine::Camera::Main()->SetPixelSize(screen.x, screen.y);
        for (int floor : {0, floors - 1}) {
            rig->AutoZoom(floor, floors);
            Frames(120);
            Box building = site;
            building.max.y = std::min(site.max.y, static_cast<float>(floor + 1));
            watched.push_back(building);
            for (float turn = 0.0f; turn < 360.0f; turn += 45.0f) {
                rig->camPivot->SetLocalRotation(engine::AngleAxis(turn, engine::kUp));
                Frame();
                for (const Box& w : watched) {
                    const Seen ws = SeenOf(w);
                    for (const Box& p : props) {
                        const Seen ps = SeenOf(p);
                        if (!ps.ahead || !Overlap(ps, ws)) continue;
                        EXPECT_GT(ps.nearest, ws.farthest)
                            << GetParam() << " " << screen.y << " floor " << floor << " turn " << turn
                            << ": a prop at " << p.min.x << ", " << p.min.z << " covers what the player watches";
                    }
                }
            }
            watched.pop_back();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedDressing,
                         ::testing::ValuesIn(ShippedLevelNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param.substr(0, info.param.find('.'));
                         });
