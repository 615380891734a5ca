// Hint text pops: OutBack in, InBack out, unaffected by the frozen or sped-up game.
#include "game/tutorial/ui_common_text.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "game/flow/game_manager.h"
#include "game/flow/tutorial_hooks.h"

// Shows and hides the hint text on request from TutorialHooks, so callers need no reference to it.
// Writing the text is separate from opening it, and the two may come in either order. Opening and
// closing each keep a tween, and starting one stops the other, so a quick change of direction
// continues from the current scale.
void UICommonText::Awake() {
    SceneSingleton<UICommonText>::Awake();
    TutorialHooks::WriteText.Subscribe(this, [this](std::string text) { WriteText(text); });
    TutorialHooks::OpenText.Subscribe(this, [this](bool isInstant) { OpenText(isInstant); });
    TutorialHooks::CloseText.Subscribe(this, [this](bool isInstant) { CloseText(isInstant); });
    GameManager::OnGameStateChange.Subscribe(this, [this](GameStates state) { OnGameStateChange(state); });
    if (visual) {
        visual->SetLocalScale(glm::vec3(0.0f));
        // Hiding the object does not end the subscriptions, which last until OnDestroy, so the
        // hooks can still open the text while it is inactive.
        visual->gameObject().SetActive(false);
    }
}

void UICommonText::OnDestroy() {
    TutorialHooks::WriteText.Unsubscribe(this);
    TutorialHooks::OpenText.Unsubscribe(this);
    TutorialHooks::CloseText.Unsubscribe(this);
    GameManager::OnGameStateChange.Unsubscribe(this);
}

// The text belongs to play: the other screens hide it (the in-game panel clears it as it appears).
void UICommonText::OnGameStateChange(GameStates state) {
    if (state != GameStates::Gameplay) CloseText(false);
}

void UICommonText::WriteText(const std::string& text) {
    if (commonText) commonText->text = text;
}

void UICommonText::OpenText(bool isInstant) {
    if (!visual) return;
    const bool shown = visual->gameObject().ActiveInHierarchy();
    // Does nothing if the text is already open or on its way. A text that is closing passes, and
    // is turned back.
    if ((shown && !IsClosing()) || IsOpening()) return;
    // Left running, the close would shrink the text again and switch it off at its end.
    if (IsClosing()) closingTween.Kill();
    closingTween = {};
    visual->gameObject().SetActive(true);
    if (isInstant) {
        visual->SetLocalScale(glm::vec3(1.0f));
        return;
    }
    openingTween = engine::Tweens::Scale(visual, 1.0f, kPopTime).SetEase(engine::Ease::OutBack).SetUnscaled();
}

void UICommonText::CloseText(bool isInstant) {
    // A repeated close is ignored, so it does not restart the shrink.
    if (!visual || !visual->gameObject().ActiveInHierarchy() || IsClosing()) return;
    if (IsOpening()) openingTween.Kill();
    openingTween = {};
    if (isInstant) {
        visual->SetLocalScale(glm::vec3(0.0f));
        visual->gameObject().SetActive(false);
        return;
    }
    // The callback runs later, so it holds its own reference and tests it before use.
    engine::Ref<engine::Transform> target = visual;
    closingTween = engine::Tweens::Scale(visual, 0.0f, kPopTime)
                       .SetEase(engine::Ease::InBack)
                       .SetUnscaled()
                       .OnComplete([target] {
                           if (target) target->gameObject().SetActive(false);
                       });
}
