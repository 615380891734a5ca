// The grid must find exactly what testing every box would: random boxes, random rays.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/core/math3d.h"
#include "tests/engine/physics/physics_fixture.h"

using engine::BoxCollider;
using engine::LayerMask;
using engine::Layers;
using engine::Physics;
using engine::RaycastHit;

namespace {

// Casts thousands of random rays through Physics and checks each against a plain loop over all
// boxes. Scatter fills the scene and records the colliders in boxes, BruteForce finds the nearest
// one without the grid, and Compare runs both and matches the results. The list must hold just the
// colliders that take part in ray casts, or the two sides would disagree for reasons that have
// nothing to do with the grid.
class GridAgreement : public test::PhysicsFixture {
protected:
    // A fixed seed makes the scenes and rays the same in every run, so a mismatch can be repeated.
    std::mt19937 rng{1234};
    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }

    void Scatter(int count) {
        for (int i = 0; i < count; ++i) {
            const glm::vec3 size{Uniform(0.2f, 4.0f), Uniform(0.2f, 4.0f), Uniform(0.2f, 4.0f)};
            // A third of the boxes lie on a layer the rays don't ask for. They share the grid with
            // the others but must never be hit.
            const int layer = i % 3 == 0 ? Layers::kPlatform : Layers::kVoxel;
            BoxCollider* box = Box("scattered",
                                   {Uniform(-25.0f, 25.0f), Uniform(-5.0f, 30.0f), Uniform(-25.0f, 25.0f)},
                                   layer, size);
            box->transform().SetRotation(
                engine::Euler({Uniform(0.0f, 360.0f), Uniform(0.0f, 360.0f), Uniform(0.0f, 360.0f)}));
            // The index keeps a box as it was when last told, so the rotation counts only after
            // this call.
            box->Refresh();
            boxes.push_back(box);
        }
        // Spanning more cells than the grid keeps per box, so it lives in the always-tested list.
        boxes.push_back(Box("slab", {3.0f, -8.0f, 1.0f}, Layers::kVoxel, {90.0f, 1.0f, 70.0f}));
    }

    const BoxCollider* BruteForce(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                  float& distance) const {
        const BoxCollider* best = nullptr;
        for (const BoxCollider* box : boxes) {
            float d;
            glm::vec3 n;
            if (box->gameObject().Layer() != Layers::kVoxel) continue;
            if (!box->WorldBox().Raycast(origin, direction, maxDistance, d, n)) continue;
            // The first hit is taken without looking at distance, which holds no result until
            // then. It is left untouched when nothing is hit.
            if (!best || d < distance) {
                best = box;
                distance = d;
            }
        }
        return best;
    }

    void Compare(const glm::vec3& origin, const glm::vec3& direction, float maxDistance) {
        RaycastHit hit;
        const bool found = Physics::Raycast(origin, direction, maxDistance, LayerMask::Of(Layers::kVoxel), hit);
        float expected = 0.0f;
        // Physics accepts a direction of any length, but the box test is called directly here, so
        // the direction is normalized to get distances in the same unit.
        const BoxCollider* want = BruteForce(origin, glm::normalize(direction), maxDistance, expected);
        // Stops only this call when it fails. The loops in the tests go on to the next ray.
        ASSERT_EQ(found, want != nullptr) << "origin " << origin.x << "," << origin.y << "," << origin.z;
        if (found) {
            // Compares the distance and not the collider, since overlapping boxes can be hit at
            // the same distance and either answer is then right.
            EXPECT_NEAR(hit.distance, expected, 1e-4f);
        }
    }

    std::vector<BoxCollider*> boxes;
};

TEST_F(GridAgreement, DownwardRaysMatchTestingEveryBox) {
    Scatter(400);
    for (int i = 0; i < 2000; ++i) {
        // Height 200 is well above the highest centre at 30, so no ray starts inside a box.
        Compare({Uniform(-30.0f, 30.0f), 200.0f, Uniform(-30.0f, 30.0f)}, {0.0f, -1.0f, 0.0f},
                Physics::kInfinity);
    }
}

TEST_F(GridAgreement, RaysInAnyDirectionAndLengthMatchTestingEveryBox) {
    Scatter(400);
    for (int i = 0; i < 2000; ++i) {
        const glm::vec3 origin{Uniform(-60.0f, 60.0f), Uniform(-10.0f, 40.0f), Uniform(-60.0f, 60.0f)};
        const glm::vec3 direction{Uniform(-1.0f, 1.0f), Uniform(-1.0f, 1.0f), Uniform(-1.0f, 1.0f)};
        // Very short directions are skipped, as they are close to the zero vector, which has no
        // direction.
        if (glm::length(direction) < 0.05f) continue;
        // Odd rays have no end, and even ones stop after 1 to 40 units, so the length limit is
        // tested too.
        const float length = i % 2 ? Physics::kInfinity : Uniform(1.0f, 40.0f);
        Compare(origin, direction, length);
    }
}

TEST_F(GridAgreement, StillAgreesAfterBoxesMoveAndLeave) {
    Scatter(300);
    for (size_t i = 0; i < boxes.size(); i += 3) {
        boxes[i]->transform().SetPosition(boxes[i]->transform().Position() + glm::vec3(7.0f, 0.0f, -5.0f));
        boxes[i]->Refresh();
    }
    for (size_t i = 1; i < boxes.size(); i += 5) boxes[i]->SetEnabled(false);
    // BruteForce looks at the layer but not at the enabled flag, so switched-off boxes have to
    // leave the list by hand.
    std::erase_if(boxes, [](BoxCollider* b) { return !b->Enabled(); });
    for (int i = 0; i < 1500; ++i) {
        Compare({Uniform(-35.0f, 35.0f), 200.0f, Uniform(-35.0f, 35.0f)}, {0.0f, -1.0f, 0.0f},
                Physics::kInfinity);
    }
}

}  // namespace
