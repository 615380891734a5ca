// The minion templates, one per minion level, as an editor would have authored them.
#pragma once

#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "game/minions/minion_level.h"

namespace engine {
class TemplateLibrary;
}

class MinionTemplates {
public:
    MinionTemplates() = delete;

    // "Minion0", "Minion1", ...
    static std::string Name(int level);
    // The visual the rig is drawn on, and under it the carried-block slots, bottom first.
    static constexpr const char* kVisual = "Visual";
    static constexpr const char* kStacks = "Stacks";
    static constexpr const char* kMoneyPoint = "MoneyPoint";

    static void Register(engine::TemplateLibrary& templates, const std::vector<MinionLevel>& levels);
    // Where carried block `slot` of `slots` sits on the visual: a column for small loads, square
    // layers of a crate (bottom layer first) for big ones.
    static glm::vec3 SlotPosition(int slot, int slots);
    // Registers the levels' templates with the current world.
    static void Install(const std::vector<MinionLevel>& levels);
    // The registered minion templates, level 0 upward, for the roster's minionFabs.
    static std::vector<std::string> Names(const engine::TemplateLibrary& templates);
};
