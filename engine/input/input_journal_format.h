// The input journal's file format, shared by its recorder and its reader.
#pragma once

#include <cstdint>

#include "engine/platform/input_event.h"

namespace engine {

// Text, one item per line after the header line. Every frame played has a frame line, numbered
// from 0 without gaps, followed by the events of that frame:
//   <frame> frame <real seconds> <screen width> <screen height> <dpi>
//   <frame> <kind name> <finger id> <x> <y>
// Numbers are in the shortest form that reads back to the same value, so a replay is exact.
// Journals of the first version hold event lines only, with frames never decreasing.
inline constexpr const char* kInputJournalHeader = "voxel-crew input journal 2";
inline constexpr const char* kInputJournalHeaderV1 = "voxel-crew input journal 1";

// What the runtime was given for one frame and the screen the events of that frame were read on.
struct JournalFrame {
    double seconds = 0.0;
    int width = 0;
    int height = 0;
    float dpi = 0.0f;

    bool operator==(const JournalFrame&) const = default;
};

struct JournalEntry {
    int64_t frame = 0;
    InputEvent event;

    bool operator==(const JournalEntry&) const = default;
};

}  // namespace engine
