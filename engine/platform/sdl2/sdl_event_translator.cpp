// SDL mouse, finger, quit and F12 (screenshot) events to engine input events.
#include "engine/platform/sdl2/sdl_event_translator.h"

namespace engine {

// Turns one SDL event at a time into at most one engine event, in drawable pixels. The mouse
// arrives in window units and is scaled by drawable over window size; fingers arrive as fractions
// of the window and are multiplied by the drawable size. With a 540-wide window and a 1080-wide
// drawable, mouse x 100 becomes 200 and finger x 0.25 becomes 270. A window size of zero or less
// gives scale 1 instead of a division by zero.
SdlEventTranslator::SdlEventTranslator(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight)
    : scaleX_(windowWidth > 0 ? static_cast<float>(drawableWidth) / static_cast<float>(windowWidth) : 1.0f),
      scaleY_(windowHeight > 0 ? static_cast<float>(drawableHeight) / static_cast<float>(windowHeight) : 1.0f),
      drawableWidth_(static_cast<float>(drawableWidth)),
      drawableHeight_(static_cast<float>(drawableHeight)) {}

void SdlEventTranslator::Translate(const SDL_Event& e, std::vector<InputEvent>& out) const {
    using Kind = InputEvent::Kind;
    switch (e.type) {
        case SDL_QUIT: out.push_back(InputEvent{Kind::Quit, 0, 0.0f, 0.0f}); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The finger cases below already report the touch behind a made-up mouse event. Other
            // buttons add nothing to out.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            out.push_back(Mouse(e.type == SDL_MOUSEBUTTONDOWN ? Kind::MouseDown : Kind::MouseUp, e.button.x,
                                e.button.y));
            break;
        case SDL_MOUSEMOTION:
            // The mouse is a finger only while its button is held.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !(e.motion.state & SDL_BUTTON_LMASK)) break;
            out.push_back(Mouse(Kind::MouseMove, e.motion.x, e.motion.y));
            break;
        case SDL_KEYDOWN:
            // Holding the key sends repeated key-downs; without the repeat test each would ask for
            // another screenshot.
            if (e.key.keysym.sym == SDLK_F12 && !e.key.repeat) out.push_back(InputEvent{Kind::Screenshot, 0, 0.0f, 0.0f});
            break;
        case SDL_FINGERDOWN: out.push_back(Finger(Kind::FingerDown, e.tfinger)); break;
        case SDL_FINGERMOTION: out.push_back(Finger(Kind::FingerMove, e.tfinger)); break;
        case SDL_FINGERUP: out.push_back(Finger(Kind::FingerUp, e.tfinger)); break;
        default: break;
    }
}

InputEvent SdlEventTranslator::Mouse(InputEvent::Kind kind, int x, int y) const {
    return InputEvent{kind, 0, static_cast<float>(x) * scaleX_, static_cast<float>(y) * scaleY_};
}

// Unlike Mouse, this needs no scale: SDL gives 0..1 across the window.
InputEvent SdlEventTranslator::Finger(InputEvent::Kind kind, const SDL_TouchFingerEvent& f) const {
    // SDL finger ids can be negative on some systems; the engine wants non-negative ones.
    const int64_t id = f.fingerId < 0 ? -f.fingerId : f.fingerId;
    return InputEvent{kind, id, f.x * drawableWidth_, f.y * drawableHeight_};
}

}  // namespace engine
