// Building and checking an animator graph.
#include "engine/anim/animator_graph.h"

#include <stdexcept>

namespace engine {

namespace {

// Builds the graph piece by piece, checking each one as it is added and throwing
// std::invalid_argument before anything is stored, so a refused call leaves the graph unchanged.
// Names are resolved to indexes at that moment, so parameters must be added before the states,
// transitions and layers that use them, and states before their transitions. The indexes sit in
// lists parallel to the descriptions: speedParameters_ beside states_, links_ beside transitions_
// and layerParameters_ beside layers_. Both lists of a pair must grow together, because the
// animator reads them with the same index.
template <class T>
std::optional<int> FindByName(const std::vector<T>& items, std::string_view name) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].name == name) return static_cast<int>(i);
    }
    return std::nullopt;
}

// The animator reads Trigger and IsTrue conditions alike but clears the parameter only for
// Trigger, so accepting one on a bool would reset that bool when the transition is taken.
bool Fits(AnimCondition::Kind test, AnimParameterKind kind) {
    switch (test) {
        case AnimCondition::Kind::Trigger: return kind == AnimParameterKind::Trigger;
        case AnimCondition::Kind::IsTrue:
        case AnimCondition::Kind::IsFalse: return kind == AnimParameterKind::Bool;
        case AnimCondition::Kind::Greater:
        case AnimCondition::Kind::Less: return kind == AnimParameterKind::Float;
    }
    return false;
}

}  // namespace

// Names are unique across all kinds: a bool and a trigger cannot share one, since look-ups go by
// name alone.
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
    // An empty name must stay unused, because an empty source in a transition means any state.
    if (state.name.empty()) throw std::invalid_argument("AnimatorGraph: a state needs a name");
    if (FindState(state.name)) {
        throw std::invalid_argument("AnimatorGraph: state \"" + state.name + "\" added twice");
    }
    // Written as a negation so that NaN is refused along with zero and negatives; the animator
    // divides by this length.
    if (!(state.length > 0.0f)) {
        throw std::invalid_argument("AnimatorGraph: state \"" + state.name + "\" needs a length above 0");
    }
    int speed = -1;
    if (!state.speedParameter.empty()) {
        auto p = FindParameter(state.speedParameter);
        if (!p || parameters_[*p].kind != AnimParameterKind::Float) {
            throw std::invalid_argument("AnimatorGraph: state \"" + state.name +
                                        "\" speed parameter \"" + state.speedParameter +
                                        "\" is not a float parameter");
        }
        speed = *p;
    }
    states_.push_back(std::move(state));
    // Pushed for every state, with -1 for those without a speed parameter, to keep the positions
    // in step with states_.
    speedParameters_.push_back(speed);
    // Changes only a negative default, so the first state takes the role and later ones leave it,
    // or a choice made through SetDefaultState, alone.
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
    // A source of -1 stands for any state and matches the animator's second pass. If "idle" was
    // added first and "run" second, a move from "run" to "idle" is stored as 1 and 0.
    Links links{transition.from.empty() ? -1 : *FindState(transition.from), *FindState(transition.to), {}};
    for (const AnimCondition& c : transition.conditions) {
        RequireParameter(c.parameter, "a transition condition");
        const int parameter = *FindParameter(c.parameter);
        // One index per condition, in the same order, since the animator walks both lists by
        // position.
        links.conditionParameters.push_back(parameter);
        if (!Fits(c.kind, parameters_[parameter].kind)) {
            throw std::invalid_argument("AnimatorGraph: condition on \"" + c.parameter +
                                        "\" does not fit the parameter's kind");
        }
    }
    // Zero is allowed and makes the animator switch at once, without a crossfade.
    if (transition.duration < 0.0f) {
        throw std::invalid_argument("AnimatorGraph: transition to \"" + transition.to +
                                    "\" has a negative duration");
    }
    // With neither, the transition would be ready on every step.
    if (transition.conditions.empty() && !transition.exitTime) {
        throw std::invalid_argument("AnimatorGraph: transition to \"" + transition.to +
                                    "\" needs a condition or an exit time");
    }
    transitions_.push_back(std::move(transition));
    links_.push_back(std::move(links));
    return *this;
}

AnimatorGraph& AnimatorGraph::AddLayer(AnimLayer layer) {
    if (layer.name.empty()) throw std::invalid_argument("AnimatorGraph: a layer needs a name");
    if (FindLayer(layer.name)) {
        throw std::invalid_argument("AnimatorGraph: layer \"" + layer.name + "\" added twice");
    }
    // The fade is not checked here, as the animator treats 0 or less as an instant change.
    auto p = FindParameter(layer.boolParameter);
    if (!p || parameters_[*p].kind != AnimParameterKind::Bool) {
        throw std::invalid_argument("AnimatorGraph: layer \"" + layer.name + "\" parameter \"" +
                                    layer.boolParameter + "\" is not a bool parameter");
    }
    layers_.push_back(std::move(layer));
    layerParameters_.push_back(*p);
    return *this;
}

std::optional<int> AnimatorGraph::FindParameter(std::string_view name) const {
    return FindByName(parameters_, name);
}

std::optional<int> AnimatorGraph::FindState(std::string_view name) const { return FindByName(states_, name); }

std::optional<int> AnimatorGraph::FindLayer(std::string_view name) const { return FindByName(layers_, name); }

}  // namespace engine
