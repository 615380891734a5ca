// The states, parameters, transitions and bool-driven layers of one kind of rig, built in code.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/anim_layer.h"
#include "engine/anim/anim_parameter.h"
#include "engine/anim/anim_state.h"
#include "engine/anim/anim_transition.h"

namespace engine {

class AnimatorGraph {
public:
    // Each adder throws std::invalid_argument naming the duplicate or unknown name it was given.
    AnimatorGraph& AddTrigger(std::string name);
    AnimatorGraph& AddBool(std::string name, bool defaultValue = false);
    AnimatorGraph& AddFloat(std::string name, float defaultValue = 0.0f);
    // The first state added is the default until SetDefaultState.
    AnimatorGraph& AddState(AnimState state);
    AnimatorGraph& SetDefaultState(std::string_view name);
    // States and parameters named by the transition must exist already. Transitions are tried
    // in the order added: those from the current state first, then the any-state ones.
    AnimatorGraph& AddTransition(AnimTransition transition);
    AnimatorGraph& AddLayer(AnimLayer layer);

    const std::vector<AnimParameter>& Parameters() const { return parameters_; }
    const std::vector<AnimState>& States() const { return states_; }
    const std::vector<AnimTransition>& Transitions() const { return transitions_; }
    const std::vector<AnimLayer>& Layers() const { return layers_; }
    int DefaultState() const { return defaultState_; }

    std::optional<int> FindParameter(std::string_view name) const;
    std::optional<int> FindState(std::string_view name) const;
    std::optional<int> FindLayer(std::string_view name) const;

    // Indices resolved when the pieces were added, so animators never look names up per frame.
    struct Links {
        int from = -1;  // -1: any state
        int to = 0;
        std::vector<int> conditionParameters;
    };
    const Links& TransitionLinks(int transition) const { return links_[transition]; }
    // -1 when the state has no speed parameter.
    int SpeedParameter(int state) const { return speedParameters_[state]; }
    int LayerParameter(int layer) const { return layerParameters_[layer]; }

private:
    void RequireNewParameter(const std::string& name) const;
    void RequireParameter(const std::string& name, const char* what) const;

    std::vector<AnimParameter> parameters_;
    std::vector<AnimState> states_;
    std::vector<AnimTransition> transitions_;
    std::vector<AnimLayer> layers_;
    std::vector<Links> links_;
    std::vector<int> speedParameters_;
    std::vector<int> layerParameters_;
    int defaultState_ = -1;
};

}  // namespace engine
