// Grouping of draws into instanced batches, what counts as visible, and the shadow box.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/null_renderer.h"
#include "engine/render/render_queue.h"
#include "engine/render/render_settings.h"
#include "engine/render/shadow_frustum.h"
#include "engine/render/voxel_volume.h"
#include "engine/runtime/runtime.h"

using namespace engine;

namespace {

// Builds small scenes or hand-made batches and checks what the render queue would draw. Scene
// tests add objects, call Build once the scene is complete, then read Batches, which come in the
// order their first renderer was added. Culling tests skip the scene and hand one DrawBatch, a
// placement and a view frustum to MayShow or ShadowShows, so the answer follows from geometry
// alone. The occlusion test needs both, since Build must collect the wall before Shows can hide
// anything behind it. GoogleTest makes a new fixture for each test, so runtime_ and the shared
// assets start afresh.
class RenderQueueTest : public ::testing::Test {
protected:
    // Returns the raw component so that a test can chain one more change onto it, such as
    // SetEnabled(false) or SetFarMesh. Passing the same mesh and material pointers again is what
    // lets two renderers share a batch.
    MeshRenderer* Add(const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material,
                      const glm::vec3& at = glm::vec3(0.0f)) {
        auto* go = GameObject::Create("Thing");
        go->transform().SetPosition(at);
        auto* r = go->AddComponent<MeshRenderer>();
        r->SetMesh(mesh);
        r->SetSharedMaterial(material);
        return r;
    }
    Runtime runtime_;
    std::shared_ptr<Mesh> cube_ = Mesh::Cube();
    std::shared_ptr<Material> red_ = std::make_shared<Material>("Red", Color(1, 0, 0, 1));
};

}  // namespace

TEST_F(RenderQueueTest, EqualMeshAndMaterialShareOneBatch) {
    Add(cube_, red_, {0, 0, 0});
    Add(cube_, std::make_shared<Material>("Blue"));
    Add(cube_, red_, {5, 0, 0});
    // A second cube with the same shape but its own Mesh object: batches are told apart by which
    // mesh they point to, not by equal geometry.
    Add(Mesh::Cube(), red_);
    RenderQueue q;
    q.Build();
    // Four renderers make three batches: cube_ with red_ (two instances), cube_ with Blue, and the
    // second cube with red_.
    ASSERT_EQ(q.Batches().size(), 3u);
    EXPECT_EQ(q.Batches()[0].transforms.size(), 2u);
    // Column 3 of a transform is its translation, so this shows the instances keep the order they
    // were added in: the origin first, then x = 5.
    EXPECT_EQ(glm::vec3(q.Batches()[0].transforms[1][3]), glm::vec3(5, 0, 0));
}

TEST_F(RenderQueueTest, HiddenEmptyAndOwnMaterialRenderers) {
    Add(cube_, red_);
    Add(cube_, red_)->SetEnabled(false);
    Add(cube_, red_)->gameObject().SetActive(false);
    // A renderer without a mesh must be passed over by Build, not crash it or leave an empty
    // batch.
    Add(nullptr, red_);
    // OwnMaterial splits this renderer from the shared material, so the green lands in a batch of
    // its own.
    Add(cube_, red_)->OwnMaterial().SetColor({0, 1, 0, 1});
    RenderQueue q;
    q.Build();
    // Of five renderers, the disabled one, the inactive one and the one without a mesh drop out.
    // The plain red one and the green one remain, each in its own batch.
    ASSERT_EQ(q.Batches().size(), 2u);
    EXPECT_EQ(q.Batches()[0].transforms.size(), 1u);
    EXPECT_EQ(q.Batches()[1].material->GetColor(), Color(0, 1, 0, 1));
    // The shared material must keep its colour, or painting one object would repaint the others
    // that use it.
    EXPECT_EQ(red_->GetColor(), Color(1, 0, 0, 1));
}

TEST_F(RenderQueueTest, VoxelChunksAreBatchesAndNonCastersStayOutOfTheShadowBox) {
    auto ground = std::make_shared<Material>("Ground");
    // The ground is still drawn but must not count as a caster: its 100-unit box would stretch the
    // shadow bounds to -50 and 50 in x and z.
    ground->SetCastsShadows(false);
    Add(Mesh::Box({100, 1, 100}), ground);
    Add(cube_, red_, {2, 0.5f, 0});
    auto* v = GameObject::Create("Building")->AddComponent<VoxelVolume>();
    v->Resize({20, 1, 1});
    for (int x = 0; x < 20; ++x) v->SetVoxel({x, 0, 0}, {255, 255, 255, 255}, true);
    RenderQueue q;
    q.Build();
    // Two chunks of five face directions each: the faces where they meet are hidden.
    EXPECT_EQ(q.Batches().size(), 12u);
    glm::vec3 lo, hi;
    ASSERT_TRUE(q.CasterBounds(lo, hi));
    // The cube at (2, 0.5, 0) sets the low z of -0.5, and the row of voxels sets the low x of 0
    // and the far corner (20, 1, 1).
    EXPECT_EQ(lo, glm::vec3(0, 0, -0.5f));
    EXPECT_EQ(hi, glm::vec3(20, 1, 1));
}

TEST(ShadowFrustum, HoldsEveryCornerOfTheCasters) {
    const glm::vec3 lo(-12, 0, -7), hi(9, 25, 13);
    // Straight down is the awkward direction: it is parallel to the y axis, so a light view that
    // took y as its up vector would have no sideways axis.
    for (const glm::vec3 dir : {glm::vec3(0.3f, -1, 0.5f), glm::vec3(0, -1, 0), glm::vec3(-1, -0.2f, 0)}) {
        const glm::mat4 m = ShadowFrustum::Fit(dir, lo, hi, 2048);
        for (int c = 0; c < 8; ++c) {
            // The three bits of c choose low or high per axis: c = 5 sets bits 0 and 2 and gives
            // (hi.x, lo.y, hi.z) = (9, 0, 13). There is no division by w, so the fit has to be an
            // orthographic one that leaves w at 1.
            const glm::vec4 p = m * glm::vec4((c & 1) ? hi.x : lo.x, (c & 2) ? hi.y : lo.y, (c & 4) ? hi.z : lo.z, 1);
            EXPECT_LE(glm::abs(p.x), 1.0f);
            EXPECT_LE(glm::abs(p.y), 1.0f);
            EXPECT_LE(glm::abs(p.z), 1.0f);
        }
        // Nearer to the light means smaller depth.
        const glm::vec4 a = m * glm::vec4(0, 10, 0, 1), b = m * glm::vec4(glm::vec3(0, 10, 0) + glm::normalize(dir), 1);
        EXPECT_LT(a.z, b.z);
    }
}

TEST(NullRenderer, CountsFramesAndRefusesScreenshots) {
    Runtime runtime;
    NullRenderer r;
    r.Render(540, 960);
    r.Render(540, 960);
    EXPECT_EQ(r.Stats().frames, 2);
    // The capture has to exist before the call whose error it is to record.
    LogCapture log;
    EXPECT_FALSE(r.Screenshot("shot.png"));
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "shot.png"));
}

// The side of a unit cube that points along facing (all of a unit cube when facing is zero), as a
// voxel chunk's faces of one direction are.
std::shared_ptr<Mesh> SideOfCube(const glm::vec3& facing) {
    if (facing == glm::vec3(0.0f)) return Mesh::Cube();
    // Holds 1 on the two axes the side spans and 0 on the one it faces, which works only for
    // facings along an axis. Facing (0, 0, -1) gives (1, 1, 0), hence the corners (-0.5, -0.5,
    // -0.5) and (0.5, 0.5, -0.5).
    const glm::vec3 across = glm::vec3(1.0f) - glm::abs(facing);
    auto mesh = std::make_shared<Mesh>();
    // Two opposite corners without triangles are enough, as culling needs only the flat box they
    // span.
    mesh->SetPositions({facing * 0.5f - across * 0.5f, facing * 0.5f + across * 0.5f});
    return mesh;
}

// A camera at (0, 0, -10) looking along +z with a 60 degree square view.
TEST(ViewCulling, BoxesOutsideTheViewAndFacesTurnedAwayAreSkipped) {
    const glm::mat4 view = glm::lookAtLH(glm::vec3(0, 0, -10), glm::vec3(0, 0, 0), glm::vec3(0, 1, 0));
    const glm::mat4 proj = glm::perspectiveLH_NO(glm::radians(60.0f), 1.0f, 0.3f, 100.0f);
    // At z = 0 the view reaches 10 * tan(30), about 5.77, to each side, and its far plane lies at
    // z = 90. The cube at x = 6.2 begins at 5.7 and so still shows, while the one at 12 begins at
    // 11.5.
    const ViewFrustum frustum(proj * view);
    const glm::vec3 eye(0, 0, -10);
    DrawBatch batch{Mesh::Cube(), std::make_shared<Material>(), {}};
    const struct {
        glm::vec3 at;
        glm::vec3 facing;
        bool shows;
        const char* what;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}, true, "ahead"},
        {{0, 0, -20}, {0, 0, 0}, false, "behind the camera"},
        {{12, 0, 0}, {0, 0, 0}, false, "beyond the right edge"},
        {{6.2f, 0, 0}, {0, 0, 0}, true, "half over the right edge"},
        {{0, 0, 120}, {0, 0, 0}, false, "past the far plane"},
        {{0, 0, 0}, {0, 0, -1}, true, "faces turned to the camera"},
        {{0, 0, 0}, {0, 0, 1}, false, "faces turned away"},
        {{0, 0, 0}, {1, 0, 0}, false, "the right side of a box straight ahead"},
        {{-3, 0, 0}, {-1, 0, 0}, false, "left faces of a box left of the camera"},
        {{-3, 0, 0}, {1, 0, 0}, true, "right faces of a box left of the camera"},
    };
    for (const auto& c : cases) {
        // Mesh and facing change together, because the facing test measures from the plane of the
        // side. For the box at x = -3, the right side lies at x = -2.5 with the eye at x = 0
        // before it, and the left side at -3.5 has the eye behind it.
        batch.mesh = SideOfCube(c.facing);
        batch.facing = c.facing;
        EXPECT_EQ(RenderQueue::MayShow(batch, glm::translate(glm::mat4(1.0f), c.at), frustum, eye), c.shows) << c.what;
    }
    // The test runs in the batch's own space: a turned volume turns its faces with it.
    batch.facing = {0, 0, 1};
    batch.mesh = SideOfCube(batch.facing);
    const glm::mat4 turned = glm::rotate(glm::mat4(1.0f), glm::radians(180.0f), glm::vec3(0, 1, 0));
    // Half a turn brings the +z side round to z = -0.5, towards the eye. In the batch's space the
    // eye is at z = 10, in front of the side at 0.5.
    EXPECT_TRUE(RenderQueue::MayShow(batch, turned, frustum, eye));
}

// The same camera; a caster out of view may still throw its shadow into it.
TEST(ViewCulling, ACasterOutOfViewIsKeptWhenItsShadowFallsIntoView) {
    const glm::mat4 view = glm::lookAtLH(glm::vec3(0, 0, -10), glm::vec3(0, 0, 0), glm::vec3(0, 1, 0));
    const glm::mat4 proj = glm::perspectiveLH_NO(glm::radians(60.0f), 1.0f, 0.3f, 100.0f);
    const ViewFrustum frustum(proj * view);
    const DrawBatch batch{Mesh::Cube(), std::make_shared<Material>(), {}};
    const struct {
        glm::vec3 at;
        glm::vec3 sun;
        bool shows;
        const char* what;
    } cases[] = {
        {{0, 20, 0}, {0, -1, 0}, true, "above the view, its shadow straight below in it"},
        {{30, 20, 0}, {0, -1, 0}, false, "far to the side, its shadow straight below it"},
        {{-25, 20, 0}, {1, -1, 0}, true, "to the left, the sun throwing its shadow right"},
        {{-25, 20, 0}, {-1, -1, 0}, false, "to the left, the sun throwing its shadow further left"},
        {{30, 20, 0}, {0, 1, 0}, true, "a sun from below: nothing is skipped"},
    };
    // Never built, so no scene takes part and only the view and the sun decide.
    const RenderQueue queue;
    for (const auto& c : cases) {
        // The last argument is the height the shadow falls to. From (-25, 20) the sun (1, -1)
        // carries it 20 to the right, to x = -5, inside the 5.77 edge; (-1, -1) carries it to -45.
        // A rising sun never reaches that height, so the caster is kept.
        EXPECT_EQ(queue.ShadowShows(batch, glm::translate(glm::mat4(1.0f), c.at), frustum, c.sun, 0.0f), c.shows)
            << c.what;
    }
}

TEST_F(RenderQueueTest, AFarMeshIsDrawnBeyondItsDistanceFromTheCamera) {
    auto* cam = GameObject::Create("Camera");
    // The camera stays at the origin, so an object's z is also its distance.
    cam->AddComponent<Camera>();
    const auto far = Mesh::Box({1, 2, 1});
    Add(cube_, red_, {0, 0, 10})->SetFarMesh(far, 20.0f);
    Add(cube_, red_, {0, 0, 30})->SetFarMesh(far, 20.0f);
    Add(cube_, red_, {0, 0, 40});
    RenderQueue q;
    q.Build();
    // At 10 the first keeps the cube, at 30 the second passes its limit of 20 and changes mesh,
    // and at 40 the third has no far mesh to change to. Choosing the mesh before grouping is what
    // lets the first and third share a batch.
    ASSERT_EQ(q.Batches().size(), 2u);
    EXPECT_EQ(q.Batches()[0].mesh, cube_);
    EXPECT_EQ(q.Batches()[0].transforms.size(), 2u) << "the near one and the one without a far mesh";
    EXPECT_EQ(q.Batches()[1].mesh, far);
    EXPECT_EQ(glm::vec3(q.Batches()[1].transforms[0][3]), glm::vec3(0, 0, 30));
}

// A renderer standing in for many parts keeps its near mesh while any point of their box is
// near, and gives its batch the one direction its faces point.
TEST_F(RenderQueueTest, AMergedRendererIsFarOnlyWhenAllOfItsBoxIsAndKeepsItsFacing) {
    GameObject::Create("Camera")->AddComponent<Camera>();
    const auto far = Mesh::Box({1, 2, 1});
    struct Case {
        glm::vec3 at, boxMin, boxMax;
        bool near;
    };
    // The object 30 away, its box reaching back to 15 / 19.5 / 20.5 from the camera.
    for (const Case& c : {Case{{0, 0, 30}, {-1, -1, -15}, {1, 1, 1}, true}, Case{{0, 0, 30}, {-1, -1, -10.5f}, {0, 0, 0}, true},
                          Case{{0, 0, 30}, {-1, -1, -9.5f}, {0, 0, 0}, false}, Case{{30, 0, 0}, {-15, -1, -1}, {0, 0, 0}, true}}) {
        MeshRenderer* r = Add(cube_, red_, c.at);
        // The box is given relative to the object: 30 - 15 puts its nearest point 15 away. The
        // last case lies along x, so the distance must count sideways too, not just in depth.
        r->SetFarMesh(far, 20.0f, c.boxMin, c.boxMax);
        r->SetFacing({0, 0, -1});
        RenderQueue q;
        q.Build();
        ASSERT_EQ(q.Batches().size(), 1u);
        EXPECT_EQ(q.Batches()[0].mesh, c.near ? cube_ : far) << c.boxMin.z << " " << c.boxMin.x;
        EXPECT_EQ(q.Batches()[0].facing, glm::vec3(0, 0, -1));
        // Takes this case's renderer out of the scene, or the next Build would find it as well and
        // the single-batch check would fail.
        r->gameObject().SetActive(false);
    }
}

// Faces leaning from their axis may be seen from a little behind its plane, as far round as
// their spread lets them; faces all along it only from before it.
TEST(RenderQueueFacing, ALeaningBatchIsSkippedOnlyFromFurtherBehindThanItsSpread) {
    // A view so large that it rejects none of these cases, which leaves the facing test alone to
    // decide.
    const ViewFrustum everywhere(glm::ortho(-100.0f, 100.0f, -100.0f, 100.0f, -100.0f, 100.0f));
    DrawBatch batch{Mesh::Cube(), RenderQueue::DefaultMaterial(), {}};
    batch.facing = {0, 0, 1};
    struct Case {
        glm::vec3 eye;
        float spread;
        bool shows;
    };
    for (const Case& c : {Case{{0, 0, 5}, 0.0f, true}, Case{{0, 0, -5}, 0.0f, false}, Case{{0, 0, -5}, 0.5f, false},
                          Case{{5, 0, -0.6f}, 0.0f, false}, Case{{5, 0, -0.6f}, 0.5f, true}, Case{{5, 0, -8}, 0.5f, false}}) {
        batch.facingSpread = c.spread;
        // The cube's rear is at z = -0.5. An eye at (5, 0, -0.6) is 0.1 behind it but about 5 to
        // the side, so leaning faces may still show; at z = -8 it is 7.5 behind, too far round for
        // a spread of 0.5.
        EXPECT_EQ(RenderQueue::MayShow(batch, glm::mat4(1.0f), everywhere, c.eye), c.shows)
            << c.eye.x << " " << c.eye.z << " spread " << c.spread;
    }
}

// A wall of shown voxels 10 x 10 x 1 at z = 10 before a camera at the origin looking along +z:
// what lies wholly behind it is left out, and so is a shadow that falls only there.
TEST_F(RenderQueueTest, WhatTheBuildingsWallsHideIsLeftOut) {
    GameObject::Create("Camera")->AddComponent<Camera>();
    auto* volume = GameObject::Create("Wall")->AddComponent<VoxelVolume>();
    volume->Resize({10, 10, 1});
    volume->SetOrigin({-5.0f, -5.0f, 10.0f});
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) volume->SetVoxel({x, y, 0}, Color32{90, 90, 90, 255}, true);
    }
    RenderQueue q;
    q.Build();
    // The hundred voxels must merge into one occluder.
    ASSERT_EQ(q.FrameOccluders().Count(), 1u);
    const Camera& camera = *Camera::Main();
    const ViewFrustum view(camera.ProjectionMatrix() * camera.ViewMatrix());
    const DrawBatch batch{cube_, red_, {}};
    const struct {
        glm::vec3 at;
        bool shows;
        const char* what;
    } cases[] = {
        {{0, 0, 20}, false, "straight behind"},
        {{0, 0, 5}, true, "in front"},
        {{0, 10, 20}, true, "behind, but above the wall as seen"},
        {{0, 8.6f, 20}, true, "behind, over the wall's rim"},
    };
    for (const auto& c : cases) {
        // The rim cases compare height over depth. The cube at y = 8.6 reaches 9.1 / 19.5, about
        // 0.467, just over the wall's back rim at 5 / 11, about 0.455, and is drawn although the
        // front rim stands at 0.5: doubtful cases are kept.
        EXPECT_EQ(q.Shows(batch, glm::translate(glm::mat4(1.0f), c.at), view, glm::vec3(0.0f)), c.shows) << c.what;
    }
    const glm::mat4 behind = glm::translate(glm::mat4(1.0f), {0, 0, 20});
    // Falling 5 units moves the shadow 5 towards the camera, to z = 15, still behind the wall at
    // 10 to 11. The flatter sun below moves it 15, to z = 5.
    EXPECT_FALSE(q.ShadowShows(batch, behind, view, {0, -1, -1}, -5.0f)) << "the shadow falls behind the wall";
    EXPECT_TRUE(q.ShadowShows(batch, behind, view, {0, -1, -3}, -5.0f)) << "the shadow reaches out in front";

    RenderSettings::SetOcclusionCulling(false);
    q.Build();
    EXPECT_TRUE(q.Shows(batch, behind, view, glm::vec3(0.0f))) << "with occlusion off";
    // The setting is global and would otherwise stay off for tests that run later in the same
    // process.
    RenderSettings::Reset();
}
