// Journal writing: one flushed line per event.
#include "engine/input/input_journal_recorder.h"

#include <charconv>
#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {

void AppendFloat(std::string& line, float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    line.append(buffer, result.ptr);
}

}  // namespace

InputJournalRecorder::InputJournalRecorder(const std::filesystem::path& path)
    : path_(path), out_(path, std::ios::out | std::ios::trunc | std::ios::binary) {
    if (!out_.is_open()) {
        Log::Error("Cannot create input journal " + path_.string());
        return;
    }
    out_ << kHeader << '\n';
    out_.flush();
    if (!out_) Fail("cannot be written");
}

void InputJournalRecorder::Record(int64_t frame, const std::vector<InputEvent>& events) {
    if (!IsOpen() || events.empty()) return;
    if (frame < lastFrame_) {
        Log::Error("Input journal " + path_.string() + ": frame " + std::to_string(frame) +
                   " comes after frame " + std::to_string(lastFrame_) + "; not recorded");
        return;
    }
    lastFrame_ = frame;
    std::string text;
    for (const InputEvent& event : events) {
        text += std::to_string(frame);
        text += ' ';
        text += InputEventKindName(event.kind);
        text += ' ';
        text += std::to_string(event.fingerId);
        text += ' ';
        AppendFloat(text, event.x);
        text += ' ';
        AppendFloat(text, event.y);
        text += '\n';
    }
    out_ << text;
    out_.flush();
    if (!out_) Fail("write failed");
}

void InputJournalRecorder::Fail(const char* what) {
    Log::Error("Input journal " + path_.string() + ": " + what + "; recording stopped");
    out_.close();
}

}  // namespace engine
