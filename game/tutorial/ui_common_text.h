// The one hint text on screen ("Tap To Merge!", "Tap Tap!"), popped in and out by scale on the real clock.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game/flow/game_states.h"
#include "game/flow/scene_singleton.h"

class UICommonText : public SceneSingleton<UICommonText> {
public:
    static constexpr float kPopTime = 0.4f;

    engine::Ref<engine::Text> commonText;
    // Scaled to show and hide the text.
    engine::Ref<engine::Transform> visual;

    void WriteText(const std::string& text);
    // Nothing while shown or opening. A close still running is dropped, so a hint written right
    // after another closed is shown.
    void OpenText(bool isInstant);
    // Nothing while hidden or closing; an opening is dropped.
    void CloseText(bool isInstant);
    bool IsOpening() const { return openingTween.IsActive(); }
    bool IsClosing() const { return closingTween.IsActive(); }

    // Listens to the tutorial hooks and the game state; starts hidden.
    void Awake() override;
    void OnDestroy() override;

private:
    void OnGameStateChange(GameStates state);

    engine::Tween openingTween;
    engine::Tween closingTween;
};
