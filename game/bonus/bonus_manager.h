// The bonus round's manager: chooses and creates the bonus model, fills it, and closes the round.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/time/routine.h"
#include "game/bonus/bonus_model_controller.h"
#include "game/flow/scene_singleton.h"

class BonusAnimationBase;

class BonusManager : public SceneSingleton<BonusManager> {
public:
    static constexpr int kVoxelsPerFillRound = 5;
    static constexpr float kCloseDelay = 2.0f;
    static constexpr float kLevelCompleteDelay = 1.5f;
    static constexpr float kConfettiGap = 0.32f;
    // Shots a round is split into; the round's amount is rounded up to a multiple of it, so
    // every shot weighs the same.
    static constexpr int kShotsPerRound = 150;

    // Template names of the bonus models, in play order; set by the scene.
    std::vector<std::string> bonusModelFabs;
    engine::Ref<BonusModelController> currentBonusModel;
    std::shared_ptr<engine::Material> materialTemplate;
    std::vector<engine::Ref<engine::ParticleSystem>> confettiParticles;

    // Creates the current model, unless one stands that is not yet complete.
    void Init();
    // Starts the closing routine.
    void OnMergeComplete();
    // Opens kVoxelsPerFillRound voxels a frame for fillAmount frames, paying for them at `at`.
    void StartFillRoutine(int fillAmount);
    void StartFillRoutine(int fillAmount, const glm::vec3& at);
    engine::Routine BlastConfetti();

    // Fill rounds the cannon fires for a model with `pieces` left to open.
    static int RoundAmount(int piecesLeft);
    // Fill routines still running.
    int FillsRunning() const { return fillsRunning_; }
    bool IsClosing() const { return closing_; }

    // The finished look replaces the voxels and the light turns.
    void Reveal();
    // The round is over: the next ordinary level must find its own share, not the model's.
    static void CloseRound();

    void Awake() override;

private:
    engine::Routine FillRoutine(int fillAmount, glm::vec3 at);
    engine::Routine MergeCompleteRoutine();

    // Where a payment shows; moved to each landing bullet.
    engine::Ref<engine::Transform> moneyPoint;
    int fillsRunning_ = 0;
    bool closing_ = false;
};
