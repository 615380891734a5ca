// Loads and checks an input journal, and hands its events out frame by frame for replay.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/input_event.h"

namespace engine {

struct JournalEntry {
    int64_t frame = 0;
    InputEvent event;

    bool operator==(const JournalEntry&) const = default;
};

class InputJournalReader {
public:
    // Reads the whole file written by InputJournalRecorder. On bad input returns false, keeps no
    // entries and sets error to "<file>:<line>: <what is wrong>" for the caller to report.
    bool Load(const std::filesystem::path& path, std::string& error);

    // In file order, frames never decreasing.
    const std::vector<JournalEntry>& Entries() const { return entries_; }
    // The events recorded at one frame, in recorded order; empty for a frame without input.
    std::vector<InputEvent> EventsAt(int64_t frame) const;
    // The last frame with an event, or -1 for an empty journal.
    int64_t LastFrame() const { return entries_.empty() ? -1 : entries_.back().frame; }

private:
    std::vector<JournalEntry> entries_;
};

}  // namespace engine
