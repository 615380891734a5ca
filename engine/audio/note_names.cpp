// Parses a letter, an optional sharp or flat and an octave digit.
#include "engine/audio/note_names.h"

#include <cmath>

namespace engine {

std::optional<float> NoteFrequency(std::string_view name) {
    if (name.size() < 2 || name.size() > 3) return std::nullopt;
    // Semitones above C of each letter from A.
    constexpr int kLetters[] = {9, 11, 0, 2, 4, 5, 7};
    const char letter = name[0];
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semitone = kLetters[letter - 'A'];
    size_t at = 1;
    if (name.size() == 3) {
        if (name[1] == '#') semitone += 1;
        else if (name[1] == 'b') semitone -= 1;
        else return std::nullopt;
        at = 2;
    }
    const char octave = name[at];
    if (octave < '0' || octave > '8') return std::nullopt;
    const int midi = 12 * (octave - '0' + 1) + semitone;
    return static_cast<float>(440.0 * std::exp2((midi - 69) / 12.0));
}

}  // namespace engine
