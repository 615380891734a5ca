// Writes every frame's time and input events to a journal file, so a run can be replayed exactly.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/input/input_journal_format.h"

namespace engine {

class InputJournalRecorder {
public:
    // Creates or truncates the file; a file that cannot be opened is logged and nothing is
    // recorded.
    explicit InputJournalRecorder(const std::filesystem::path& path);

    bool IsOpen() const { return out_.is_open(); }
    // Appends the next frame (the first is 0) with its events and flushes it, so a crash loses at
    // most the frame in progress. A write failure is logged and stops the recording.
    void Record(const JournalFrame& frame, const std::vector<InputEvent>& events);

private:
    void Fail(const char* what);

    std::filesystem::path path_;
    std::ofstream out_;
    int64_t frames_ = 0;
};

}  // namespace engine
