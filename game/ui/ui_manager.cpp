// Panel switching follows the game state; the incoming panels wait for the slowest outgoing one.
#include "game/ui/ui_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "game/flow/game_manager.h"
#include "game/flow/loading_cover.h"
#include "game/flow/save_data.h"
#include "game/ui/ui_level_updater.h"
#include "game/ui/world_to_canvas.h"

// Keeps the shown panels in step with the game state and gives access to the loading cover and to
// position conversions. Awake gathers the panels and closes them; after that each state change
// runs SwitchUI, which moves panels in and out of activePanels. Loading requests arrive as
// LoadingCover events and pass through static methods that look up the manager in charge at call
// time. The conversions run from world to canvas to screen through the same lookup.
void UIManager::Awake() {
    SceneSingleton<UIManager>::Awake();
    GameManager::OnGameStateChange.Subscribe(this, [this](GameStates state) { OnGameStateChange(state); });
    // Only the manager in charge draws the cover, or a swap would run once per manager.
    if (Present() == this) {
        // Noted at load because the saved level can move on during play: loaded at 4, a label with
        // showLevelInPlay still reads "Level 5" after 5 is saved.
        GameManager::OnGameSceneLoad.Subscribe(this, [] { UiLevelUpdater::levelInPlay = SaveData::CurrentLevel(); });
        LoadingCover::OnShow.Subscribe(this, [](LoadingCover::Done done, bool isInstant) {
            ShowLoading(std::move(done), isInstant);
        });
        LoadingCover::OnHide.Subscribe(this, [](LoadingCover::Done done, bool isInstant) {
            HideLoading(std::move(done), isInstant);
        });
    }
    allPanels.clear();
    for (UiPanelBase* panel : gameObject().GetComponentsInChildren<UiPanelBase>(true)) allPanels.emplace_back(panel);
    CloseAllPanels();
    // A start screen waits for the player: the cover lifts onto it once the site is ready.
    const bool startScreen = std::any_of(allPanels.begin(), allPanels.end(), [](const engine::Ref<UiPanelBase>& p) {
        return p && p->ShowsIn(GameStates::MainMenu);
    });
    if (startScreen && Present() == this) {
        GameManager::OnShowStartScreen.Subscribe(this, [] { HideLoading({}, false); });
    }
}

void UIManager::OnGameStateChange(GameStates state) { SwitchUI(state); }

void UIManager::SwitchUI(GameStates state) {
    float delay = 0.0f;
    // Walks backwards so an erase shifts only entries already visited. A destroyed panel is
    // dropped without adding delay. If two panels leave and report 0.2 and 0.35, the incoming ones
    // wait 0.35; if none leaves, they wait for nothing.
    for (size_t i = activePanels.size(); i-- > 0;) {
        UiPanelBase* panel = activePanels[i].Get();
        if (panel && panel->ShowsIn(state)) continue;
        if (panel) delay = std::max(delay, panel->Disappear(0.0f));
        activePanels.erase(activePanels.begin() + static_cast<std::ptrdiff_t>(i));
    }
    std::vector<engine::Ref<UiPanelBase>> incoming;
    for (const auto& panel : allPanels) {
        if (!panel || !panel->ShowsIn(state)) continue;
        // A panel that stays is already in activePanels and is skipped, so Appear is not run on it
        // again.
        if (std::find(activePanels.begin(), activePanels.end(), panel) != activePanels.end()) continue;
        if (std::find(incoming.begin(), incoming.end(), panel) != incoming.end()) continue;
        incoming.push_back(panel);
    }
    for (const auto& panel : incoming) {
        panel->gameObject().SetActive(true);
        panel->Appear(delay);
    }
    activePanels.insert(activePanels.end(), incoming.begin(), incoming.end());
}

void UIManager::CloseAllPanels() {
    // Leaves activePanels untouched; Awake calls this before SwitchUI has shown anything.
    for (const auto& panel : allPanels) {
        if (panel) panel->gameObject().SetActive(false);
    }
}

UIManager* UIManager::Present() { return HasInstance() ? Instance() : nullptr; }

void UIManager::ShowLoading(std::function<void()> onComplete, bool isInstant) {
    UIManager* self = Present();
    if (self && self->loadingBlackout) {
        self->loadingBlackout->FadeIn(std::move(onComplete), isInstant);
    } else if (onComplete) {
        onComplete();
    }
}

void UIManager::HideLoading(std::function<void()> onComplete, bool isInstant) {
    UIManager* self = Present();
    if (self && self->loadingBlackout) {
        self->loadingBlackout->FadeOut(std::move(onComplete), isInstant);
    } else if (onComplete) {
        onComplete();
    }
}

engine::Canvas* UIManager::Canvas() {
    // The canvas found is kept, and looked up again only while there is none.
    if (!canvas_) canvas_ = gameObject().GetComponentInParent<engine::Canvas>();
    return canvas_.Get();
}

std::optional<glm::vec2> UIManager::WorldToCanvas(const glm::vec3& wPos) {
    UIManager* self = Present();
    engine::Canvas* canvas = self ? self->Canvas() : nullptr;
    if (!canvas) return std::nullopt;
    const auto point = ::WorldToCanvas::Project(wPos, *canvas);
    if (!point) return std::nullopt;
    return point->position;
}

glm::vec2 UIManager::CanvasToScreen(glm::vec2 cPos) {
    UIManager* self = Present();
    engine::Canvas* canvas = self ? self->Canvas() : nullptr;
    if (!canvas) return cPos;
    const glm::vec2 screen = canvas->ScreenSize();
    // Clamps in canvas units before scaling to pixels: on a canvas 1000 wide with a scale factor
    // of 2, x = 1200 becomes 1000 and then 2000, the screen's edge.
    return glm::clamp(cPos, glm::vec2(0.0f), canvas->Size(screen)) * canvas->ScaleFactor(screen);
}

glm::vec3 UIManager::CanvasToWorldPos(glm::vec2 cPos, float posZ) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!Present() || !camera) return {cPos, posZ};
    const glm::vec2 screen = CanvasToScreen(cPos);
    return camera->ScreenToWorldPoint({screen.x, screen.y, posZ});
}

std::optional<glm::vec2> UIManager::WorldToScreen(const glm::vec3& wPos) {
    const auto canvasPoint = WorldToCanvas(wPos);
    // A point that cannot be projected has to stop here, since CanvasToScreen returns a position
    // for whatever it is given.
    if (!canvasPoint) return std::nullopt;
    return CanvasToScreen(*canvasPoint);
}
