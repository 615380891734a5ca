// The service's life: making the manager, creating and killing waits, and the per-step passes.
#include "game/framework/wait/pello_wait.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace Pello::WaitSystem {

PelloWait* PelloWait::Instance() { return instance_.Get(); }

PelloWait& PelloWait::EnsureManager() {
    if (PelloWait* manager = Instance()) return *manager;
    engine::GameObject* object = engine::GameObject::Create("Pello Wait");
    PelloWait* manager = object->AddComponent<PelloWait>();
    // Awake waits while a scene or template is being built; the service is needed now.
    if (Instance() != manager) manager->Setup();
    return *manager;
}

void PelloWait::Awake() {
    if (Instance() != this) Setup();
}

void PelloWait::Setup() {
    instance_ = this;
    if (passDepth_ > 0) keptForPass_.insert(keptForPass_.end(), ActiveWaits.begin(), ActiveWaits.end());
    ActiveWaits.clear();
    DeletedWaits.clear();
    DeletedFixedWaits.clear();
    SingularIDS.clear();
    PoolOfWaits.clear();
    engine::World::Current().Scenes().DontDestroyOnLoad(gameObject());
}

std::shared_ptr<Wait> PelloWait::CreateWait(float duration, WaitUpdateAction onUpdateAction) {
    EnsureManager();
    auto wait = std::make_shared<Wait>(duration, std::move(onUpdateAction));
    ActiveWaits.push_back(wait);
    return wait;
}

std::shared_ptr<PelloWait::Sequence> PelloWait::WaitSequence() {
    EnsureManager();
    auto sequence = std::make_shared<Sequence>();
    ActiveWaits.push_back(sequence);
    return sequence;
}

void PelloWait::Cancel(Wait& wait) {
    wait.IsActive = false;
    wait.IsCanceled = true;
}

void PelloWait::Kill(std::shared_ptr<Wait> wait) {
    if (!wait) return;
    // A killed part leaves its sequence, or the sequence would wait for it for ever.
    if (wait->IsSequencePart) DetachFromSequences(wait);
    Cancel(*wait);
}

void PelloWait::Kill(const std::shared_ptr<Sequence>& sequence) {
    if (!sequence) return;
    for (const auto& part : sequence->CurrentGroup()) Cancel(*part);
    Cancel(*sequence);
}

void PelloWait::KillAll() {
    if (!Instance()) return;
    for (const auto& wait : ActiveWaits) Cancel(*wait);
}

void PelloWait::UseTimeScale(bool use) { IsUseTimeScale = use; }

void PelloWait::DetachFromSequences(const std::shared_ptr<Wait>& part) {
    for (const auto& wait : ActiveWaits) {
        if (!wait->IsSequence) continue;
        if (auto* sequence = dynamic_cast<Sequence*>(wait.get())) {
            std::erase(sequence->sequencedWaits, part);
        }
    }
}

void PelloWait::MarkDeleted(Wait& wait) {
    std::shared_ptr<Wait> record = wait.shared_from_this();
    if (wait.IsFixedUpdate) DeletedFixedWaits.push_back(record);
    DeletedWaits.push_back(std::move(record));
}

void PelloWait::Update() {
    if (Instance() == this) RunPass(false);
}

void PelloWait::FixedUpdate() {
    if (Instance() == this) RunPass(true);
}

void PelloWait::RunPass(bool fixed) {
    activeWaitCount = static_cast<int>(ActiveWaits.size());
    pooledWaitCount = static_cast<int>(PoolOfWaits.size());
    if (PoolOfWaits.size() == PoolWarningSize) engine::Log::Error("Pooled Wait 512'yi aştı!!!!!!");
    ++passDepth_;
    // Size read afresh each step: waits made by callbacks run in this same walk. Records leave
    // the list only in Retire, so a plain pointer stays valid for the step.
    for (size_t i = 0; i < ActiveWaits.size(); ++i) {
        Wait* wait = ActiveWaits[i].get();
        if (wait->IsFixedUpdate != fixed) continue;
        if (wait->IsCanceled) MarkDeleted(*wait);
        if (wait->IsSequence) {
            if (auto* sequence = dynamic_cast<Sequence*>(wait)) RunSequence(*sequence);
        } else if (!wait->IsSequencePart) {
            Tick(*wait, nullptr);
        }
    }
    Retire(fixed);
    if (--passDepth_ == 0) keptForPass_.clear();
}

void PelloWait::Retire(bool fixed) {
    auto& deleted = fixed ? DeletedFixedWaits : DeletedWaits;
    if (deleted.empty()) return;
    std::vector<std::shared_ptr<Wait>> retiring;
    retiring.swap(deleted);
    // One sweep of the live list instead of one search per retired wait.
    for (const auto& wait : retiring) wait->retiring_ = true;
    std::erase_if(ActiveWaits, [](const std::shared_ptr<Wait>& w) { return w->retiring_; });
    for (const auto& wait : retiring) {
        wait->retiring_ = false;
        wait->Reset();
    }
    if (fixed) PoolOfWaits.insert(PoolOfWaits.end(), retiring.begin(), retiring.end());
}

}  // namespace Pello::WaitSystem
