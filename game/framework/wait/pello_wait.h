// The timer service: owns every live wait and advances them from the frame and the fixed step.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/framework/wait/wait.h"
#include "game/framework/wait/wait_sequence.h"

namespace Pello::WaitSystem {

class PelloWait : public engine::Behaviour {
public:
    using Sequence = ::Pello::WaitSystem::WaitSequence;

    // The one manager, or null when none exists (it is made by the first wait asked for).
    static PelloWait* Instance();

    static std::shared_ptr<Wait> CreateWait(float duration, WaitUpdateAction onUpdateAction);
    // Not running until Run or Play.
    static std::shared_ptr<Sequence> WaitSequence();
    // By value: the caller's handle may be an element of the sequence list it is removed from.
    static void Kill(std::shared_ptr<Wait> wait);
    // The parts of the running group and the sequence; later groups never run.
    static void Kill(const std::shared_ptr<Sequence>& sequence);
    static void KillAll();
    static void UseTimeScale(bool use);

    static inline std::vector<int> SingularIDS;
    static inline std::vector<std::shared_ptr<Wait>> ActiveWaits;
    static inline std::vector<std::shared_ptr<Wait>> DeletedWaits;
    static inline std::vector<std::shared_ptr<Wait>> DeletedFixedWaits;
    // Retired fixed-step waits; never drawn from, watched only by the size diagnostic.
    static inline std::vector<std::shared_ptr<Wait>> PoolOfWaits;
    static inline bool IsUseTimeScale = true;
    static constexpr float StepTimeDefault = 0.016666668f;
    static constexpr size_t PoolWarningSize = 512;

    // Shown for inspection; refreshed at the start of every pass.
    int activeWaitCount = 0;
    int pooledWaitCount = 0;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    static PelloWait& EnsureManager();
    static void Cancel(Wait& wait);
    static void DetachFromSequences(const std::shared_ptr<Wait>& part);
    static void MarkDeleted(Wait& wait);
    static float TimeStep();

    static void RunSequence(Sequence& sequence);
    static void Tick(Wait& wait, Sequence* sequence);
    static void FireSteps(Wait& wait);
    static void EndCycle(Wait& wait, Sequence* sequence);

    void Setup();
    void RunPass(bool fixed);
    static void Retire(bool fixed);

    static inline engine::Ref<PelloWait> instance_;
    // A manager made again by a callback clears the lists; the walk's records must outlive it.
    static inline int passDepth_ = 0;
    static inline std::vector<std::shared_ptr<Wait>> keptForPass_;
};

}  // namespace Pello::WaitSystem
