// Where an interface element lands on the screen, for pointing at it from another canvas.
#pragma once

#include <optional>

#include "engine/core/game_object.h"
#include "engine/ui/ui_rect.h"

class ScreenRect {
public:
    ScreenRect() = delete;

    // The element's rectangle in screen pixels (y up) on the current screen; none when it is
    // not shown or not under an active canvas.
    static std::optional<engine::UiRect> Of(const engine::GameObject& element);
};
