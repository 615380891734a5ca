// A rig's animator: named triggers, bools and floats driving a state graph on the game clock.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/anim_pose.h"
#include "engine/anim/animator_graph.h"
#include "engine/core/behaviour.h"

namespace engine {

// Parameters set at any point of a frame take effect in that frame's LateUpdate, where the
// clock advances and transitions are taken. Unknown names and wrong kinds are logged as errors
// naming the object and the parameter, and change nothing.
class Animator : public Behaviour {
public:
    // Starts the graph's default state with every parameter at its default.
    void SetGraph(std::shared_ptr<const AnimatorGraph> graph);
    const AnimatorGraph* Graph() const { return graph_.get(); }

    // A trigger stays set until a transition uses it up or ResetTrigger clears it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetTrigger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    // A parameter's index for the setters by index, which skip the look-up by name; -1 (logged as
    // the named calls log) when the graph has no parameter of that name and kind. An index holds
    // for the graph it came from; an index out of range changes nothing.
    int ParameterId(std::string_view name, AnimParameterKind kind) const { return ParameterIndex(name, kind); }
    void SetTriggerAt(int id);
    void SetBoolAt(int id, bool value);
    void SetFloatAt(int id, float value);

    // Multiplies every state's speed; 0 holds the pose.
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    // Real time instead of scaled game time (the game's freezes then leave it running).
    bool UnscaledTime() const { return unscaledTime_; }
    void SetUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }

    // Empty without a graph.
    std::string_view CurrentStateName() const;
    bool IsInState(std::string_view name) const { return CurrentStateName() == name; }
    // Cycles played in the current state (0 on entry, 1 after one full cycle), in either direction.
    float NormalizedTime() const { return played_; }
    bool IsInTransition() const;
    AnimPose Pose() const;
    // 0..1; 0 for an unknown layer (logged).
    float LayerWeight(std::string_view layer) const;

    // Advances by deltaSeconds and takes at most one transition; LateUpdate calls it with the
    // frame's time.
    void Advance(float deltaSeconds);

    void LateUpdate() override;

private:
    int ParameterIndex(std::string_view name, AnimParameterKind kind) const;
    bool Holds(const AnimCondition& condition, int parameter) const;
    bool Ready(int transition) const;
    void TakeTransitions();
    void Enter(int state, float crossfade);
    float StateRate(int state) const;
    void AdvanceLayers(float deltaSeconds);

    std::shared_ptr<const AnimatorGraph> graph_;
    std::vector<float> values_;
    std::vector<float> layerWeights_;
    int current_ = -1;
    int previous_ = -1;
    float played_ = 0.0f;
    float phase_ = 0.0f;
    float previousPhase_ = 0.0f;
    float fadeTime_ = 0.0f;
    float fadeLength_ = 0.0f;
    float speed_ = 1.0f;
    bool unscaledTime_ = false;
};

}  // namespace engine
