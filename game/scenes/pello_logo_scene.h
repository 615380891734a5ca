// The first scene of the build: the logo plays, the still logo shows and fades, then the next
// scene of the build replaces this one; a touch anywhere skips the rest.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "engine/ui/canvas_group.h"
#include "game/scenes/logo_animation.h"

class PelloLogoScene : public engine::Behaviour {
public:
    static constexpr const char* kTweenId = "PelloLogo";
    static constexpr float kStillTime = 1.5f;  // real seconds
    static constexpr float kFadeTime = 0.12f;

    engine::Ref<LogoAnimation> videoPlayer;
    // What shows the animation, hidden once it has played.
    engine::Ref<engine::GameObject> videoTexture;
    engine::Ref<engine::GameObject> finalLogo;
    engine::Ref<engine::CanvasGroup> finalLogoCanvas;
    int sceneIndex = 0;
    engine::RoutineHandle logoRoutine;
    // Set once the next scene is asked for, by the routine or by a touch, so it is asked once.
    bool sceneLoadStarted = false;

    void Start() override;
    void Update() override;

private:
    engine::Routine LogoOpening();
    void LoadNextScene();
};
