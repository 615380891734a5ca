// Bends a character's head, hands and feet toward target objects in its animator's IK pass, with
// weights that blend in and out, and poses that move the targets at once or by tweens.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "game/minions/ik_goals.h"
#include "game/minions/ik_position.h"

class CharacterIKController : public engine::Behaviour {
public:
    enum IKParts : int { None = 0, Head = 1, HandLeft = 2, HandRight = 4, FootLeft = 8, FootRight = 16 };
    enum class WeightType { General = 0, Head = 1, HandLeft = 2, HandRight = 3, FootLeft = 4, FootRight = 5 };
    static constexpr float kInstantPose = 0.01f;

    int Parts = None;
    float startWeight = 0.0f;

    engine::Ref<engine::Transform> HeadTarget;
    bool useHeadWeight = false;
    float headWeight = 0.0f;
    // Left hand, right hand, left foot, right foot: reach target, rotation, own weight, hint.
    struct Limb {
        engine::Ref<engine::Transform> target;
        bool useRotation = false;
        bool useWeight = false;
        float weight = 0.0f;
        engine::Ref<engine::Transform> hint;
        bool useHint = false;
        bool useHintWeight = false;
        float hintWeight = 0.0f;
    };
    Limb limbs[IkGoals::kLimbs];

    // Run-time state.
    float weight = 0.0f;
    engine::Ref<engine::GameObject> targetParent;

    bool useHead() const { return (Parts & Head) != 0; }
    bool useHandLeft() const { return (Parts & HandLeft) != 0; }
    bool useHandRight() const { return (Parts & HandRight) != 0; }
    bool useFootLeft() const { return (Parts & FootLeft) != 0; }
    bool useFootRight() const { return (Parts & FootRight) != 0; }

    void SetWeight(float weightIK, WeightType weightType = WeightType::General);
    // The head's weight is set at once; the others tween there over duration.
    void SetWeight(float weightIK, float duration, WeightType weightType);
    void KillWeight();
    float GetWeight(WeightType weightType = WeightType::General) const;
    // Moves the targets to the pose; instant when |duration| <= kInstantPose. Returns duration.
    float SetPose(const IkPosition& ikPos, float duration);
    // Nine marker targets under "IKTargetParent" beside the controller, each in its field.
    void CreateTargets();
    bool CheckRotation(IKTransformType itemType) const;

    // The animator's IK pass: the goals for this frame from the targets and weights.
    IkGoals OnAnimatorIK() const;

    void Awake() override;

private:
    // The target a pose record moves, or null.
    engine::Transform* TargetOf(IKTransformType type) const;
    float* WeightField(WeightType type);

    engine::Tween weightTween_;
    std::vector<engine::Tween> poseTweens_;
};
