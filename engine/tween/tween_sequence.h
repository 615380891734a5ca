// A handle to a sequence: a timeline of tweens and callbacks that plays as one tween.
#pragma once

#include <functional>

#include "engine/tween/tween.h"

namespace engine {

// Steps are added before the sequence starts; an added tween must not have started, loop
// forever or be speed-based, and its own delay shifts it on the timeline. The tweens in it are
// driven by the sequence alone: kill, pause and await the sequence. Sequences ease Linear.
//
//   TweenSequence s = Tweens::Sequence();
//   s.Append(Tweens::LocalRotate(t, {0, 0, 30}, 0.1f)).Append(Tweens::Scale(t, 1.0f, 1.0f))
//    .Join(Tweens::LocalRotate(t, {0, 0, 0}, 0.1f));
//   s.SetLoops(-1);
class TweenSequence : public Tween {
public:
    TweenSequence() = default;
    explicit TweenSequence(TweenKey key) : Tween(key) {}

    // At the current end of the timeline.
    TweenSequence& Append(Tween tween);
    // At the start of the step added last, so both play together.
    TweenSequence& Join(Tween tween);
    // At this many seconds from the sequence's start.
    TweenSequence& Insert(float atSeconds, Tween tween);
    // Lengthens the timeline by a pause.
    TweenSequence& AppendInterval(float seconds);
    // Called when playback passes this point, on every loop.
    TweenSequence& AppendCallback(std::function<void()> callback);
    TweenSequence& InsertCallback(float atSeconds, std::function<void()> callback);
};

}  // namespace engine
