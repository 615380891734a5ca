// The worker rig's graph, shared by every minion.
#include "engine/anim/minion_animator_graph.h"

#include <utility>

namespace engine {

namespace {

// AddTransition needs the parameters and states it names to exist already, so triggers and states
// go in before the switches. "idle" is the first state added, which makes it the default without a
// SetDefaultState call.
std::shared_ptr<AnimatorGraph> Build() {
    auto graph = std::make_shared<AnimatorGraph>();
    graph->AddTrigger("idle").AddTrigger("walk").AddTrigger("climb").AddTrigger("Dance");
    graph->AddFloat("climbDir", 1.0f).AddBool("carry");
    graph->AddState({"idle", 2.0f, 1.0f, true, ""});
    graph->AddState({"walk", 0.6f, 1.0f, true, ""});
    graph->AddState({"climb", 0.8f, 1.0f, true, "climbDir"});
    graph->AddState({"dance", 1.2f, 1.0f, true, ""});
    // Trigger and state names are matched exactly: the trigger "Dance" leads to the state "dance".
    const std::pair<const char*, const char*> switches[] = {
        {"idle", "idle"}, {"walk", "walk"}, {"climb", "climb"}, {"Dance", "dance"}};
    for (const auto& [trigger, state] : switches) {
        AnimTransition t;
        t.to = state;
        t.conditions = {AnimCondition::Trigger(trigger)};
        graph->AddTransition(std::move(t));
    }
    graph->AddLayer({"carry", "carry", 0.2f});
    return graph;
}

}  // namespace

std::shared_ptr<const AnimatorGraph> MinionAnimatorGraph() {
    // Built on the first call and kept from then on, so every caller shares one const graph.
    static const std::shared_ptr<const AnimatorGraph> graph = Build();
    return graph;
}

}  // namespace engine
