// Weights, poses, the marker targets and the goals of each IK pass.
#include "game/minions/character_ik_controller.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/tween/tweens.h"

namespace {

// Where each marker sits when CreateTargets makes it, in the order of the fields it fills.
struct Marker {
    const char* name;
    // Local to the parent that MakeMarker is given, not a world position.
    glm::vec3 at;
};
// In each pair index 0 is left and 1 is right, which CreateTargets relies on when it adds the side
// to a limb index.
constexpr Marker kFeet[] = {{"FootLeft", {-0.1f, 0.0f, 0.0f}}, {"FootRight", {0.1f, 0.0f, 0.0f}}};
constexpr Marker kKnees[] = {{"KneeLeft", {-0.1f, 0.35f, 0.06f}}, {"KneeRight", {0.1f, 0.35f, 0.06f}}};
constexpr Marker kHands[] = {{"HandLeft", {-0.5f, 0.8f, 0.0f}}, {"HandRight", {0.5f, 0.8f, 0.0f}}};
constexpr Marker kElbows[] = {{"ElbowLeft", {-0.2f, 0.8f, 0.0f}}, {"ElbowRight", {0.2f, 0.8f, 0.0f}}};
constexpr Marker kHead{"Head", {0.0f, 1.1f, 0.35f}};

// Limb index for IKParts bits 2, 4, 8, 16 and for WeightType 2..5.
constexpr int kLimbBits[IkGoals::kLimbs] = {CharacterIKController::HandLeft, CharacterIKController::HandRight,
                                            CharacterIKController::FootLeft, CharacterIKController::FootRight};

engine::Transform* MakeMarker(engine::Transform& parent, const Marker& marker) {
    engine::GameObject* object = engine::GameObject::Create(marker.name, &parent);
    object->transform().SetLocalPosition(marker.at);
    object->transform().SetLocalScale(glm::vec3(0.1f));
    return &object->transform();
}

}  // namespace

// Replaces any general weight set before Awake.
void CharacterIKController::Awake() { weight = startWeight; }

// The one place that ties a weight type to its field, shared by the setters, the tween and
// GetWeight. Limb types follow the order of limbs, so FootLeft gives limbs[2]; General and any
// unlisted value give the general weight.
float* CharacterIKController::WeightField(WeightType type) {
    switch (type) {
        case WeightType::Head: return &headWeight;
        case WeightType::HandLeft: return &limbs[0].weight;
        case WeightType::HandRight: return &limbs[1].weight;
        case WeightType::FootLeft: return &limbs[2].weight;
        case WeightType::FootRight: return &limbs[3].weight;
        default: return &weight;
    }
}

void CharacterIKController::SetWeight(float weightIK, WeightType weightType) { *WeightField(weightType) = weightIK; }

void CharacterIKController::SetWeight(float weightIK, float duration, WeightType weightType) {
    if (weightType == WeightType::Head) {
        headWeight = weightIK;
        return;
    }
    // One tween handle serves all weight types, so starting a blend for a foot also ends one still
    // running for a hand.
    KillWeight();
    float* field = WeightField(weightType);
    const engine::Ref<CharacterIKController> self(this);
    // The tween holds a Ref and looks the field up again for each value, so it writes nothing once
    // the Ref no longer gives a controller.
    weightTween_ = engine::Tweens::Float(self, *field, weightIK, duration, [self, weightType](float value) {
        if (CharacterIKController* ik = self.Get()) *ik->WeightField(weightType) = value;
    });
}

void CharacterIKController::KillWeight() {
    if (weightTween_.IsActive()) weightTween_.Kill();
    weightTween_ = {};
}

float CharacterIKController::GetWeight(WeightType weightType) const {
    // The cast only lets the lookup be reused; the field is read and never written, so the method
    // stays const in effect.
    return *const_cast<CharacterIKController*>(this)->WeightField(weightType);
}

engine::Transform* CharacterIKController::TargetOf(IKTransformType type) const {
    switch (type) {
        case IKTransformType::Head: return HeadTarget.Get();
        case IKTransformType::HandLeft: return limbs[0].target.Get();
        case IKTransformType::HandRight: return limbs[1].target.Get();
        case IKTransformType::FootLeft: return limbs[2].target.Get();
        case IKTransformType::FootRight: return limbs[3].target.Get();
        // Elbows and knees are the hints of the same limbs whose targets are the hands and feet,
        // so they share an index: ElbowRight is limbs[1].hint, beside HandRight at
        // limbs[1].target.
        case IKTransformType::ElbowLeft: return limbs[0].hint.Get();
        case IKTransformType::ElbowRight: return limbs[1].hint.Get();
        case IKTransformType::KneeLeft: return limbs[2].hint.Get();
        case IKTransformType::KneeRight: return limbs[3].hint.Get();
    }
    return nullptr;
}

float CharacterIKController::SetPose(const IkPosition& ikPos, float duration) {
    // Tweens of the previous pose go first, even for an instant pose, or they would keep moving
    // the same targets away from the new one.
    for (engine::Tween& tween : poseTweens_) {
        if (tween.IsActive()) tween.Kill();
    }
    poseTweens_.clear();
    // A duration of 0 or 0.01 writes the pose directly, while 0.2 makes tweens.
    const bool instant = std::abs(duration) <= kInstantPose;
    for (const IkTransformData& record : ikPos.data) {
        engine::Transform* target = TargetOf(record.Type);
        // A pose may name targets this character has not been given; those records are skipped and
        // the rest still apply.
        if (!target) continue;
        const engine::Ref<engine::Transform> ref(target);
        // Rotation is changed only when the record asks for it; position is applied for every
        // record that has a target.
        if (record.UseRotation) {
            if (instant) {
                target->SetLocalRotation(record.Rotation);
            } else {
                poseTweens_.push_back(engine::Tweens::LocalRotate(ref, record.Rotation, duration));
            }
        }
        if (instant) {
            target->SetLocalPosition(record.Position);
        } else {
            poseTweens_.push_back(engine::Tweens::MoveLocal(ref, record.Position, duration));
        }
    }
    return duration;
}

void CharacterIKController::CreateTargets() {
    // A second set would overwrite the target fields and leave the first markers in the scene with
    // nothing pointing at them.
    if (targetParent) {
        engine::Log::Error("You Create already please delete!!");
        return;
    }
    engine::GameObject* parent = engine::GameObject::Create("IKTargetParent", transform().Parent());
    targetParent = parent;
    engine::Transform& p = parent->transform();
    for (int side = 0; side < 2; ++side) {
        // Hands fill limbs 0 and 1 and feet fill 2 and 3, so side 1 sets limbs[3] from the right
        // foot and knee and limbs[1] from the right hand and elbow.
        limbs[2 + side].target = MakeMarker(p, kFeet[side]);
        limbs[2 + side].hint = MakeMarker(p, kKnees[side]);
        limbs[side].target = MakeMarker(p, kHands[side]);
        limbs[side].hint = MakeMarker(p, kElbows[side]);
    }
    HeadTarget = MakeMarker(p, kHead);
}

bool CharacterIKController::CheckRotation(IKTransformType itemType) const {
    switch (itemType) {
        case IKTransformType::HandLeft: return limbs[0].useRotation;
        case IKTransformType::HandRight: return limbs[1].useRotation;
        case IKTransformType::FootLeft: return limbs[2].useRotation;
        case IKTransformType::FootRight: return limbs[3].useRotation;
        // The head, elbows and knees have no rotation flag, and OnAnimatorIK takes only a position
        // from them.
        default: return false;
    }
}

IkGoals CharacterIKController::OnAnimatorIK() const {
    // A part that is switched off or has no target keeps the values IkGoals starts with.
    IkGoals goals;
    if (useHead() && HeadTarget) {
        goals.lookAtWeight = useHeadWeight ? headWeight : weight;
        goals.lookAt = HeadTarget->Position();
    }
    for (int i = 0; i < IkGoals::kLimbs; ++i) {
        const Limb& limb = limbs[i];
        // Parts is a bit set: 10 is HandLeft (2) plus FootLeft (8), so only limbs 0 and 2 pass.
        if ((Parts & kLimbBits[i]) == 0 || !limb.target) continue;
        IkGoals::Limb& goal = goals.limbs[static_cast<size_t>(i)];
        // With useWeight off, a limb weight of 1 is ignored and a general weight of 0.5 drives the
        // limb. Rotation, when used, takes the same value.
        const float w = limb.useWeight ? limb.weight : weight;
        goal.positionWeight = w;
        goal.position = limb.target->Position();
        if (limb.useRotation) {
            goal.rotationWeight = w;
            goal.rotation = limb.target->Rotation();
        }
    }
    // Hints have their own loop because they do not depend on the reach target: a limb without one
    // can still get a hint.
    for (int i = 0; i < IkGoals::kLimbs; ++i) {
        const Limb& limb = limbs[i];
        if ((Parts & kLimbBits[i]) == 0 || !limb.useHint || !limb.hint) continue;
        IkGoals::Limb& goal = goals.limbs[static_cast<size_t>(i)];
        // The fallback is the general weight, not the limb's own, even when useWeight is on.
        goal.hintWeight = limb.useHintWeight ? limb.hintWeight : weight;
        goal.hint = limb.hint->Position();
    }
    return goals;
}
