// The pull: the particles' own motion is stopped (velocity and gravity) so the pull alone
// steers them, accelerating to its top speed.
#include "game/ui/currency_flow_particle.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/time/time.h"
#include "game/economy/currency_manager.h"
#include "game/framework/wait/wait.h"
#include "game/ui/ui_currency.h"

// Bursts coin particles, lets them fly free for a delay, then steers them to a point and pays as
// they arrive. Collect and Show set the paying mode and share Burst, which plays the system and
// schedules the moment canMove turns true. From then on LateUpdate moves the particles and calls
// Pay, which either stores money or lets a counter show a share. CleanUp gives the system its
// gravity back and settles any share left over.
void CurrencyFlowParticle::Collect(const glm::vec3& targetPos, int amount, int) {
    perParticleAmount = 1.0f;
    shownBy = nullptr;
    shows_ = false;
    Burst(targetPos, amount);
}

void CurrencyFlowParticle::Show(const glm::vec3& targetPos, double value, int particles, UiCurrency& counter) {
    shownBy = &counter;
    shows_ = true;
    shareLeft_ = value;
    perParticleAmount = 1.0f;
    Burst(targetPos, std::max(1, particles));
}

void CurrencyFlowParticle::Burst(const glm::vec3& targetPos, int count) {
    engine::ParticleSystem* system = particle.Get();
    if (!system || count <= 0) {
        if (!system) engine::Log::Error("\"" + gameObject().Name() + "\" has no particle system to fly");
        Deactivate();
        return;
    }
    engine::ParticleSettings settings = system->Settings();
    settings.bursts = {{0.0f, count}};
    // Makes room for the whole burst: a limit of 20 becomes 50 for a count of 50, while a larger
    // limit is kept.
    settings.maxParticles = std::max(settings.maxParticles, count);
    system->SetSettings(settings);
    attractorPosition = targetPos;
    currentCollectedAmount = 0.0f;
    canMove = false;
    system->Play();
    const engine::Ref<CurrencyFlowParticle> self = this;
    Pello::WaitSystem::Wait::JustWait(delay)->OnComplete([self] {
        CurrencyFlowParticle* flight = self.Get();
        engine::ParticleSystem* burst = flight ? flight->particle.Get() : nullptr;
        if (!burst) return;
        engine::ParticleSettings parked = burst->Settings();
        // Kept for CleanUp, because the zero gravity is written into the system's own settings and
        // would last into the next use.
        flight->savedGravity_ = parked.gravity;
        flight->gravitySaved_ = true;
        parked.gravity = glm::vec3(0.0f);
        burst->SetSettings(parked);
        for (engine::Particle& p : burst->MutableParticles()) p.velocity = glm::vec3(0.0f);
        flight->currentSpeed = 0.0f;
        flight->canMove = true;
    });
}

void CurrencyFlowParticle::LateUpdate() {
    engine::ParticleSystem* system = particle.Get();
    if (!canMove || !system) return;
    if (!system->IsAlive()) {
        Deactivate();
        return;
    }
    const float dt = engine::Time::DeltaTime();
    // With the defaults the pull gains 20 units per second each second, so it reaches its top
    // speed of 40 after 2 s.
    currentSpeed = std::min(speed, currentSpeed + speedModifySpeed * dt);
    int alive = 0;
    for (engine::Particle& p : system->MutableParticles()) {
        if (p.age >= p.lifetime) continue;
        ++alive;
        const glm::vec3 to = attractorPosition - p.position;
        const float distance = glm::length(to);
        const float step = currentSpeed * dt;
        // Snapping when the step covers the distance prevents overshoot, and it also keeps a
        // particle already on the point from dividing by a zero distance.
        p.position = distance <= step ? attractorPosition : p.position + to / distance * step;
        if (glm::length(attractorPosition - p.position) <= kArriveDistance) {
            // Ageing the particle to its end takes it out of later frames, so it pays once; Pay
            // relies on this too when it counts those still flying.
            p.age = p.lifetime;
            currentCollectedAmount += perParticleAmount;
        }
        while (currentCollectedAmount >= 1.0f) {
            currentCollectedAmount -= 1.0f;
            Pay(1.0);
        }
    }
    if (alive == 0) Deactivate();
}

void CurrencyFlowParticle::Pay(double units) {
    if (!shows_) {
        CurrencyManager::CurrencyAdd(units, currencyType);
        return;
    }
    engine::ParticleSystem* system = particle.Get();
    // Starts at 1 for the particle that has just arrived, as it no longer counts as living. With
    // 10 to share among 4, the first arrival gets 10 / 4 = 2.5, the next 7.5 / 3 = 2.5, and the
    // last one takes the remainder.
    int outstanding = 1;
    if (system) {
        for (const engine::Particle& p : system->Particles()) outstanding += p.age < p.lifetime;
    }
    // Each arrival counts an even share of what is left, so the last one counts the rest.
    const double share = shareLeft_ / static_cast<double>(outstanding);
    shareLeft_ -= share;
    if (UiCurrency* counter = shownBy.Get()) counter->OnFlowCoinShown(share);
}

void CurrencyFlowParticle::CleanUp() {
    PoolableObject::CleanUp();
    canMove = false;
    engine::ParticleSystem* system = particle.Get();
    // Gravity is put back only if the pull had begun; before that savedGravity_ holds nothing from
    // this burst.
    if (system && gravitySaved_) {
        engine::ParticleSettings settings = system->Settings();
        settings.gravity = savedGravity_;
        system->SetSettings(settings);
    }
    gravitySaved_ = false;
    if (system) system->StopAndClear();
    // Particles that died on the way still let the counter show what they carried.
    if (shownBy && shareLeft_ > 0.0) shownBy->OnFlowCoinShown(shareLeft_);
    shareLeft_ = 0.0;
    shownBy = nullptr;
    shows_ = false;
}
