// Where an interface element lands on the screen, for code that must point at it: a bot's
// finger, a test's tap.
#pragma once

#include <optional>

#include "engine/core/game_object.h"
#include "engine/ui/ui_rect.h"

namespace engine {

// The element's rectangle in screen pixels (y up) on its root canvas's screen; none when it is
// not shown (inactive, or not under an active canvas).
std::optional<UiRect> ScreenRectOf(const GameObject& element);
// The same in the units of its root canvas, from the canvas's lower-left corner.
std::optional<UiRect> CanvasRectOf(const GameObject& element);

}  // namespace engine
