// Building and checking an animator graph.
#include "engine/anim/animator_graph.h"

#include <stdexcept>

namespace engine {

namespace {

template <class T>
std::optional<int> FindByName(const std::vector<T>& items, std::string_view name) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].name == name) return static_cast<int>(i);
    }
    return std::nullopt;
}

}  // namespace

void AnimatorGraph::RequireNewParameter(const std::string& name) const {
    if (name.empty()) throw std::invalid_argument("AnimatorGraph: a parameter needs a name");
    if (FindParameter(name)) {
        throw std::invalid_argument("AnimatorGraph: parameter \"" + name + "\" added twice");
    }
}

void AnimatorGraph::RequireParameter(const std::string& name, const char* what) const {
    if (!FindParameter(name)) {
        throw std::invalid_argument(std::string("AnimatorGraph: ") + what + " names unknown parameter \"" +
                                    name + "\"");
    }
}

AnimatorGraph& AnimatorGraph::AddTrigger(std::string name) {
    RequireNewParameter(name);
    parameters_.push_back({std::move(name), AnimParameterKind::Trigger, 0.0f});
    return *this;
}

AnimatorGraph& AnimatorGraph::AddBool(std::string name, bool defaultValue) {
    RequireNewParameter(name);
    parameters_.push_back({std::move(name), AnimParameterKind::Bool, defaultValue ? 1.0f : 0.0f});
    return *this;
}

AnimatorGraph& AnimatorGraph::AddFloat(std::string name, float defaultValue) {
    RequireNewParameter(name);
    parameters_.push_back({std::move(name), AnimParameterKind::Float, defaultValue});
    return *this;
}

AnimatorGraph& AnimatorGraph::AddState(AnimState state) {
    if (state.name.empty()) throw std::invalid_argument("AnimatorGraph: a state needs a name");
    if (FindState(state.name)) {
        throw std::invalid_argument("AnimatorGraph: state \"" + state.name + "\" added twice");
    }
    if (!(state.length > 0.0f)) {
        throw std::invalid_argument("AnimatorGraph: state \"" + state.name + "\" needs a length above 0");
    }
    if (!state.speedParameter.empty()) {
        auto p = FindParameter(state.speedParameter);
        if (!p || parameters_[*p].kind != AnimParameterKind::Float) {
            throw std::invalid_argument("AnimatorGraph: state \"" + state.name +
                                        "\" speed parameter \"" + state.speedParameter +
                                        "\" is not a float parameter");
        }
    }
    states_.push_back(std::move(state));
    if (defaultState_ < 0) defaultState_ = 0;
    return *this;
}

AnimatorGraph& AnimatorGraph::SetDefaultState(std::string_view name) {
    auto state = FindState(name);
    if (!state) {
        throw std::invalid_argument("AnimatorGraph: default state \"" + std::string(name) + "\" is unknown");
    }
    defaultState_ = *state;
    return *this;
}

AnimatorGraph& AnimatorGraph::AddTransition(AnimTransition transition) {
    if (!transition.from.empty() && !FindState(transition.from)) {
        throw std::invalid_argument("AnimatorGraph: transition from unknown state \"" + transition.from + "\"");
    }
    if (!FindState(transition.to)) {
        throw std::invalid_argument("AnimatorGraph: transition to unknown state \"" + transition.to + "\"");
    }
    for (const AnimCondition& c : transition.conditions) {
        RequireParameter(c.parameter, "a transition condition");
        AnimParameterKind kind = parameters_[*FindParameter(c.parameter)].kind;
        bool fits = c.kind == AnimCondition::Kind::Trigger ? kind == AnimParameterKind::Trigger
                    : c.kind == AnimCondition::Kind::IsTrue || c.kind == AnimCondition::Kind::IsFalse
                        ? kind == AnimParameterKind::Bool
                        : kind == AnimParameterKind::Float;
        if (!fits) {
            throw std::invalid_argument("AnimatorGraph: condition on \"" + c.parameter +
                                        "\" does not fit the parameter's kind");
        }
    }
    if (transition.duration < 0.0f) {
        throw std::invalid_argument("AnimatorGraph: transition to \"" + transition.to +
                                    "\" has a negative duration");
    }
    if (transition.conditions.empty() && !transition.exitTime) {
        throw std::invalid_argument("AnimatorGraph: transition to \"" + transition.to +
                                    "\" needs a condition or an exit time");
    }
    transitions_.push_back(std::move(transition));
    return *this;
}

AnimatorGraph& AnimatorGraph::AddLayer(AnimLayer layer) {
    if (layer.name.empty()) throw std::invalid_argument("AnimatorGraph: a layer needs a name");
    if (FindLayer(layer.name)) {
        throw std::invalid_argument("AnimatorGraph: layer \"" + layer.name + "\" added twice");
    }
    auto p = FindParameter(layer.boolParameter);
    if (!p || parameters_[*p].kind != AnimParameterKind::Bool) {
        throw std::invalid_argument("AnimatorGraph: layer \"" + layer.name + "\" parameter \"" +
                                    layer.boolParameter + "\" is not a bool parameter");
    }
    layers_.push_back(std::move(layer));
    return *this;
}

std::optional<int> AnimatorGraph::FindParameter(std::string_view name) const {
    return FindByName(parameters_, name);
}

std::optional<int> AnimatorGraph::FindState(std::string_view name) const { return FindByName(states_, name); }

std::optional<int> AnimatorGraph::FindLayer(std::string_view name) const { return FindByName(layers_, name); }

}  // namespace engine
