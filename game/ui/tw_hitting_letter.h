// The typewriter's type bar: each strike comes from one of 39 directions and swings back.
#pragma once

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/time/routine.h"
#include "game/flow/scene_singleton.h"

class TwHittingLetter : public SceneSingleton<TwHittingLetter> {
public:
    static constexpr float kStrikeTime = 0.1f;

    engine::Ref<engine::Transform> directionPivot;
    engine::Ref<engine::Transform> hitPivot;
    // The bar's rest angle about x, in degrees.
    float startRotation = -60.0f;
    int strikes = 0;

    // One strike; the routine ends after 0.1 s of game time, the swing back goes on by itself.
    engine::Routine HitAnimation();
};
