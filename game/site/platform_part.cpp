// Platform piece moves: layout, fly-in, throw and shrink, and its pool return hook.
#include "game/site/platform_part.h"

#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"

void PlatformPart::Set(const PlatformPartData& data) {
    // A pooled piece may come from an earlier platform, so its state is cleared before it is laid
    // out.
    standing_ = flying_ = false;
    DisableCollider();
    SetRendererOn(false);
    transform().SetPosition(data.Position);
    transform().SetEulerAngles(data.Rotation);
    transform().SetLocalScale(data.Scale);
}

void PlatformPart::NormalActivate() {
    SetRendererOn(true);
    // The laid-out scale is read before it is set to zero, since the tween needs it as its target.
    const glm::vec3 scale = transform().LocalScale();
    transform().SetLocalScale(glm::vec3(0.0f));
    const glm::vec3 end = transform().Position();
    const glm::vec3 away = end + 3.0f * glm::vec3(0.0f, 1.0f, 0.0f);
    // The direction runs from the origin through a point 3 above the piece, and the piece starts 2
    // units along it. A piece at (4, 0, 0) gives (4, 3, 0), or (0.8, 0.6, 0) at unit length, and
    // so starts from (5.6, 1.2, 0).
    transform().SetPosition(end + kFlyInDistance * glm::normalize(away));
    engine::Ref<engine::Transform> self(&transform());
    engine::Tweens::Scale(self, scale, kScaleInTime);
    engine::Ref<PlatformPart> part(this);
    standing_ = false;
    flying_ = true;
    engine::Tweens::Move(self, end, kFlyInTime).OnComplete([part] {
        if (PlatformPart* p = part.Get()) {
            p->EnableCollider();
            // Unless thrown meanwhile.
            p->standing_ = p->flying_;
            // Cleared only after the line above has read it; in the other order the piece would
            // never count as standing and its deck would never merge.
            p->flying_ = false;
        }
    });
}

void PlatformPart::FastActivate() {
    SetRendererOn(true);
    EnableCollider();
    // Shown at once; one still flying in stands when it lands.
    standing_ = !flying_;
}

void PlatformPart::ThrowPiece() {
    // With flying_ cleared, a fly-in that finishes after the throw does not mark the piece as
    // standing.
    standing_ = flying_ = false;
    EnableCollider();
    engine::Rigidbody* body = rb.Get();
    if (!body) return;
    body->SetEnabled(true);
    // A kinematic body is not driven by its velocity, so this comes before the kick.
    body->SetKinematic(false);
    body->WakeUp();
    glm::vec3 outward = transform().Position();
    outward.y = 0.0f;
    // A piece on the vertical axis has no outward direction, and normalizing a zero vector would
    // give NaN. It gets the upward kick alone.
    outward = glm::length(outward) > 1e-4f ? glm::normalize(outward) : glm::vec3(0.0f);
    const glm::vec3 kick = outward * engine::Random::Range(1.0f, 3.0f) +
                           glm::vec3(0.0f, engine::Random::Range(1.0f, 3.0f), 0.0f);
    body->SetVelocity(kick);
    body->SetAngularVelocity(glm::vec3(engine::Random::Range(-3.0f, 3.0f), engine::Random::Range(-3.0f, 3.0f),
                                       engine::Random::Range(-3.0f, 3.0f)));
}

void PlatformPart::DestroyPiece() {
    // A second call while the piece is shrinking does nothing, so it goes back to the pool only
    // once.
    if (isDisabled) return;
    isDisabled = true;
    engine::Ref<PlatformPart> part(this);
    engine::Tweens::Scale(engine::Ref<engine::Transform>(&transform()), glm::vec3(0.0f), kShrinkTime)
        .SetEase(engine::Ease::InBack)
        .OnComplete([part] {
            // The piece may have been returned by other means during the shrink, so it is checked
            // again before being given back.
            if (PlatformPart* p = part.Get(); p && p->IsActive()) p->Deactivate();
        });
}

void PlatformPart::EnableCollider() {
    if (hasCollider && collider) collider->SetEnabled(true);
}

void PlatformPart::DisableCollider() {
    if (hasCollider && collider) collider->SetEnabled(false);
}

void PlatformPart::CleanUp() {
    if (engine::Rigidbody* body = rb.Get()) {
        body->SetKinematic(true);
        body->SetEnabled(false);
    }
    DisableCollider();
    standing_ = flying_ = false;
    // Left set, this would make DestroyPiece return at once the next time the piece is used.
    isDisabled = false;
    transform().SetLocalScale(glm::vec3(1.0f));
    // A tween still running would go on moving or scaling the piece for its next user.
    if (engine::TweenManager::Exists()) engine::TweenManager::Current().KillTarget(&transform());
}

void PlatformPart::SetRendererOn(bool on) {
    if (engine::MeshRenderer* renderer = meshRenderer.Get()) renderer->SetEnabled(on);
}
