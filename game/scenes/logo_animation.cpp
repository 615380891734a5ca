// The mark's entrance, on the real clock with the id the logo scene kills.
#include "game/scenes/logo_animation.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "game/scenes/pello_logo_scene.h"

namespace {

// Plays the mark's entrance as one tween sequence, scheduled in full by Start. The places the
// cubes were given by the scene's builder are read as their resting places. The length of the
// sequence is what IsPlaying reports.
constexpr float kDropHeight = 700.0f;

}  // namespace

void LogoAnimation::Start() {
    sequence_ = engine::Tweens::Sequence();
    for (size_t i = 0; i < cubes.size(); ++i) {
        engine::RectTransform* cube = cubes[i].Get();
        if (!cube) continue;
        const glm::vec2 rest = cube->anchoredPosition;
        // Lifted at once, as a later cube would otherwise show at rest until its drop begins.
        cube->anchoredPosition = rest + glm::vec2(0.0f, kDropHeight);
        engine::Ref<engine::RectTransform> target = cube;
        const float start = static_cast<float>(i) * cubeStagger;
        sequence_.Insert(start, engine::Tweens::Float(target, rest.y + kDropHeight, rest.y, cubeDrop, [target](float y) {
                                   if (target) target->anchoredPosition.y = y;
                               }).SetEase(engine::Ease::OutBounce));
    }
    // When the last cube lands: 2 * 0.22 + 0.38 = 0.82 seconds.
    const float titleStart = static_cast<float>(cubes.size() - 1) * cubeStagger + cubeDrop;
    if (title) {
        title->transform().SetLocalScale(glm::vec3(0.0f));
        sequence_.Insert(titleStart, engine::Tweens::Scale(&title->transform(), 1.0f, titlePop).SetEase(engine::Ease::OutBack));
    }
    // An empty tween at 0.82 + 0.35 + 0.45 = 1.62 seconds stretches the sequence, so it still
    // counts as playing during the hold.
    sequence_.Insert(titleStart + titlePop + hold, engine::Tweens::Float(nullptr, 0.0f, 0.0f, 0.0f, [](float) {}));
    sequence_.SetUnscaled().SetId(PelloLogoScene::kTweenId);
}
