// The carpet machine's run: the head crosses, the levers rock, the stick pushes, and the carpet
// moves one step out while its cloth's pattern scrolls with it.
#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/routine.h"

class CarpetHead;
class CarpetRopeAnimation;

class CarpetController : public engine::Behaviour {
public:
    static constexpr float kHeadSeconds = 1.0f;
    static constexpr float kRopeSeconds = 0.15f;
    static constexpr float kPushSeconds = 0.35f;
    static constexpr float kCarpetSeconds = 0.32f;
    // From the start of a run to the end of its carpet step.
    static constexpr float kRunSeconds = kHeadSeconds + kRopeSeconds + kPushSeconds + kCarpetSeconds;
    static constexpr float kStickDownAngle = -65.0f;
    static constexpr float kPusherDownY = 1.4f;
    static constexpr float kPusherUpY = 14.2f;
    static constexpr float kOffsetPeak = 0.2f;

    engine::Ref<CarpetHead> CarpetHead_;
    engine::Ref<CarpetRopeAnimation> RopeAnimation;
    engine::Ref<engine::Transform> carpetParent;
    engine::Ref<engine::Transform> pusher;
    engine::Ref<engine::Transform> stickParent;
    engine::Ref<engine::MeshRenderer> bezRenderer;
    // The cloth's own material, so its scrolling leaves other carpets alone.
    std::shared_ptr<engine::Material> bezMaterial;
    float startBezOffset = 0.0f;

    void Start() override;

    void Animate();
    // One step of the cloth's scroll: the texture's y offset goes down by startBezOffset + offset.
    void OffsetTo(float offset);

private:
    // Once, before the first scroll: a run can come before Start.
    void OwnClothMaterial();
    engine::Routine AnimateRoutine();
    engine::Routine PusherRoutine();
    void AnimateCarpets();
};
