// Setting a minion's IK targets from its state each frame, and the pass on its rig.
#include "game/minions/minion_ik.h"

#include <cmath>
#include <numbers>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "game/minions/minion_controller.h"
#include "game/minions/minion_templates.h"
#include "game/minions/minion_visual.h"
#include "game/site/climb_ladder.h"
#include "game/site/voxel_piece.h"

namespace {

using States = MinionController::States;
constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
// Minion-local heights at level 0's size, scaled with the minion.
constexpr float kHandHeight = 0.92f;
constexpr float kHandSwing = 0.1f;
constexpr float kStepSwing = 0.16f;
constexpr float kFootInset = 0.13f;
// Feet stand on the near side of a rung.
constexpr float kFootBack = 0.12f;

}  // namespace

MinionIK::Grip MinionIK::GripFor(const MinionController& minion) {
    const States state = minion.CurrentState();
    if (state == States::ClimbUp || state == States::ClimbDown) return Grip::Ladder;
    if (!minion.Pieces().empty()) return Grip::Stack;
    return Grip::None;
}

void MinionIK::Start() {
    minion_ = gameObject().GetComponent<MinionController>();
    animator_ = gameObject().GetComponent<engine::Animator>();
    if (!ik) ik = gameObject().GetComponent<CharacterIKController>();
    if (!ik) ik = gameObject().AddComponent<CharacterIKController>();
    CharacterIKController& c = *ik;
    c.Parts = CharacterIKController::Head | CharacterIKController::HandLeft | CharacterIKController::HandRight |
              CharacterIKController::FootLeft | CharacterIKController::FootRight;
    c.CreateTargets();
    // The targets ride with the minion rather than with the crew's object.
    if (engine::GameObject* targets = c.targetParent.Get()) targets->transform().SetParent(&transform(), false);
    c.useHeadWeight = true;
    for (int i = 0; i < IkGoals::kLimbs; ++i) {
        c.limbs[i].useHint = true;
        c.limbs[i].useHintWeight = true;
        c.limbs[i].hintWeight = 0.5f;
    }
    // Feet follow only the ladder: they keep their own weight, the hands the general one.
    c.limbs[2].useWeight = c.limbs[3].useWeight = true;
    engine::Transform* rig = transform().Find(MinionTemplates::kVisual);
    visual_ = rig ? rig->gameObject().GetComponent<MinionVisual>() : nullptr;
    if (MinionVisual* v = visual_.Get()) {
        const char* names[] = {"ArmL", "ArmR", "LegL", "LegR"};
        for (int i = 0; i < IkGoals::kLimbs; ++i) solver.limbs[i] = v->Joint(names[i]);
        solver.head = v->Joint("Head");
        const engine::Ref<MinionIK> self(this);
        v->afterPose = [self] {
            if (MinionIK* me = self.Get()) me->Solve();
        };
    }
}

void MinionIK::SetGrip(Grip grip) {
    if (grip == grip_ || !ik) return;
    grip_ = grip;
    CharacterIKController& c = *ik;
    const float weight = grip == Grip::None ? 0.0f : 1.0f;
    // The weight only shapes a drawn pose: with no picture drawn at all it is set, not blended.
    if (engine::Camera::PicturesDrawn()) {
        c.SetWeight(weight, kBlendSeconds, CharacterIKController::WeightType::General);
    } else {
        c.KillWeight();
        c.SetWeight(weight, CharacterIKController::WeightType::General);
    }
    const float feet = grip == Grip::Ladder ? 1.0f : 0.0f;
    c.limbs[2].weight = c.limbs[3].weight = feet;
}

void MinionIK::Update() {
    const MinionController* minion = minion_.Get();
    if (!minion || !ik) return;
    SetGrip(GripFor(*minion));
    // The targets serve only the pass on a posed rig, which an unseen minion skips.
    const MinionVisual* visual = visual_.Get();
    if (visual && !visual->MayShow()) return;
    if (grip_ == Grip::Ladder) {
        const engine::Animator* animator = animator_.Get();
        PlaceOnLadder(animator ? animator->Pose().phase : 0.0f);
    } else if (grip_ == Grip::Stack) {
        PlaceOnStack();
    }
    LookAtBlock();
}

// Hands take the rails a little above the shoulders, one higher than the other in turn; feet
// stand on the rungs under them, stepping as the minion rises. The targets hang at rest under
// the minion, so one inverse of its frame places them all.
void MinionIK::PlaceOnLadder(float phase) {
    CharacterIKController& c = *ik;
    const glm::mat4 frame = transform().LocalToWorldMatrix();
    const glm::mat4 toLocal = glm::inverse(frame);
    const glm::vec3 at(frame[3]);
    const glm::vec3 plane = ClimbLadder::PlanePoint(at);
    const glm::vec3 inward = ClimbLadder::Inward(at);
    const glm::vec3 across = glm::normalize(glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), inward));
    const float scale = MinionVisual::LevelScale(minion_->level);
    const float swing = std::sin(kTau * phase);
    const auto place = [&toLocal](engine::Transform* target, const glm::vec3& world) {
        if (target) target->SetLocalPosition(glm::vec3(toLocal * glm::vec4(world, 1.0f)));
    };
    for (int side = 0; side < 2; ++side) {
        const float sign = side == 0 ? -1.0f : 1.0f;
        const float lift = side == 0 ? swing : -swing;
        const float handY = at.y + scale * (kHandHeight + kHandSwing * lift);
        place(c.limbs[side].target.Get(),
              {plane.x + across.x * sign * ClimbLadder::kRailHalfWidth, handY,
               plane.z + across.z * sign * ClimbLadder::kRailHalfWidth});
        const float rung = ClimbLadder::RungBelow(at.y + scale * kStepSwing * (1.0f + lift));
        const glm::vec3 foot = plane - inward * kFootBack + across * (sign * kFootInset * scale);
        place(c.limbs[2 + side].target.Get(), {foot.x, rung, foot.z});
    }
}

// Hands at either side of the lowest carried block.
void MinionIK::PlaceOnStack() {
    const MinionController& minion = *minion_;
    const engine::Transform* slot = minion.stacks.empty() ? nullptr : minion.stacks.front().Get();
    if (!slot) return;
    const glm::vec3 centre = slot->Position();
    const glm::vec3 across = slot->Rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
    const float half = 0.24f * MinionVisual::LevelScale(minion.level);
    for (int side = 0; side < 2; ++side) {
        if (engine::Transform* hand = ik->limbs[side].target.Get()) {
            hand->SetPosition(centre + across * (side == 0 ? -half : half));
        }
    }
}

void MinionIK::LookAtBlock() {
    const MinionController& minion = *minion_;
    const States state = minion.CurrentState();
    const VoxelPiece* block = minion.Pieces().empty() ? nullptr : minion.Pieces().front().Get();
    const bool near = block && (state == States::MoveToPlace || state == States::Place) &&
                      glm::distance(block->FinalPos(), transform().Position()) < kLookDistance;
    if (near) {
        if (engine::Transform* head = ik->HeadTarget.Get()) head->SetPosition(block->FinalPos());
    }
    if (near != looking_) {
        looking_ = near;
        ik->SetWeight(near ? 1.0f : 0.0f, CharacterIKController::WeightType::Head);
    }
}

void MinionIK::Solve() {
    if (ik) solver.Apply(ik->OnAnimatorIK());
}
