// Loads and checks an input journal, and hands its frames and events out for replay.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/input/input_journal_format.h"

namespace engine {

class InputJournalReader {
public:
    // Reads the whole file written by InputJournalRecorder, or one of the first version. On bad
    // input returns false, keeps nothing and sets error to "<file>:<line>: <what is wrong>".
    bool Load(const std::filesystem::path& path, std::string& error);

    // In file order, frames never decreasing.
    const std::vector<JournalEntry>& Entries() const { return entries_; }
    // Every frame played, indexed by frame number; empty for a first-version journal, which
    // recorded no frame times.
    const std::vector<JournalFrame>& Frames() const { return frames_; }
    // The events recorded at one frame, in recorded order; empty for a frame without input.
    std::vector<InputEvent> EventsAt(int64_t frame) const;

private:
    std::vector<JournalEntry> entries_;
    std::vector<JournalFrame> frames_;
};

}  // namespace engine
