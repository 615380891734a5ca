// The logo's timing on the real clock; the next scene is the one after this in the build order.
#include "game/scenes/pello_logo_scene.h"

#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"

namespace {

// Takes the logo from animation to still image to fade, then loads the next scene. The animation
// and the fade share one tween id, so a single kill stops whichever is running. Either the routine
// or a touch ends the scene.
void KillLogoTweens() {
    if (engine::TweenManager::Exists()) engine::TweenManager::Current().Kill(PelloLogoScene::kTweenId);
}

}  // namespace

void PelloLogoScene::Start() {
    sceneIndex = gameObject().GetScene() ? gameObject().GetScene()->BuildIndex() : 0;
    if (finalLogo) finalLogo->SetActive(false);
    logoRoutine = StartRoutine(LogoOpening());
}

engine::Routine PelloLogoScene::LogoOpening() {
    // Waits for the start first, since a sequence not yet built would look like one already
    // finished.
    co_await engine::WaitUntil([this] { return videoPlayer && videoPlayer->IsPlaying(); });
    co_await engine::WaitWhile([this] { return videoPlayer && videoPlayer->IsPlaying(); });
    if (finalLogo) finalLogo->SetActive(true);
    if (videoTexture) videoTexture->SetActive(false);
    co_await engine::WaitRealSeconds(kStillTime);
    if (finalLogoCanvas) {
        engine::Ref<engine::CanvasGroup> group = finalLogoCanvas;
        engine::Tweens::Float(group, group->alpha, 0.0f, kFadeTime, [group](float alpha) {
            if (group) group->alpha = alpha;
        }).SetUnscaled().SetId(kTweenId);
    }
    co_await engine::WaitRealSeconds(kFadeTime);
    LoadNextScene();
    KillLogoTweens();
}

void PelloLogoScene::Update() {
    if (sceneLoadStarted) return;
    for (const engine::Touch& touch : engine::Input::Touches()) {
        if (touch.phase != engine::TouchPhase::Began) continue;
        KillLogoTweens();
        // LoadNextScene does not check the flag itself, so a routine left running would ask for
        // the scene a second time.
        if (logoRoutine.IsRunning()) StopRoutine(logoRoutine);
        LoadNextScene();
        return;
    }
}

void PelloLogoScene::LoadNextScene() {
    sceneLoadStarted = true;
    // The logo at index 0 therefore opens index 1, the loading scene.
    engine::World::Current().Scenes().LoadScene(sceneIndex + 1, engine::LoadSceneMode::Single);
}
