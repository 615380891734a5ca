// The pause panel: fades in over play and freezes the game half a second later; closing it
// resumes at once. It offers the settings and, in developer mode, the level's test hooks.
#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/canvas_group.h"
#include "game/flow/scene_singleton.h"
#include "game/framework/wait/wait.h"

class UiPausePanel : public SceneSingleton<UiPausePanel> {
public:
    static constexpr float kOpenTime = 0.22f;
    static constexpr float kCloseTime = 0.18f;
    // Game seconds from opening to the freeze, so the panel is seen arriving.
    static constexpr float kPauseDelay = 0.5f;

    // The settings button's action; the button shows only while someone listens.
    static inline engine::Event<> OnSettingsEntry;

    engine::Ref<engine::CanvasGroup> pausePanelCg;
    // Shortened while the settings entry is hidden; its content hangs from its top.
    engine::Ref<engine::RectTransform> card;
    float cardHeight = 760.0f;
    float cardHeightWithoutSettings = 490.0f;
    // Bound by whoever owns the pause button, so the button's icon follows.
    engine::Ref<engine::Button> resume;
    engine::Ref<engine::GameObject> settingsEntry;
    // Shown only in developer mode.
    engine::Ref<engine::GameObject> developerEntries;

    // Hidden and letting touches through until first opened. The time scale is left alone: a
    // freeze set by a lesson before the panel first shows must stand.
    void Start() override;

    void OpenPanel();
    // Resumes, and cancels a pause still pending from an open less than half a second ago. A
    // game that was frozen when the panel opened (a lesson's prompt) stays frozen.
    void ClosePanel();
    bool IsPausePending() const { return static_cast<bool>(pendingPause_); }

private:
    void Fade(float to, float duration);

    bool opened_ = false;
    bool isOpen_ = false;
    // The time scale stood at 0 when the panel opened: someone else's freeze, restored on close.
    bool frozenBefore_ = false;
    std::shared_ptr<Pello::WaitSystem::Wait> pendingPause_;
    engine::Tween fade_;
};
