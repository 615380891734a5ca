// Note names as musicians write them ("C4", "F#3", "Bb2") and their pitch.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Equal temperament with A4 at 440 Hz; octaves 0 to 8. Nothing for any other text.
std::optional<float> NoteFrequency(std::string_view name);

}  // namespace engine
