// Names of input event kinds, shared by the journal and log lines.
#include "engine/platform/input_event.h"

#include <array>
#include <utility>

namespace engine {
namespace {

using Kind = InputEvent::Kind;

// Maps event kinds to text and back through one table, so both directions agree as long as kinds
// and names are unique in it.
constexpr std::array<std::pair<Kind, std::string_view>, 9> kNames{{
    {Kind::FingerDown, "finger-down"},
    {Kind::FingerMove, "finger-move"},
    {Kind::FingerUp, "finger-up"},
    {Kind::FingerCancel, "finger-cancel"},
    {Kind::MouseDown, "mouse-down"},
    {Kind::MouseMove, "mouse-move"},
    {Kind::MouseUp, "mouse-up"},
    {Kind::Quit, "quit"},
    {Kind::Screenshot, "screenshot"},
}};

}  // namespace

// A kind without a row gives "unknown", which the reverse lookup does not turn back into a kind.
std::string_view InputEventKindName(Kind kind) {
    for (const auto& [k, name] : kNames) {
        if (k == kind) return name;
    }
    return "unknown";
}

// The match is exact, including case; other text gives nullopt.
std::optional<Kind> InputEventKindFromName(std::string_view name) {
    for (const auto& [k, n] : kNames) {
        if (n == name) return k;
    }
    return std::nullopt;
}

}  // namespace engine
