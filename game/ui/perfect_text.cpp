// One show at a time: a new one stops the running routine and its tweens and starts the slide
// again from the start point. The glow is the copy scaled about its centre and faded.
#include "game/ui/perfect_text.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/time/time.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "game/flow/game_manager.h"

// Shows a short banner message with a sliding text and a swelling, fading glow. The static calls
// pass to the scene's instance and do nothing without one. Show and ShowIncremental choose the
// words, SetTexts writes them to both labels, and AnimateText restarts ShowRoutine, which hides
// the banner at its end. The increment is kept between shows and goes back when a game scene
// loads.
void PerfectText::Show(const std::string& str) {
    if (HasInstance()) Instance()->_Show(str);
}

void PerfectText::ShowIncremental() {
    if (HasInstance()) Instance()->_ShowIncremental();
}

void PerfectText::ResetIncrement() {
    if (HasInstance()) Instance()->_ResetIncrement();
}

void PerfectText::Awake() {
    SceneSingleton<PerfectText>::Awake();
    GameManager::OnGameSceneLoad.Subscribe(this, [this] { _ResetIncrement(); });
    if (banner) banner->SetActive(false);
}

void PerfectText::OnDestroy() { GameManager::OnGameSceneLoad.Unsubscribe(this); }

void PerfectText::SetIncrementNumber(int value) {
    // The lower limit of 0 keeps the clamp's range valid for an empty pool.
    const int last = std::max(0, IncremantalPoolLength() - 1);
    incrementNumber_ = std::clamp(value, 0, last);
}

void PerfectText::_Show(const std::string& str) {
    // Text made only of blanks counts as none and falls through to the random pool.
    if (str.find_first_not_of(" \t\r\n") != std::string::npos) {
        SetTexts(str);
    } else if (!data.randomPool.empty()) {
        // The size is passed as the upper bound, so the index stays inside the pool only while the
        // integer Range excludes that bound.
        SetTexts(data.randomPool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(data.randomPool.size())))]);
    } else {
        engine::Log::Error("PerfectText: no text and an empty random pool");
        return;
    }
    AnimateText();
}

void PerfectText::_ShowIncremental() {
    if (data.incrementalPool.empty()) {
        engine::Log::Error("PerfectText: the incremental pool is empty");
        return;
    }
    SetTexts(data.incrementalPool[static_cast<size_t>(incrementNumber_)]);
    // Moves on after showing and stops at the last entry: a pool of three gives entries 0, 1, 2,
    // 2.
    SetIncrementNumber(incrementNumber_ + 1);
    AnimateText();
}

void PerfectText::SetTexts(const std::string& str) {
    if (text) text->text = str;
    if (glowText) glowText->text = str;
}

void PerfectText::AnimateText() {
    if (currentRoutine_.IsRunning()) StopRoutine(currentRoutine_);
    // The slide and background tweens run apart from the routine, so stopping it does not stop
    // them; an old slide would fight the new one over the same position.
    if (engine::TweenManager::Exists()) engine::TweenManager::Current().Kill(kMoveId);
    if (banner) banner->SetActive(true);
    currentRoutine_ = StartRoutine(ShowRoutine());
}

engine::Routine PerfectText::ShowRoutine() {
    const auto glow = [this](float alpha, float scale) {
        if (!glowText) return;
        glowText->color.w = alpha;
        glowText->transform().SetLocalScale(glm::vec3(scale));
    };
    if (textGroup) textGroup->anchoredPosition = startPoint;
    glow(0.0f, minGlowScale);
    if (background) {
        background->SetLocalScale({1.0f, 0.0f, 1.0f});
        engine::Tweens::ScaleY(background, 1.0f, backgroundFadeTime).SetEase(engine::Ease::OutExpo).SetId(kMoveId);
    }
    if (textGroup) {
        const engine::Ref<engine::RectTransform> group = textGroup;
        const glm::vec2 from = startPoint, to = endPoint;
        engine::Tweens::Float(group, 0.0f, 1.0f, perfectMoveTime,
                              [group, from, to](float t) {
                                  if (group) group->anchoredPosition = from + (to - from) * t;
                              })
            .SetEase(perfectMoveEase)
            .SetId(kMoveId);
    }
    co_await engine::WaitSeconds(glowWaitTime);
    if (background) {
        // A negative backgroundFadeDelay starts the close before the glow ends: 0.6 - 0.2 waits
        // 0.4 s. The limit keeps the delay from going below zero.
        engine::Tweens::ScaleY(background, 0.0f, backgroundFadeTime)
            .SetEase(engine::Ease::InExpo)
            .SetDelay(std::max(0.0f, glowAnimTime + backgroundFadeDelay))
            .SetId(kMoveId);
    }
    // With a glow time of zero the loop is never entered, so the division below is not reached.
    for (float elapsed = 0.0f; elapsed < glowAnimTime; elapsed += engine::Time::DeltaTime()) {
        const float e = engine::EvaluateEase(glowFadeEase, elapsed / glowAnimTime);
        // The glow is unseen during the wait, jumps to full at e = 0 and then fades as it grows:
        // at e = 0.5, scales 1 and 2 give alpha 0.5 and scale 1.5.
        glow(1.0f - e, minGlowScale + (maxGlowScale - minGlowScale) * e);
        co_await engine::NextFrame();
    }
    // The loop stops short of e = 1, so the end state is set here.
    glow(0.0f, maxGlowScale);
    if (banner) banner->SetActive(false);
}
