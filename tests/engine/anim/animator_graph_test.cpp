// A graph refuses names it does not know, duplicates and conditions of the wrong kind, naming them.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/anim/animator_graph.h"

using engine::AnimCondition;
using engine::AnimatorGraph;
using engine::AnimTransition;

namespace {

// Every test starts from the same small valid graph, with one parameter of each kind and two
// states. The bad definitions are a table of single edits, each applied to its own copy of that
// graph, and the exception text must quote the name at fault. Because the base is valid, a refusal
// can only come from the edit.
AnimatorGraph Base() {
    AnimatorGraph g;
    g.AddTrigger("go").AddBool("flag").AddFloat("dir", 1.0f);
    g.AddState({"a", 1.0f, 1.0f, true, ""}).AddState({"b", 1.0f, 1.0f, true, ""});
    return g;
}

// The source state is left at its default; the case that needs a bad one sets it afterwards.
AnimTransition To(std::string to, std::vector<AnimCondition> conditions) {
    AnimTransition t;
    t.to = std::move(to);
    t.conditions = std::move(conditions);
    return t;
}

// One edit to a valid graph and the name its refusal must contain. The quotes are part of that
// name, so a short one such as "a" cannot match a letter elsewhere in the message.
struct BadCase {
    const char* what;
    std::function<void(AnimatorGraph&)> build;
    const char* named;
};

}  // namespace

TEST(AnimatorGraph, RefusesBadDefinitionsNamingTheCulprit) {
    const BadCase cases[] = {
        {"duplicate parameter", [](AnimatorGraph& g) { g.AddBool("go"); }, "\"go\""},
        {"duplicate state", [](AnimatorGraph& g) { g.AddState({"a", 1.0f, 1.0f, true, ""}); }, "\"a\""},
        {"zero length", [](AnimatorGraph& g) { g.AddState({"c", 0.0f, 1.0f, true, ""}); }, "\"c\""},
        {"speed parameter not a float",
         [](AnimatorGraph& g) { g.AddState({"c", 1.0f, 1.0f, true, "flag"}); }, "\"flag\""},
        {"unknown target", [](AnimatorGraph& g) { g.AddTransition(To("zz", {AnimCondition::Trigger("go")})); },
         "\"zz\""},
        {"unknown source",
         [](AnimatorGraph& g) {
             // Target and trigger both exist here, so the unknown source is the only thing left to
             // refuse.
             AnimTransition t = To("a", {AnimCondition::Trigger("go")});
             t.from = "yy";
             g.AddTransition(t);
         },
         "\"yy\""},
        {"unknown parameter", [](AnimatorGraph& g) { g.AddTransition(To("b", {AnimCondition::If("nope")})); },
         "\"nope\""},
        {"bool test on a float", [](AnimatorGraph& g) { g.AddTransition(To("b", {AnimCondition::If("dir")})); },
         "\"dir\""},
        {"trigger test on a bool",
         [](AnimatorGraph& g) { g.AddTransition(To("b", {AnimCondition::Trigger("flag")})); }, "\"flag\""},
        {"no condition, no exit time", [](AnimatorGraph& g) { g.AddTransition(To("b", {})); }, "\"b\""},
        {"layer on a trigger", [](AnimatorGraph& g) { g.AddLayer({"carry", "go", 0.2f}); }, "\"go\""},
        {"unknown default", [](AnimatorGraph& g) { g.SetDefaultState("q"); }, "\"q\""},
    };
    for (const BadCase& c : cases) {
        // A new graph for each case keeps a wrongly accepted edit from affecting the cases after
        // it.
        AnimatorGraph g = Base();
        try {
            c.build(g);
            // Reached only when the edit did not throw. An exception of another type is not caught
            // below and fails the whole test.
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

TEST(AnimatorGraph, FirstStateIsTheDefaultUntilChanged) {
    AnimatorGraph g = Base();
    // States are numbered in the order they were added: "a" is 0 and "b" is 1.
    EXPECT_EQ(g.DefaultState(), 0);
    g.SetDefaultState("b");
    EXPECT_EQ(g.DefaultState(), 1);
    // Looking up an unknown name gives a result that tests false, whereas using one in a
    // definition throws.
    EXPECT_FALSE(g.FindState("c"));
}
