// The animator's clock, its parameters and the taking of transitions.
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/time/time.h"

namespace engine {

namespace {

// Setters only write numbers into values_, one float per parameter, where a bool or trigger counts
// as set when it is not zero; Advance is what acts on them. It takes a transition if one is ready,
// moves the phase of the current state and of the one fading out, then moves the layer weights.
// Names are turned into indexes through the graph, which also sizes values_ and layerWeights_, so
// SetGraph has to come first. A previous_ of -1 means no crossfade, and a current_ of -1 means no
// state, which makes Advance do nothing.
const char* KindName(AnimParameterKind kind) {
    switch (kind) {
        case AnimParameterKind::Trigger: return "trigger";
        case AnimParameterKind::Bool: return "bool";
        case AnimParameterKind::Float: return "float";
    }
    return "parameter";
}

float Wrap01(float value) { return value - std::floor(value); }

}  // namespace

void Animator::SetGraph(std::shared_ptr<const AnimatorGraph> graph) {
    graph_ = std::move(graph);
    values_.clear();
    layerWeights_.clear();
    current_ = previous_ = -1;
    if (!graph_) return;
    // Values must be filled before the layers and Enter below, since both read them: a layer whose
    // bool starts true begins at full weight without fading in, and a speed parameter can decide
    // the starting phase.
    for (const AnimParameter& p : graph_->Parameters()) values_.push_back(p.defaultValue);
    for (size_t i = 0; i < graph_->Layers().size(); ++i) {
        layerWeights_.push_back(values_[graph_->LayerParameter(static_cast<int>(i))] != 0.0f ? 1.0f : 0.0f);
    }
    if (graph_->DefaultState() >= 0) Enter(graph_->DefaultState(), 0.0f);
}

// Demands the exact kind as well as the name, so a float cannot be changed through SetBool.
// Callers take -1 as "do nothing" or return a neutral value.
int Animator::ParameterIndex(std::string_view name, AnimParameterKind kind) const {
    // The message parts are made only on the error paths: parameters are set many times a frame.
    auto owner = [this] { return "Animator on \"" + gameObject().Name() + "\""; };
    auto quoted = [name] { return "\"" + std::string(name) + "\""; };
    if (!graph_) {
        Log::Error(owner() + " has no graph (parameter " + quoted() + ")");
        return -1;
    }
    auto index = graph_->FindParameter(name);
    if (!index) {
        Log::Error(owner() + ": no " + KindName(kind) + " named " + quoted());
        return -1;
    }
    AnimParameterKind actual = graph_->Parameters()[*index].kind;
    if (actual != kind) {
        Log::Error(owner() + ": " + quoted() + " is a " + KindName(actual) + ", not a " + KindName(kind));
        return -1;
    }
    return *index;
}

void Animator::SetTrigger(std::string_view name) {
    if (int i = ParameterIndex(name, AnimParameterKind::Trigger); i >= 0) values_[i] = 1.0f;
}

void Animator::ResetTrigger(std::string_view name) {
    if (int i = ParameterIndex(name, AnimParameterKind::Trigger); i >= 0) values_[i] = 0.0f;
}

bool Animator::GetTrigger(std::string_view name) const {
    int i = ParameterIndex(name, AnimParameterKind::Trigger);
    return i >= 0 && values_[i] != 0.0f;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (int i = ParameterIndex(name, AnimParameterKind::Bool); i >= 0) values_[i] = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(std::string_view name) const {
    int i = ParameterIndex(name, AnimParameterKind::Bool);
    return i >= 0 && values_[i] != 0.0f;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (int i = ParameterIndex(name, AnimParameterKind::Float); i >= 0) values_[i] = value;
}

float Animator::GetFloat(std::string_view name) const {
    int i = ParameterIndex(name, AnimParameterKind::Float);
    return i >= 0 ? values_[i] : 0.0f;
}

// Only the range is tested, not the kind, so the caller must pass an index obtained for a trigger.
// The -1 of a failed look-up is ignored here.
void Animator::SetTriggerAt(int id) {
    if (id >= 0 && static_cast<size_t>(id) < values_.size()) values_[static_cast<size_t>(id)] = 1.0f;
}

void Animator::SetBoolAt(int id, bool value) {
    if (id >= 0 && static_cast<size_t>(id) < values_.size()) values_[static_cast<size_t>(id)] = value ? 1.0f : 0.0f;
}

void Animator::SetFloatAt(int id, float value) {
    if (id >= 0 && static_cast<size_t>(id) < values_.size()) values_[static_cast<size_t>(id)] = value;
}

std::string_view Animator::CurrentStateName() const {
    if (!graph_ || current_ < 0) return {};
    return graph_->States()[current_].name;
}

bool Animator::IsInTransition() const { return previous_ >= 0; }

AnimPose Animator::Pose() const {
    AnimPose pose;
    pose.state = CurrentStateName();
    pose.phase = phase_;
    if (previous_ >= 0) {
        pose.previous = graph_->States()[previous_].name;
        pose.previousPhase = previousPhase_;
        // Enter sets previous_ only together with a crossfade above 0, so fadeLength_ is never
        // zero here. At 0.05 s into a 0.2 s fade the weight is 0.25.
        pose.weight = std::clamp(fadeTime_ / fadeLength_, 0.0f, 1.0f);
    }
    return pose;
}

float Animator::LayerWeight(std::string_view layer) const {
    auto index = graph_ ? graph_->FindLayer(layer) : std::nullopt;
    if (!index) {
        Log::Error("Animator on \"" + gameObject().Name() + "\": no layer named \"" + std::string(layer) + "\"");
        return 0.0f;
    }
    return layerWeights_[*index];
}

// Cycles per second, negative when playing backwards. A 2 s state at speed 1.5 runs at 0.75; a
// speed parameter of -1 turns that into -0.75. The graph refuses lengths that are not above 0,
// which keeps the division valid.
float Animator::StateRate(int state) const {
    const AnimState& s = graph_->States()[state];
    float rate = s.speed * speed_ / s.length;
    if (int p = graph_->SpeedParameter(state); p >= 0) rate *= values_[p];
    return rate;
}

bool Animator::Holds(const AnimCondition& c, int parameter) const {
    float value = values_[parameter];
    switch (c.kind) {
        case AnimCondition::Kind::Trigger:
        case AnimCondition::Kind::IsTrue: return value != 0.0f;
        case AnimCondition::Kind::IsFalse: return value == 0.0f;
        case AnimCondition::Kind::Greater: return value > c.threshold;
        case AnimCondition::Kind::Less: return value < c.threshold;
    }
    return false;
}

bool Animator::Ready(int transition) const {
    const AnimTransition& t = graph_->Transitions()[transition];
    // played_ counts from entry to the current state, also for any-state transitions, and stands
    // where the last Advance left it.
    if (t.exitTime && played_ < *t.exitTime) return false;
    const auto& parameters = graph_->TransitionLinks(transition).conditionParameters;
    for (size_t i = 0; i < t.conditions.size(); ++i) {
        if (!Holds(t.conditions[i], parameters[i])) return false;
    }
    return true;
}

void Animator::TakeTransitions() {
    const int count = static_cast<int>(graph_->Transitions().size());
    // The current state's own transitions are tried before the any-state ones, and within each
    // group the order of adding decides. The first ready one wins.
    for (int source : {current_, -1}) {
        for (int i = 0; i < count; ++i) {
            const AnimatorGraph::Links& links = graph_->TransitionLinks(i);
            if (links.from != source || !Ready(i)) continue;
            const AnimTransition& t = graph_->Transitions()[i];
            for (size_t c = 0; c < t.conditions.size(); ++c) {
                if (t.conditions[c].kind == AnimCondition::Kind::Trigger) values_[links.conditionParameters[c]] = 0.0f;
            }
            bool stays = source < 0 && links.to == current_ && !t.canTransitionToSelf;
            if (!stays) Enter(links.to, t.duration);
            // Returns even when the state stayed, so an any-state transition that changes nothing
            // still uses up this step's single transition.
            return;
        }
    }
}

void Animator::Enter(int state, float crossfade) {
    if (crossfade > 0.0f && current_ >= 0) {
        // Only two states are ever blended: entering a third during a crossfade drops the oldest
        // at once and fades from the state being left. Its phase must be saved before phase_ is
        // reset below.
        previous_ = current_;
        previousPhase_ = phase_;
        fadeTime_ = 0.0f;
        fadeLength_ = crossfade;
    } else {
        previous_ = -1;
    }
    current_ = state;
    played_ = 0.0f;
    // A one-shot played backwards starts from its end.
    phase_ = !graph_->States()[state].loop && StateRate(state) < 0.0f ? 1.0f : 0.0f;
}

void Animator::AdvanceLayers(float deltaSeconds) {
    const auto& layers = graph_->Layers();
    for (size_t i = 0; i < layers.size(); ++i) {
        float target = values_[graph_->LayerParameter(static_cast<int>(i))] != 0.0f ? 1.0f : 0.0f;
        // With a fade of 0.2 s and a step of 0.05 s the weight moves by 0.25, so a full fade takes
        // four calls. A fade of 0 or less jumps straight to the target.
        float step = layers[i].fade > 0.0f ? deltaSeconds / layers[i].fade : 1.0f;
        float& weight = layerWeights_[i];
        weight = weight < target ? std::min(target, weight + step) : std::max(target, weight - step);
    }
}

void Animator::Advance(float deltaSeconds) {
    if (!graph_ || current_ < 0) return;
    // Transitions go before the clock, so a state entered now already advances, and its crossfade
    // with it, in this same call.
    TakeTransitions();
    auto step = [this, deltaSeconds](int state, float phase) {
        float moved = StateRate(state) * deltaSeconds;
        float next = graph_->States()[state].loop ? Wrap01(phase + moved) : std::clamp(phase + moved, 0.0f, 1.0f);
        return std::pair{next, std::abs(moved)};
    };
    auto [phase, moved] = step(current_, phase_);
    phase_ = phase;
    // Adds the whole distance even when a one-shot is clamped at its end, so played_ keeps growing
    // past 1 and later exit times can still be reached.
    played_ += moved;
    if (previous_ >= 0) {
        previousPhase_ = step(previous_, previousPhase_).first;
        // The crossfade and the layers use deltaSeconds directly, so a speed of 0 freezes the
        // phases but not the fades.
        fadeTime_ += deltaSeconds;
        if (fadeTime_ >= fadeLength_) previous_ = -1;
    }
    AdvanceLayers(deltaSeconds);
}

void Animator::LateUpdate() { Advance(unscaledTime_ ? Time::UnscaledDeltaTime() : Time::DeltaTime()); }

}  // namespace engine
