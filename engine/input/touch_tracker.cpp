// Per-frame touch bookkeeping: phases, movement, held-over events and the single-touch mode.
#include "engine/input/touch_tracker.h"

#include <algorithm>

namespace engine {
namespace {

// Turns a frame's events into touch phases and movement. BeginFrame ages the touches of the last
// frame, replays the held-over events ahead of the new ones, then works out the deltas. Apply and
// ApplyDown answer Deferred to an event that would hide a phase from readers, and Process queues
// it for the next frame. touches_ and previous_ share their indexes, so an insert or erase in one
// must be matched in the other.
bool Ending(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
}

}  // namespace

void TouchTracker::BeginFrame(const std::vector<InputEvent>& events, int screenHeight) {
    StartFrame();
    // Moved out first, because Process fills deferred_ again while it walks this list.
    std::vector<FingerEvent> pending = std::move(deferred_);
    deferred_.clear();
    for (const InputEvent& event : events) {
        if (auto converted = Convert(event, screenHeight)) pending.push_back(*converted);
    }
    Process(pending);
    FinishFrame();
}

// waiting_ can stay as it is, since Process empties it before use.
void TouchTracker::Clear() {
    touches_.clear();
    previous_.clear();
    deferred_.clear();
}

std::optional<TouchTracker::FingerEvent> TouchTracker::Convert(const InputEvent& event, int screenHeight) {
    // On a screen 1080 high, an event at y 100 lands at 980 from the bottom.
    const glm::vec2 position{event.x, static_cast<float>(screenHeight) - event.y};
    using Kind = InputEvent::Kind;
    switch (event.kind) {
        case Kind::FingerDown: return FingerEvent{Action::Down, event.fingerId, position};
        case Kind::FingerMove: return FingerEvent{Action::Move, event.fingerId, position};
        case Kind::FingerUp: return FingerEvent{Action::Up, event.fingerId, position};
        case Kind::FingerCancel: return FingerEvent{Action::Cancel, event.fingerId, position};
        case Kind::MouseDown: return FingerEvent{Action::Down, kMouseFingerId, position};
        case Kind::MouseMove: return FingerEvent{Action::Move, kMouseFingerId, position};
        case Kind::MouseUp: return FingerEvent{Action::Up, kMouseFingerId, position};
        case Kind::Quit:
        case Kind::Screenshot: return std::nullopt;
    }
    return std::nullopt;
}

void TouchTracker::StartFrame() {
    // Touches that ended last frame have been readable for a whole frame and go now. Walking down
    // from the end keeps the indexes still to visit valid after an erase.
    for (size_t i = touches_.size(); i-- > 0;) {
        if (Ending(touches_[i])) {
            touches_.erase(touches_.begin() + static_cast<std::ptrdiff_t>(i));
            previous_.erase(previous_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    for (size_t i = 0; i < touches_.size(); ++i) {
        touches_[i].phase = TouchPhase::Stationary;
        touches_[i].deltaPosition = glm::vec2{0.0f};
        previous_[i] = touches_[i].position;
    }
}

void TouchTracker::Process(const std::vector<FingerEvent>& events) {
    // Once one event of a finger waits, the rest of that finger's events wait behind it.
    waiting_.clear();
    for (const FingerEvent& event : events) {
        // Down, up and down of one finger in frame 5 spread over three frames: Began in 5, Ended
        // in 6, Began again in 7.
        bool wait = Waiting(event.fingerId);
        if (!wait && Apply(event) == Outcome::Deferred) {
            waiting_.push_back(event.fingerId);
            wait = true;
        }
        if (wait) deferred_.push_back(event);
    }
}

TouchTracker::Outcome TouchTracker::Apply(const FingerEvent& event) {
    if (event.action == Action::Down) return ApplyDown(event);
    Touch* touch = Find(event.fingerId);
    // A finger refused at its touch-down has no entry here, so its later moves and lift are
    // dropped too.
    if (touch == nullptr || Ending(*touch)) return Outcome::Done;
    if (event.action == Action::Move) {
        touch->position = event.position;
        return Outcome::Done;
    }
    // A lift in the frame the touch began would hide that touch-down from readers.
    if (touch->phase == TouchPhase::Began) return Outcome::Deferred;
    touch->position = event.position;
    touch->phase = event.action == Action::Up ? TouchPhase::Ended : TouchPhase::Cancelled;
    return Outcome::Done;
}

TouchTracker::Outcome TouchTracker::ApplyDown(const FingerEvent& event) {
    // A finger that lifted this frame goes down again next frame, so both are seen.
    if (Touch* touch = Find(event.fingerId)) return Ending(*touch) ? Outcome::Deferred : Outcome::Done;
    if (!multiTouch_ && !touches_.empty()) {
        // A touch whose lift is already queued no longer holds the single slot: this finger
        // went down after it, so it takes the slot once that touch is gone.
        const bool held = std::any_of(touches_.begin(), touches_.end(),
                                      [this](const Touch& t) { return !Ending(t) && !Waiting(t.fingerId); });
        return held ? Outcome::Done : Outcome::Deferred;
    }
    touches_.push_back(Touch{event.fingerId, event.position, glm::vec2{0.0f}, TouchPhase::Began});
    previous_.push_back(event.position);
    return Outcome::Done;
}

void TouchTracker::FinishFrame() {
    for (size_t i = 0; i < touches_.size(); ++i) {
        Touch& touch = touches_[i];
        // A new touch keeps its zero delta even if it moved later in the same frame; the next
        // StartFrame measures from the moved position.
        if (touch.phase == TouchPhase::Began) continue;
        touch.deltaPosition = touch.position - previous_[i];
        // Ended and Cancelled touches get their last delta as well but keep their phase.
        if (touch.phase == TouchPhase::Stationary && touch.deltaPosition != glm::vec2{0.0f}) {
            touch.phase = TouchPhase::Moved;
        }
    }
}

Touch* TouchTracker::Find(int64_t fingerId) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [fingerId](const Touch& t) { return t.fingerId == fingerId; });
    // Points into touches_, so it is good only until the next insert or erase.
    return it == touches_.end() ? nullptr : &*it;
}

bool TouchTracker::Waiting(int64_t fingerId) const {
    return std::find(waiting_.begin(), waiting_.end(), fingerId) != waiting_.end();
}

}  // namespace engine
