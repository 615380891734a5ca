// The bot's one finger: a touch-down, its moves and its lift, sent where real touches come from.
#pragma once

#include <functional>

#include <glm/vec2.hpp>

#include "engine/platform/input_event.h"

class BotFinger {
public:
    // Kept apart from real fingers and from the mouse.
    static constexpr int64_t kFingerId = 9001;

    // Receives each event for the next frame's touch readings. Unset: the event is scripted on
    // the headless platform; on any other platform the bot cannot touch (logged once).
    using Sink = std::function<void(const engine::InputEvent&)>;
    Sink sink;

    // A touch-down at a screen position (pixels from the top-left corner); lifted by Lift().
    void Down(glm::vec2 position);
    // Slides the finger that is down to a new position (nothing when none is down).
    void Move(glm::vec2 position);
    // Ends the touch put down earlier, if any.
    void Lift();
    bool IsDown() const { return isDown_; }

private:
    void Send(const engine::InputEvent& event);

    bool isDown_ = false;
    glm::vec2 position_{0.0f};
    bool warned_ = false;
};
