// The inset as lower and upper edge offsets of a stretched rectangle.
#include "game/ui/i_phone_x_ui_handler.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/flow/settings_manager.h"

void IPhoneXUIHandler::Start() {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (!rect || !SettingsManager::IsIPhoneX) return;
    const glm::vec2 offsetMin{0.0f, bottomOffset};
    const glm::vec2 offsetMax{0.0f, -topOffset};
    rect->sizeDelta = offsetMax - offsetMin;
    rect->anchoredPosition = offsetMin + rect->sizeDelta * rect->pivot;
}
