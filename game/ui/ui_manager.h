// The interface's manager: shows the panels of the game state, owns the loading blackout and
// converts between world, canvas and screen positions.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/ui/canvas.h"
#include "game/flow/game_states.h"
#include "game/flow/scene_singleton.h"
#include "game/ui/ui_loading_blackout.h"
#include "game/ui/ui_panel_base.h"

class UIManager : public SceneSingleton<UIManager> {
public:
    engine::Ref<UiLoadingBlackout> loadingBlackout;
    // Shown now, in the order they were shown.
    std::vector<engine::Ref<UiPanelBase>> activePanels;
    // Every panel below the manager, inactive ones included, in tree order.
    std::vector<engine::Ref<UiPanelBase>> allPanels;

    // Listens to the game state, collects the panels below it and closes them all.
    void Awake() override;

    void OnGameStateChange(GameStates state);
    // The first panel of that kind, or null.
    template <class T>
    T* Panel() const {
        for (const auto& panel : allPanels) {
            if (auto* found = dynamic_cast<T*>(panel.Get())) return found;
        }
        return nullptr;
    }
    // Fades out the shown panels that the state does not list, then fades in the ones it does.
    void SwitchUI(GameStates state);
    void CloseAllPanels();

    // Without a manager the cover is not there: ShowLoading calls back at once, HideLoading
    // does the same.
    static void ShowLoading(std::function<void()> onComplete, bool isInstant);
    static void HideLoading(std::function<void()> onComplete, bool isInstant);

    // Canvas positions are canvas units from its lower-left corner; points off screen land on
    // its edge. None when the point is behind the camera or there is no manager or camera.
    static std::optional<glm::vec2> WorldToCanvas(const glm::vec3& wPos);
    static glm::vec2 CanvasToScreen(glm::vec2 cPos);
    // The world point `posZ` in front of the main camera where a canvas position shows; the
    // canvas position itself without a manager or camera.
    static glm::vec3 CanvasToWorldPos(glm::vec2 cPos, float posZ);
    static std::optional<glm::vec2> WorldToScreen(const glm::vec3& wPos);

private:
    static UIManager* Present();
    engine::Canvas* Canvas();

    engine::Ref<engine::Canvas> canvas_;
};
