// The worker rig's graph: idle, walk, climb (its direction from "climbDir"), dance, and a carry layer.
#pragma once

#include <memory>

#include "engine/anim/animator_graph.h"

namespace engine {

// Triggers "idle", "walk", "climb", "Dance" switch from any state; float "climbDir" (1 up,
// -1 down) plays the "climb" state forwards or backwards; bool "carry" fades the "carry" layer.
// States: "idle" (default), "walk", "climb", "dance".
std::shared_ptr<const AnimatorGraph> MinionAnimatorGraph();

}  // namespace engine
