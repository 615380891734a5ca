// Turns each frame's platform events into touch readings that hold until the next frame.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/touch.h"
#include "engine/platform/input_event.h"

namespace engine {

// Every touch-down and every lift is seen in exactly one frame: a finger that goes down and up
// within one frame reads Began in that frame and Ended in the next, its later events waiting with
// it. A touch reads the last position its frame's events gave it. Touches keep the order in
// which they went down, so index 0 is the oldest.
// The mouse's primary button is one more finger (kMouseFingerId).
// With multi-touch off only one touch is tracked: a finger that goes down while another is held
// is ignored for its whole contact, even after the other lifts.
class TouchTracker {
public:
    // Positions arrive top-left origin; screenHeight flips them to y up.
    void BeginFrame(const std::vector<InputEvent>& events, int screenHeight);
    const std::vector<Touch>& Touches() const { return touches_; }

    bool MultiTouchEnabled() const { return multiTouch_; }
    // Touches already held stay until they lift.
    void SetMultiTouchEnabled(bool on) { multiTouch_ = on; }
    void Clear();

private:
    enum class Action { Down, Move, Up, Cancel };
    struct FingerEvent {
        Action action;
        int64_t fingerId;
        glm::vec2 position;
    };
    enum class Outcome { Done, Deferred };

    static std::optional<FingerEvent> Convert(const InputEvent& event, int screenHeight);
    void StartFrame();
    void Process(const std::vector<FingerEvent>& events);
    Outcome Apply(const FingerEvent& event);
    Outcome ApplyDown(const FingerEvent& event);
    void FinishFrame();
    Touch* Find(int64_t fingerId);
    bool Waiting(int64_t fingerId) const;

    std::vector<Touch> touches_;
    // Positions at the start of the frame, parallel to touches_.
    std::vector<glm::vec2> previous_;
    // Events held over to the next frame, already mapped and flipped.
    std::vector<FingerEvent> deferred_;
    // Fingers whose remaining events of this frame go to deferred_.
    std::vector<int64_t> waiting_;
    bool multiTouch_ = true;
};

}  // namespace engine
