// Transform maths in our convention: y up, left-handed, Euler degrees applied z, x, y.
#include <gtest/gtest.h>

#include <functional>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/math3d.h"
#include "engine/core/world.h"
#include "engine/runtime/runtime.h"

using engine::GameObject;

namespace {

// Checks the rotation helpers and the transform tree against values worked out by hand, each
// component to within 1e-4 because float rotations are not exact. Rotations are mostly judged by
// where they send a vector, since a quaternion and its negative turn alike. Each tree test keeps
// its own Runtime alive while it makes and moves objects.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

}  // namespace

TEST(Rotation, YawOfNinetyTurnsForwardToTheRight) {
    ExpectNear(engine::Euler({0, 90, 0}) * engine::kForward, {1, 0, 0});
    // Positive x pitches forward down, toward -y.
    ExpectNear(engine::Euler({90, 0, 0}) * engine::kForward, {0, -1, 0});
    // Positive z rolls right toward up.
    ExpectNear(engine::Euler({0, 0, 90}) * engine::kRight, {0, 1, 0});
}

TEST(Rotation, EulerAppliesZThenXThenY) {
    const glm::quat q = engine::Euler({30, 40, 50});
    // A quaternion product acts from right to left, so the z turn on the right is applied first
    // and the y turn last.
    const glm::quat manual = engine::AngleAxis(40, engine::kUp) * engine::AngleAxis(30, engine::kRight) *
                             engine::AngleAxis(50, engine::kForward);
    ExpectNear(q * glm::vec3(1, 2, 3), manual * glm::vec3(1, 2, 3));
}

TEST(Rotation, EulerReadsBackInZeroTo360) {
    const glm::vec3 cases[] = {{10, 20, 30}, {-65, 0, 0}, {0, 270, 0}, {45, 180, 10}, {90, 30, 0}};
    for (const glm::vec3& c : cases) {
        const glm::vec3 back = engine::ToEuler(engine::Euler(c));
        // The angles may differ from those given and still mean the same turn. At a pitch of 90,
        // yaw and roll share one axis and cannot be told apart, so only the turned vector is
        // compared.
        ExpectNear(engine::Euler(back) * glm::vec3(1, 2, 3), engine::Euler(c) * glm::vec3(1, 2, 3));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
    }
    // A negative pitch comes back wrapped: -65 + 360 = 295.
    ExpectNear(engine::ToEuler(engine::Euler({-65, 0, 0})), {295, 0, 0});
}

TEST(Rotation, LookRotationFacesTheDirectionWithUpKept) {
    // The direction is not of unit length, so callers need not normalise it.
    const glm::quat q = engine::LookRotation({1, 0, 1});
    ExpectNear(q * engine::kForward, glm::normalize(glm::vec3(1, 0, 1)));
    ExpectNear(q * engine::kUp, {0, 1, 0});
    ExpectNear(engine::ToEuler(q), {0, 45, 0});
    // Looking straight up runs along the up axis, which then gives no sideways direction. The
    // rotation must still face the target.
    ExpectNear(engine::LookRotation({0, 1, 0}) * engine::kForward, {0, 1, 0});
}

TEST(TransformTree, WorldAndLocalValuesFollowTheParent) {
    engine::Runtime runtime;
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetLocalEulerAngles({0, 90, 0});
    parent->transform().SetLocalScale(glm::vec3(2));
    GameObject* child = GameObject::Create("child", &parent->transform());
    child->transform().SetLocalPosition({0, 0, 1});
    // The local z of 1 is doubled by the parent's scale, turned onto +x by its yaw, and added to
    // 10, which gives 12.
    ExpectNear(child->transform().Position(), {12, 0, 0});
    ExpectNear(child->transform().Forward(), {1, 0, 0});
    child->transform().SetPosition({10, 4, 0});
    // The world offset of 4 upward is halved by the parent's scale of 2. The yaw leaves y alone.
    ExpectNear(child->transform().LocalPosition(), {0, 2, 0});
    ExpectNear(child->transform().LossyScale(), glm::vec3(2));
}

TEST(TransformTree, ReparentingKeepsTheWorldPlaceOrTheLocalValues) {
    engine::Runtime runtime;
    GameObject* a = GameObject::Create("a");
    a->transform().SetPosition({5, 0, 0});
    GameObject* b = GameObject::Create("b");
    b->transform().SetPosition({1, 1, 1});
    // By default the world place is kept and the local position is worked out anew: 1 - 5 = -4 on
    // x.
    b->transform().SetParent(&a->transform());
    ExpectNear(b->transform().Position(), {1, 1, 1});
    ExpectNear(b->transform().LocalPosition(), {-4, 1, 1});
    // With false the local values stay, so (-4, 1, 1) now reads as the world position.
    b->transform().SetParent(nullptr, false);
    ExpectNear(b->transform().Position(), {-4, 1, 1});
    EXPECT_EQ(b->GetScene()->RootCount(), 2);
}

TEST(TransformTree, RotateAboutParentUpMultipliesFromTheLeft) {
    engine::Runtime runtime;
    GameObject* pivot = GameObject::Create("camPivot");
    pivot->transform().SetLocalEulerAngles({20, 0, 0});
    const glm::quat before = pivot->transform().LocalRotation();
    // Multiplying from the left turns about the parent's up axis. From the right it would turn
    // about the pivot's own tilted up axis, and the angles would not read (20, 30, 0).
    pivot->transform().SetLocalRotation(engine::AngleAxis(30, engine::kUp) * before);
    ExpectNear(pivot->transform().LocalEulerAngles(), {20, 30, 0});
}

TEST(TransformTree, ParentCannotBecomeItsOwnDescendant) {
    engine::Runtime runtime;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", &a->transform());
    // This would close a loop in the tree, so the call must leave both links as they were.
    a->transform().SetParent(&b->transform());
    EXPECT_EQ(a->transform().Parent(), nullptr);
    EXPECT_EQ(b->transform().Parent(), &a->transform());
}

// The world rotation worked out afresh, level by level, as the chain stands now.
glm::quat FreshRotation(const engine::Transform& t) {
    // Goes up to the root, whose local rotation is its world rotation, then multiplies each level
    // on the right on the way back. It uses no kept world value, so it can expose a stale one.
    return t.Parent() ? glm::normalize(FreshRotation(*t.Parent()) * t.LocalRotation()) : t.LocalRotation();
}

// World matrices, positions, rotations and inverses are kept between calls: every change up the
// chain must show in the next read.
TEST(TransformTree, AKeptWorldMatrixFollowsEveryChangeAboveIt) {
    engine::Runtime runtime;
    GameObject* root = GameObject::Create("root");
    GameObject* middle = GameObject::Create("middle", &root->transform());
    GameObject* leaf = GameObject::Create("leaf", &middle->transform());
    GameObject* other = GameObject::Create("other");
    other->transform().SetPosition({0, 100, 0});
    leaf->transform().SetLocalPosition({1, 0, 0});
    engine::Transform& t = leaf->transform();
    // This first read fills the kept values, so the first change already has something old to
    // replace.
    ExpectNear(t.Position(), {1, 0, 0});
    const struct {
        const char* change;
        std::function<void()> apply;
        glm::vec3 position;
    } cases[] = {
        {"root moves", [&] { root->transform().SetLocalPosition({0, 0, 5}); }, {1, 0, 5}},
        {"middle turns", [&] { middle->transform().SetLocalEulerAngles({0, 90, 0}); }, {0, 0, 4}},
        {"root scales", [&] { root->transform().SetLocalScale(glm::vec3(2)); }, {0, 0, 3}},
        {"middle moves in world space", [&] { middle->transform().SetPosition({0, 0, 0}); }, {0, 0, -2}},
        {"middle goes under another, keeping its local values",
         [&] { middle->transform().SetParent(&other->transform(), false); }, {0, 100, -3.5f}},
        {"the other turns", [&] { other->transform().Rotate({0, 90, 0}); }, {-3.5f, 100, 0}},
        {"middle leaves it", [&] { middle->transform().SetParent(nullptr, false); }, {0, 0, -3.5f}},
        {"the leaf itself moves", [&] { t.SetLocalPosition({0, 0, 2}); }, {2, 0, -2.5f}},
    };
    // The changes add up, so the order of the cases matters. After the root moves to z 5, the
    // middle's turn sends the leaf's offset (1, 0, 0) to (0, 0, -1), giving z 4. Doubling the
    // root's scale then gives 5 - 2 = 3.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply();
        // The first read has to notice the change, and the second has to give the same answer from
        // what was kept.
        for (int read = 0; read < 2; ++read) {
            ExpectNear(t.Position(), c.position);
            ExpectNear(t.Forward(), FreshRotation(t) * glm::vec3(0, 0, 1));
            ExpectNear(t.InverseTransformPoint(c.position), {0, 0, 0});
        }
    }
    engine::DestroyImmediate(middle);
    EXPECT_EQ(root->GetScene()->RootCount(), 2) << "the middle and its leaf are gone";
}
