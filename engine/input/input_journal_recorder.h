// Writes every input event with its frame number to a journal file, so a run can be replayed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/platform/input_event.h"

namespace engine {

// File format, one event per line after the header line "voxel-crew input journal 1":
//   <frame> <kind name> <finger id> <x> <y>
// with x and y in the shortest form that reads back to the same float.
class InputJournalRecorder {
public:
    static constexpr const char* kHeader = "voxel-crew input journal 1";

    // Creates or truncates the file; a file that cannot be opened is logged and nothing is recorded.
    explicit InputJournalRecorder(const std::filesystem::path& path);

    bool IsOpen() const { return out_.is_open(); }
    // Appends one frame's events and flushes them, so a crash loses at most the frame in progress.
    // Frames must not go backwards; a write failure is logged and stops the recording.
    void Record(int64_t frame, const std::vector<InputEvent>& events);

private:
    void Fail(const char* what);

    std::filesystem::path path_;
    std::ofstream out_;
    int64_t lastFrame_ = 0;
};

}  // namespace engine
