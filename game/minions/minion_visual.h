// The minion's look: a jointed low-poly worker in a hard hat, posed each frame from its animator.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"

class MinionController;

// Sits on the minion's "Visual" object. Builds the rig under it on Awake (coloured and sized by
// the minion's level), gives the carried-block slots their blocks, and in LateUpdate turns the
// joints to the animator's state, crossfade and carry layer and lays its blob shadow.
class MinionVisual : public engine::Behaviour {
public:
    // Joint angles in degrees (x pitch: negative swings a limb forward) and the body's bob.
    struct Pose {
        float bob = 0.0f;
        float lean = 0.0f;
        float twist = 0.0f;
        glm::vec3 head{0.0f};
        glm::vec3 armLeft{0.0f}, armRight{0.0f};
        float legLeft = 0.0f, legRight = 0.0f;
    };

    // The pose of one state at a phase of its cycle (0..1); unknown states stand idle.
    static Pose StatePose(std::string_view state, float phase);
    // a weighted toward b by t (0..1).
    static Pose Blend(const Pose& a, const Pose& b, float t);
    // Arms up and forward round the carried stack, by the carry layer's weight.
    static Pose WithCarry(const Pose& pose, float weight);
    // The animator's current pose, crossfade and carry layer together.
    static Pose FromAnimator(const engine::Animator& animator);

    // Size of a minion of this level relative to level 0.
    static float LevelScale(int level);
    // Overall colour of a level; levels past the palette go round it again.
    static engine::Color LevelColor(int level);

    // Dresses and sizes the rig for a level; Awake does it with the minion's own level.
    void SetLevel(int level);
    int Level() const { return level_; }

    // Runs right after the rig is posed each frame: the IK pass.
    std::function<void()> afterPose;

    // Whether the main camera may see the rig this frame; an unseen rig is not posed.
    bool MayShow() const;

    void Awake() override;
    void LateUpdate() override;

    // The rig's joints, for tests.
    engine::Transform* Joint(std::string_view name) const;
    void Apply(const Pose& pose);

private:
    void BuildRig();
    // Gives the parts the cut for the level and the distance: near and far, or distant.
    void DressParts();
    // Whether the main camera shows the rig only a few pixels tall.
    bool ShownSmall() const;
    void AddShadow();
    // Lays the blob on what is below the feet, stretched away from the sun; hidden over nothing.
    void PlaceShadow();
    void FillStackSlots();
    void ColourCarriedBlocks();

    engine::Ref<MinionController> minion_;
    engine::Ref<engine::Animator> animator_;
    engine::Ref<engine::Transform> root_, head_, armLeft_, armRight_, legLeft_, legRight_;
    engine::Ref<engine::MeshRenderer> torso_, headMesh_, armLeftMesh_, armRightMesh_, legLeftMesh_, legRightMesh_;
    std::vector<engine::Ref<engine::MeshRenderer>> blocks_;
    // Id of the voxel material each block shows (0: none yet).
    std::vector<uint64_t> blockSources_;
    // The crew casts no shadow into the sun's map (hundreds of moving rigs would redraw it each
    // frame); a soft blob under each stands in for it.
    engine::Ref<engine::MeshRenderer> shadow_;
    int level_ = 0;
    bool distant_ = false;
};
