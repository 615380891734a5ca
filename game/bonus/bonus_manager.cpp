// Choosing the bonus model, filling it and the closing sequence.
#include "game/bonus/bonus_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/bonus/bonus_animation_base.h"
#include "game/bonus/bonus_cam_controller.h"
#include "game/economy/money_manager.h"
#include "game/economy/pello_upgrade_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/save_data.h"

// Carries the bonus model from choice to closing, with the saved ratio and model id as the state
// that outlives the scene. Init creates the model, which reads the saved ratio to reopen its
// pieces. Fill routines then open more over several frames, save the new ratio and pay once at
// their end. OnMergeComplete starts the closing routine, which decides by that ratio whether the
// model was finished, clears it and reports the level complete.
void BonusManager::Awake() { SceneSingleton<BonusManager>::Awake(); }

void BonusManager::Init() {
    BonusModelController* current = currentBonusModel.Get();
    const bool complete = SaveData::CurrentModelRatio() >= 1.0f;
    if (current && !complete) return;
    if (complete) {
        // Must come before the new model's Init, which reads this ratio and would otherwise open
        // the new model in full.
        SaveData::SetCurrentModelRatio(0.0f);
        if (current) current->DestroyModel();
        currentBonusModel = nullptr;
    }
    if (bonusModelFabs.empty()) {
        engine::Log::Error("BonusManager: there is no bonus model to choose");
        return;
    }
    // The closing routine raises the id without a limit and it is wrapped here: with 3 templates,
    // id 3 becomes 0. The empty check above keeps the divisor from being zero.
    const int id = SaveData::CurrentModelId() % static_cast<int>(bonusModelFabs.size());
    SaveData::SetCurrentModelId(id);
    engine::GameObject* model = engine::Instantiate(bonusModelFabs[static_cast<size_t>(id)], &transform());
    BonusModelController* controller = model ? model->GetComponent<BonusModelController>() : nullptr;
    if (!controller) {
        engine::Log::Error("BonusManager: template '" + bonusModelFabs[static_cast<size_t>(id)] +
                           "' makes no bonus model");
        return;
    }
    model->transform().SetLocalPosition(glm::vec3(0.0f));
    model->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    currentBonusModel = controller;
    controller->Init(materialTemplate);
}

void BonusManager::StartFillRoutine(int fillAmount) { StartFillRoutine(fillAmount, transform().Position()); }

void BonusManager::StartFillRoutine(int fillAmount, const glm::vec3& at) {
    // Counted at once, before a landing ball reports back to its cannon, so the work passes from
    // BulletsInFlight to FillsRunning without a gap.
    ++fillsRunning_;
    StartRoutine(FillRoutine(fillAmount, at));
}

engine::Routine BonusManager::FillRoutine(int fillAmount, glm::vec3 at) {
    int opened = 0;
    for (int round = 0; round < fillAmount; ++round) {
        // Looked up again every round, since the model may be gone after a frame's wait.
        BonusModelController* model = currentBonusModel.Get();
        if (!model) break;
        const int before = model->lastCount;
        const float share = model->Add(kVoxelsPerFillRound);
        opened += model->lastCount - before;
        // Saved only when pieces were opened: a model with no pieces yet returns a share of 0,
        // which would wipe the saved one.
        if (model->lastCount != before) SaveData::SetCurrentModelRatio(share);
        if (share >= 1.0f) break;
        co_await engine::NextFrame();
    }
    // Every way out of the loop passes here, so the count comes back down after an early break
    // too.
    --fillsRunning_;
    MoneyManager* money = opened > 0 ? MoneyManager::Instance() : nullptr;
    if (money) {
        const double each = PelloUpgradeManager::GetPropertyValue(PelloUpgradeManager::UpgradeType::Income,
                                                                  PelloUpgradeManager::PropertyType::Power);
        if (!moneyPoint) moneyPoint = &engine::GameObject::Create("MoneyPoint", &transform())->transform();
        moneyPoint->SetPosition(at);
        // One payment for the whole routine, by pieces really opened: 3 rounds on a model with 12
        // left open 5, 5 and 2 and pay for 12, not 15.
        money->GiveMoney(moneyPoint.Get(), each * opened);
    }
}

engine::Routine BonusManager::BlastConfetti() {
    for (const engine::Ref<engine::ParticleSystem>& confetti : confettiParticles) {
        if (engine::ParticleSystem* system = confetti.Get()) system->Play();
        co_await engine::WaitSeconds(kConfettiGap);
    }
}

void BonusManager::OnMergeComplete() {
    // The flag stays set, so repeated calls cannot run the closing twice.
    if (closing_) return;
    closing_ = true;
    StartRoutine(MergeCompleteRoutine());
}

engine::Routine BonusManager::MergeCompleteRoutine() {
    co_await engine::WaitSeconds(kCloseDelay);
    BonusCamController* cam = BonusCamController::HasInstance() ? BonusCamController::Instance() : nullptr;
    if (SaveData::CurrentModelRatio() >= 1.0f) {
        // Not awaited, so the confetti bursts go on while the round closes.
        StartRoutine(BlastConfetti());
        SaveData::SetCurrentModelId(SaveData::CurrentModelId() + 1);
        // Comes after the ratio was tested, as it sets it to 0, and before the wait, so the save
        // is already settled during the delay.
        CloseRound();
        if (cam) cam->OpenUnFinishedBonusCam();
        co_await engine::WaitSeconds(kLevelCompleteDelay);
    } else {
        CloseRound();
        co_await engine::WaitSeconds(kLevelCompleteDelay);
        if (cam) cam->OpenUnFinishedBonusCam();
    }
    GameManager::LevelCompleted();
}

void BonusManager::CloseRound() {
    SaveData::SetCurrentModelRatio(0.0f);
    SaveData::SetBonusRoundDue(false);
}

void BonusManager::Reveal() {
    if (BonusCamController::HasInstance()) BonusCamController::Instance()->OpenBonusCam();
    BonusModelController* model = currentBonusModel.Get();
    if (auto* animation = model ? model->gameObject().GetComponent<BonusAnimationBase>() : nullptr) {
        animation->Animate();
    }
}

int BonusManager::RoundAmount(int piecesLeft) {
    if (piecesLeft <= 0) return 0;
    // Rounds up: 12 pieces at 5 a round need 3 rounds.
    const int rounds = (piecesLeft + kVoxelsPerFillRound - 1) / kVoxelsPerFillRound;
    if (rounds <= kShotsPerRound) return rounds;
    // Up to the next multiple of 150: 1001 pieces need 201 rounds, which become 300. The fill
    // stops at a full share, so the surplus opens nothing.
    return (rounds + kShotsPerRound - 1) / kShotsPerRound * kShotsPerRound;
}
