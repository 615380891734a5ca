// Lays out a canvas's tree for a screen size and visits its active elements in draw order
// (parents before children, earlier siblings first).
#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/ui/canvas.h"
#include "engine/ui/ui_node.h"

namespace engine {

void WalkCanvas(Canvas& canvas, glm::vec2 screen, const std::function<void(const UiNode&)>& visit);

// The steps of that walk: the canvas's own node, and a child's node from its parent's. A node
// depends only on the chain above it, so one element is laid out without its siblings.
UiNode RootNode(Canvas& canvas, glm::vec2 screen);
UiNode ChildNode(GameObject& object, const UiNode& parent);

}  // namespace engine
