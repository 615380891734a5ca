// The machine's run as a routine on game time, and the cloth's texture scroll.
#include "game/site/carpet_controller.h"

#include "engine/tween/tweens.h"
#include "game/site/carpet_head.h"
#include "game/site/carpet_rope_animation.h"

// Plays one run of the machine as stages timed by fixed waits, then moves the carpet and scrolls
// its cloth together. The waits do not follow the head's or rope's own animations, so a change to
// their length needs the matching constant changed too. Stages whose scene reference is missing
// are skipped while the timing stays the same.
void CarpetController::Start() { OwnClothMaterial(); }

void CarpetController::OwnClothMaterial() {
    engine::MeshRenderer* renderer = bezRenderer.Get();
    // A set bezMaterial marks the work as done, which lets OffsetTo call this for each tween
    // value.
    if (!renderer || bezMaterial) return;
    renderer->OwnMaterial();
    bezMaterial = renderer->SharedMaterial();
}

void CarpetController::Animate() { StartRoutine(AnimateRoutine()); }

engine::Routine CarpetController::AnimateRoutine() {
    if (CarpetHead* head = CarpetHead_.Get()) head->Animate();
    co_await engine::WaitSeconds(kHeadSeconds);
    if (CarpetRopeAnimation* rope = RopeAnimation.Get()) rope->Animate();
    co_await engine::WaitSeconds(kRopeSeconds);
    // Started without waiting for its end: the wait below covers only the downward push, so the
    // carpet moves while the stick and pusher return.
    StartRoutine(PusherRoutine());
    co_await engine::WaitSeconds(kPushSeconds);
    AnimateCarpets();
}

engine::Routine CarpetController::PusherRoutine() {
    if (stickParent) engine::Tweens::LocalRotate(stickParent, glm::vec3(kStickDownAngle, 0.0f, 0.0f), kPushSeconds);
    if (!pusher) co_return;
    co_await engine::Tweens::LocalMoveY(pusher, kPusherDownY, kPushSeconds);
    // Checked again because the object may have been destroyed during the awaited move.
    if (pusher) engine::Tweens::LocalMoveY(pusher, kPusherUpY, kPushSeconds);
    if (stickParent) engine::Tweens::LocalRotate(stickParent, glm::vec3(0.0f), kPushSeconds);
}

void CarpetController::AnimateCarpets() {
    // Relative, so each run carries the carpet one unit further from where it stands.
    if (carpetParent) engine::Tweens::LocalMoveZ(carpetParent, -1.0f, kCarpetSeconds).SetRelative();
    const engine::Ref<CarpetController> self(this);
    engine::Tweens::Float(self, 0.0f, kOffsetPeak, kCarpetSeconds, [self](float offset) {
        if (CarpetController* carpet = self.Get()) carpet->OffsetTo(offset);
    });
}

void CarpetController::OffsetTo(float offset) {
    OwnClothMaterial();
    if (!bezMaterial) return;
    glm::vec2 at = bezMaterial->MainTextureOffset();
    at.y -= startBezOffset + offset;
    bezMaterial->SetMainTextureOffset(at);
}
