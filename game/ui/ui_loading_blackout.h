// The cover over the whole interface while a level loads: opaque from creation until the first
// game start, faded on the real clock so pauses and speed-ups do not touch it.
#pragma once

#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

class UiLoadingBlackout : public engine::Behaviour {
public:
    float fadeTime = 0.5f;
    // How long the cover stays opaque before a fade-out.
    float duration = 1.0f;
    engine::Ref<engine::RectTransform> titleImage;
    engine::Ref<engine::Text> versionLabel;
    engine::Ref<engine::GameObject> devModeMarker;

    // Opaque from the start.
    void Awake() override;
    void Start() override;

    void FadeIn(std::function<void()> onComplete, bool isInstant);
    void FadeOut(std::function<void()> onComplete, bool isInstant);
    void CheckVersion();

    engine::CanvasGroup& Group();

private:
    void ScaleTitle(float to, float delay);

    engine::Ref<engine::CanvasGroup> group_;
    engine::Tween fadeIn_;
    engine::Tween fadeOut_;
    engine::Tween titleTween_;
};
