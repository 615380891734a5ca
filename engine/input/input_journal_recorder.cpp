// Journal writing: one flushed block of lines per frame.
#include "engine/input/input_journal_recorder.h"

#include <charconv>
#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {

// Writes a journal as text: a header line, then for each frame a line of time and screen values
// followed by one line per event, with the frame number leading every line. Record builds that
// block in memory and flushes it in one go. Fail closes the stream, which makes IsOpen false, so
// later Record calls return at once.
template <class T>
void AppendNumber(std::string& line, T value) {
    char buffer[32];
    // With no format given, to_chars writes a floating-point value in the shortest text that reads
    // back unchanged, whatever the locale.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    line += ' ';
    line.append(buffer, result.ptr);
}

}  // namespace

InputJournalRecorder::InputJournalRecorder(const std::filesystem::path& path)
    : path_(path), out_(path, std::ios::out | std::ios::trunc | std::ios::binary) {
    if (!out_.is_open()) {
        Log::Error("Cannot create input journal " + path_.string());
        return;
    }
    out_ << kInputJournalHeader << '\n';
    out_.flush();
    if (!out_) Fail("cannot be written");
}

void InputJournalRecorder::Record(const JournalFrame& frame,
                                  const std::vector<InputEvent>& events) {
    if (!IsOpen()) return;
    // Taken before the increment, so the first frame and its events carry 0.
    const std::string number = std::to_string(frames_++);
    std::string text = number + " frame";
    AppendNumber(text, frame.seconds);
    AppendNumber(text, frame.width);
    AppendNumber(text, frame.height);
    AppendNumber(text, frame.dpi);
    text += '\n';
    for (const InputEvent& event : events) {
        text += number;
        text += ' ';
        text += InputEventKindName(event.kind);
        AppendNumber(text, event.fingerId);
        AppendNumber(text, event.x);
        AppendNumber(text, event.y);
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
