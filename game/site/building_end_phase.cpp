// The "Tap Tap!" end phase: the level is counted as done, then each touch blows up a platform.
#include "engine/time/routine.h"
#include "game/economy/pello_upgrade_manager.h"
#include "game/feedback/confetti_particle.h"
#include "game/feedback/sound_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_manager.h"
#include "game/flow/save_data.h"
#include "game/flow/time_manager.h"
#include "game/flow/tutorial_hooks.h"
#include "game/framework/analytics/pello_analytics.h"
#include "game/framework/wait/wait.h"
#include "game/site/brick_manager.h"
#include "game/site/building_manager.h"
#include "game/site/gravity_manager.h"
#include "game/site/platform_manager.h"

engine::Routine BuildingManager::StartTapTapRoutine() {
    if (TimeManager* time = TimeManager::Instance()) time->PauseTapSpeed();
    if (BrickManager* bricks = BrickManager::Instance()) bricks->CloseBrickAreaVisual();
    co_await engine::WaitSeconds(1.0f);
    didLevelEndRoutineStart = true;
    isModelCompleted = true;
    SetUpgradePanelStatus.Invoke(false, false);
    TutorialHooks::WriteText("Tap Tap!");
    TutorialHooks::OpenText(false);
    SaveData::SetCurrentLevel(SaveData::CurrentLevel() + 1);
    LevelManager::LevelCounted(SaveData::CurrentLevel());
    Pello::Analytics::PelloAnalytics::LevelCompleteEvent(SaveData::CurrentLevel());
    SaveData::SetCurrentModelRatio(0.0f);
    PelloUpgradeManager::ResetUpgrades();
    SoundManager::PlaySound(Sounds::Finale);
    // The level-end camera and the crew's reset listen here.
    OnEndPhaseStart.Invoke();
}

void BuildingManager::Update() {
    if (didLevelEndRoutineStart) RunEndPhaseFrame();
}

void BuildingManager::RunEndPhaseFrame() {
    if (GameManager::CurrentState() != GameStates::Gameplay) return;
    // Without a platform manager no platform stands, so the level is complete.
    PlatformManager* platforms = PlatformManager::Instance();
    if (platforms && touchInput.ScreenTouchDown()) {
        platforms->DestroyLastPlatform();
        FloatDebris();
    }
    if (!platforms || platforms->IsLevelCompleted()) {
        didLevelEndRoutineStart = false;
        StartRoutine(LevelEndRoutine());
    }
}

// The blown platform's pieces hang in low gravity a moment, then gravity comes back over a
// second; each blow starts the float again.
void BuildingManager::FloatDebris() {
    GravityManager* gravity = GravityManager::HasInstance() ? GravityManager::Instance() : nullptr;
    if (!gravity) return;
    gravity->ChangeGravity(gravity->defaultGravity * kFloatGravity, true, 0.0f);
    const int blow = ++debrisFloats_;
    const engine::Ref<GravityManager> ref(gravity);
    const engine::Ref<BuildingManager> self(this);
    Pello::WaitSystem::Wait::JustWait(kFloatSeconds)->OnComplete([ref, self, blow] {
        const BuildingManager* building = self.Get();
        if (GravityManager* g = ref.Get(); g && building && building->debrisFloats_ == blow) g->ResetGravity(false, kFallBackSeconds);
    });
}

engine::Routine BuildingManager::LevelEndRoutine() {
    if (GravityManager::HasInstance()) GravityManager::Instance()->ResetGravity(true, 0.0f);
    if (ConfettiParticle* confetti = ConfettiParticle::Instance()) confetti->PlayParticle();
    SoundManager::PlaySound(Sounds::Confetti);
    SoundManager::PlaySound(Sounds::Win);
    GameManager::LevelCompleted();
    co_await engine::NextFrame();
}
