// Sequence building through the manager, which checks what may be added.
#include "engine/tween/tween_sequence.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

// Current() dereferences its pointer, so Exists() is tested first. A null result turns the builder
// call into a no-op that can still be chained.
SequenceData* Timeline(const TweenKey& key) {
    return TweenManager::Exists() ? TweenManager::Current().EditableSequence(key) : nullptr;
}

}  // namespace

TweenSequence& TweenSequence::Append(Tween tween) {
    if (SequenceData* timeline = Timeline(Key())) {
        TweenManager::Current().Adopt(Key(), tween.Key(), timeline->length);
    }
    return *this;
}

TweenSequence& TweenSequence::Join(Tween tween) {
    if (SequenceData* timeline = Timeline(Key())) {
        // Intervals and callbacks leave lastStart alone, so a Join after them still lines up with
        // the last tween added.
        TweenManager::Current().Adopt(Key(), tween.Key(), timeline->lastStart);
    }
    return *this;
}

TweenSequence& TweenSequence::Insert(float atSeconds, Tween tween) {
    if (Timeline(Key())) TweenManager::Current().Adopt(Key(), tween.Key(), atSeconds);
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    // Adds no step: a length of 1.5 plus 0.5 makes the next Append start at 2. Negative values
    // count as 0.
    if (SequenceData* timeline = Timeline(Key())) timeline->length += std::max(0.0f, seconds);
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> callback) {
    if (SequenceData* timeline = Timeline(Key())) {
        return InsertCallback(static_cast<float>(timeline->length), std::move(callback));
    }
    return *this;
}

TweenSequence& TweenSequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (SequenceData* timeline = Timeline(Key())) {
        SequenceStep step;
        step.start = std::max(0.0f, atSeconds);
        step.callback = std::move(callback);
        // Extends the timeline to a callback beyond its end, including one pushed slightly later
        // by AppendCallback's rounding to float, so playback can reach it.
        timeline->length = std::max(timeline->length, step.start);
        timeline->steps.push_back(std::move(step));
    }
    return *this;
}

}  // namespace engine
