// The logo's "video": a short tweened sequence of the game's mark that the logo scene plays and
// watches like a video player, playing from its first frame to its last.
#pragma once

#include <array>

#include "engine/core/ref.h"
#include "engine/tween/tween_sequence.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

class LogoAnimation : public engine::Behaviour {
public:
    // Three cubes drop into a stack, one after another, then the name pops in beneath them.
    std::array<engine::Ref<engine::RectTransform>, 3> cubes;
    engine::Ref<engine::RectTransform> title;
    float cubeDrop = 0.38f;    // real seconds each
    float cubeStagger = 0.22f;
    float titlePop = 0.35f;
    float hold = 0.45f;

    bool IsPlaying() const { return sequence_.IsActive(); }

    void Start() override;

private:
    engine::TweenSequence sequence_;
};
