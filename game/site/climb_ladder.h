// The ladder drawn along each climb path, standing just in front of a climbing minion, and where
// its rails and rungs are, for the hands and feet that hold them.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "game/site/level_data.h"

class PlatformController;

class ClimbLadder {
public:
    ClimbLadder() = delete;

    // From the climb path toward the building's middle, where the ladder's plane stands.
    static constexpr float kOffset = 0.32f;
    static constexpr float kRailHalfWidth = 0.32f;
    static constexpr float kRungSpacing = 0.4f;
    static constexpr float kRail = 0.07f;
    static constexpr float kRung = 0.05f;

    // Level with the ground, toward the building's middle (the model stands on the origin).
    static glm::vec3 Inward(const glm::vec3& pathPosition);
    // The point of the ladder's plane straight in front of a climber at `at`.
    static glm::vec3 PlanePoint(const glm::vec3& at);
    // The height of the highest rung at or below y.
    static float RungBelow(float y);

    // A ladder per climb path, on the platform of the floor it leads to: it shows and goes with
    // that platform.
    static void AddTo(const LevelData& level, const std::vector<engine::Ref<PlatformController>>& platforms);
};
