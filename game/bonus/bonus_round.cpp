// The bonus round played from start to close, through the manager, the cannon and the camera.
#include "game/bonus/bonus_round.h"

#include "engine/core/ref.h"
#include "game/bonus/bonus_animation_base.h"
#include "game/bonus/bonus_area_controller.h"
#include "game/bonus/bonus_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/save_data.h"
#include "game/flow/time_manager.h"
#include "game/site/building_manager.h"

namespace {

BonusAreaController* Area() {
    return BonusAreaController::HasInstance() ? BonusAreaController::Instance() : nullptr;
}

// Nothing more can reach the model: every shot is fired, every bullet has landed and filled.
bool Spent(const BonusManager& manager) {
    const BonusAreaController* area = Area();
    return (!area || (!area->canRun && area->BulletsInFlight() == 0)) && manager.FillsRunning() == 0;
}

}  // namespace

void BonusRound::Start() { StartRoutine(Play()); }

engine::Routine BonusRound::Play() {
    // Play starts after the main menu, as a level's does.
    co_await engine::WaitUntil([] { return GameManager::CurrentState() != GameStates::LoadingLevel; });
    BonusManager* manager = BonusManager::Instance();
    if (!manager) co_return;
    // Saved as full, the round was closing when the game stopped: it counts as done.
    if (SaveData::CurrentModelRatio() >= 1.0f) {
        SaveData::SetCurrentModelId(SaveData::CurrentModelId() + 1);
        BonusManager::CloseRound();
        GameManager::BonusRoundStarted();
        GameManager::LevelCompleted();
        co_return;
    }
    manager->Init();
    const engine::Ref<BonusModelController> model = manager->currentBonusModel;
    const engine::Ref<BonusManager> owner(manager);
    if (model) co_await engine::WaitUntil([model] { return !model || model->IsReady(); });
    if (BonusModelController* m = model.Get()) {
        if (auto* animation = m->gameObject().GetComponent<BonusAnimationBase>()) animation->Init();
    }
    if (TimeManager* time = TimeManager::Instance()) time->PauseTapSpeed();
    BuildingManager::SetUpgradePanelStatus.Invoke(false, true);
    GameManager::BonusRoundStarted();
    const int left = model ? model->PieceCount() - model->lastCount : 0;
    if (BonusAreaController* area = Area(); area && left > 0) {
        area->FitAim(model->halfSize);
        area->StartShoot(BonusManager::RoundAmount(left));
    }
    co_await engine::WaitUntil(
        [owner, model] { return !model || !owner || model->Share() >= 1.0f || Spent(*owner); });
    if (!owner) co_return;
    if (BonusAreaController* area = Area()) {
        area->StopShooting();
        area->CannonRestartRotation();
    }
    if (model && model->Share() >= 1.0f) owner->Reveal();
    owner->OnMergeComplete();
}
