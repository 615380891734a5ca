// One pooled piece of a scaffold platform: hidden, flown in, thrown when blown up, shrunk away.
#pragma once

#include "engine/core/ref.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/framework/pool/poolable_object.h"
#include "game/site/level_data.h"

class PlatformPart : public PoolableObject {
public:
    static constexpr float kFlyInDistance = 2.0f;
    static constexpr float kScaleInTime = 0.1f;
    static constexpr float kFlyInTime = 0.5f;
    static constexpr float kShrinkTime = 0.5f;

    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::Ref<engine::BoxCollider> collider;
    // Kinematic and switched off while the piece stands, so the physics step passes it by.
    engine::Ref<engine::Rigidbody> rb;
    // Whether this kind of piece ever switches its collider.
    bool hasCollider = true;
    bool isDisabled = false;

    // Hidden, placed as the level lays the piece out.
    void Set(const PlatformPartData& data);
    // Flies in from a little outward and upward, growing to its size.
    void NormalActivate();
    void FastActivate();
    // Falls and tumbles from here on, with a small kick outward and a spin.
    void ThrowPiece();
    // Shrinks to nothing once, then goes back to the pool.
    void DestroyPiece();
    void EnableCollider();
    void DisableCollider();
    // In its place and still: shown, not flying in, not thrown.
    bool Standing() const { return standing_; }
    // Its own mesh, off while its deck draws it merged.
    void SetRendererOn(bool on);

    void CleanUp() override;

private:
    bool standing_ = false;
    bool flying_ = false;
};
