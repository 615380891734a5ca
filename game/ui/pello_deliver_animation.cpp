// The bend is two blended moves out and two back, so the flight ends on the straight line.
#include "game/ui/pello_deliver_animation.h"

#include "engine/core/random.h"
#include "engine/tween/tweens.h"

// Moves an object to a target with several moves that add up. DeliverAnimation starts the Deliver
// routine, which fixes path, bend, spin and time at the start and then runs the bend out and back
// in two halves over one straight move.
void PelloDeliverAnimation::DeliverAnimation(engine::Ref<engine::Transform> target, std::function<void()> onComplete,
                                             std::function<void()> onStart) {
    StartRoutine(Deliver(std::move(target), std::move(onComplete), std::move(onStart)));
}

engine::Routine PelloDeliverAnimation::Deliver(engine::Ref<engine::Transform> target, std::function<void()> onComplete,
                                               std::function<void()> onStart) {
    if (onStart) onStart();
    transform().SetLocalScale(glm::vec3(1.0f));
    // Taken once, so a target that moves later is not followed; without a target the object bows
    // out and returns to its start.
    const glm::vec3 path = target ? target->Position() - transform().Position() : glm::vec3(0.0f);
    const glm::vec3 upAxis(0.0f, 1.0f, 0.0f);
    const glm::vec3 up = upAxis * engine::Random::Range(verticalScatterRange.x, verticalScatterRange.y);
    const float length = glm::length(path);
    // Zero length is caught before the division. A vertical path also gives zero here, so it gets
    // no sideways bend.
    const glm::vec3 across = length > 0.0f ? glm::cross(path / length, upAxis) : glm::vec3(0.0f);
    const glm::vec3 side = across * engine::Random::Range(-1.0f, 1.0f) * horizontalScatterRange;
    const glm::vec3 spin(engine::Random::Value() * 720.0f, engine::Random::Value() * 720.0f,
                         engine::Random::Value() * 720.0f);
    const float t = engine::Random::Range(animTimeRange.x, animTimeRange.y);
    const engine::Ref<engine::Transform> self = &transform();
    engine::Tweens::RotateBy(self, spin, t).SetEase(engine::Ease::OutSine);
    engine::Tweens::BlendableMoveBy(self, path, t).SetEase(engine::Ease::Linear);
    engine::Tweens::BlendableMoveBy(self, up, t / 2.0f).SetEase(engine::Ease::OutSine);
    // Awaiting this one is enough for both outward moves, as they share the length t / 2; the
    // straight move keeps running.
    co_await engine::Tweens::BlendableMoveBy(self, side, t / 2.0f).SetEase(engine::Ease::OutSine);
    // Counted from halfway: for t = 1 it starts at 0.5 + 0.3 = 0.8 s and ends at 1 s, with the
    // flight.
    engine::Tweens::Scale(self, 0.0f, 0.2f * t).SetDelay(0.3f * t).SetEase(engine::Ease::InQuad);
    engine::Tweens::BlendableMoveBy(self, -up, t / 2.0f).SetEase(engine::Ease::InSine);
    co_await engine::Tweens::BlendableMoveBy(self, -side, t / 2.0f).SetEase(engine::Ease::InSine);
    if (onComplete) onComplete();
}
