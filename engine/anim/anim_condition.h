// What a transition waits for: a trigger set, a bool's value, or a float above or below a bound.
#pragma once

#include <string>
#include <utility>

namespace engine {

struct AnimCondition {
    enum class Kind { Trigger, IsTrue, IsFalse, Greater, Less };

    Kind kind = Kind::Trigger;
    std::string parameter;
    float threshold = 0.0f;

    static AnimCondition Trigger(std::string name) { return {Kind::Trigger, std::move(name), 0.0f}; }
    static AnimCondition If(std::string name) { return {Kind::IsTrue, std::move(name), 0.0f}; }
    static AnimCondition IfNot(std::string name) { return {Kind::IsFalse, std::move(name), 0.0f}; }
    static AnimCondition Greater(std::string name, float bound) {
        return {Kind::Greater, std::move(name), bound};
    }
    static AnimCondition Less(std::string name, float bound) {
        return {Kind::Less, std::move(name), bound};
    }
};

}  // namespace engine
