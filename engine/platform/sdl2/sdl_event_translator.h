// Turns SDL events into the engine's input events: pixels from the top-left, one primary button.
#pragma once

#include <vector>

#include <SDL2/SDL.h>

#include "engine/platform/input_event.h"

namespace engine {

class SdlEventTranslator {
public:
    // windowSize in SDL's window units, drawableSize in pixels (they differ on high-density screens).
    SdlEventTranslator(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);

    // Appends what the event means to the game, if anything. Mouse events SDL makes up from
    // touches are dropped, so one tap never arrives twice.
    void Translate(const SDL_Event& event, std::vector<InputEvent>& out) const;

private:
    InputEvent Mouse(InputEvent::Kind kind, int x, int y) const;
    InputEvent Finger(InputEvent::Kind kind, const SDL_TouchFingerEvent& f) const;

    float scaleX_;
    float scaleY_;
    float drawableWidth_;
    float drawableHeight_;
};

}  // namespace engine
