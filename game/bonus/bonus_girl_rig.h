// The finished girl: a jointed figure in the proportions of her voxel form, with her own idle and
// dance, posed each frame from her animator.
#pragma once

#include <memory>

#include "engine/anim/animator.h"
#include "engine/anim/animator_graph.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/bonus/bonus_model_data.h"

class BonusGirlRig : public engine::Behaviour {
public:
    static constexpr const char* kIdle = "Idle";
    static constexpr const char* kDance = "Dance";
    // Her voxel form is drawn this much larger than the proportions the rig is built in.
    static constexpr float kScale = 1.35f;

    // Idle until the "Dance" trigger, then dancing for ever.
    static std::shared_ptr<const engine::AnimatorGraph> Graph();
    // The figure under parent, standing on the model's foot; its animator.
    static engine::Animator* Build(const BonusModelData& model, engine::Transform& parent);

    void LateUpdate() override;

private:
    void Pose(bool dancing, float phase);

    engine::Ref<engine::Animator> animator_;
    engine::Ref<engine::Transform> hips_, head_, armLeft_, armRight_;
};
