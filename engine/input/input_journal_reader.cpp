// Journal parsing with line-precise errors.
#include "engine/input/input_journal_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <string_view>

#include "engine/input/input_journal_recorder.h"

namespace engine {
namespace {

std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    size_t pos = 0;
    while (pos < line.size()) {
        const size_t start = line.find_first_not_of(" \t", pos);
        if (start == std::string_view::npos) break;
        const size_t end = std::min(line.find_first_of(" \t", start), line.size());
        words.push_back(line.substr(start, end - start));
        pos = end;
    }
    return words;
}

template <class T>
bool ParseWhole(std::string_view word, T& value) {
    const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
    return result.ec == std::errc() && result.ptr == word.data() + word.size();
}

// Returns an empty string when the line is a valid entry following previousFrame.
std::string ParseEntry(std::string_view line, int64_t previousFrame, JournalEntry& entry) {
    const std::vector<std::string_view> words = SplitWords(line);
    if (words.size() != 5) {
        return "expected 5 fields (frame kind finger x y), found " + std::to_string(words.size());
    }
    if (!ParseWhole(words[0], entry.frame) || entry.frame < 0) {
        return "frame '" + std::string(words[0]) + "' is not a non-negative integer";
    }
    if (entry.frame < previousFrame) {
        return "frame " + std::to_string(entry.frame) + " comes after frame " + std::to_string(previousFrame);
    }
    const std::optional<InputEvent::Kind> kind = InputEventKindFromName(words[1]);
    if (!kind) return "unknown event kind '" + std::string(words[1]) + "'";
    entry.event.kind = *kind;
    if (!ParseWhole(words[2], entry.event.fingerId)) {
        return "finger id '" + std::string(words[2]) + "' is not an integer";
    }
    if (!ParseWhole(words[3], entry.event.x) || !std::isfinite(entry.event.x)) {
        return "x '" + std::string(words[3]) + "' is not a finite number";
    }
    if (!ParseWhole(words[4], entry.event.y) || !std::isfinite(entry.event.y)) {
        return "y '" + std::string(words[4]) + "' is not a finite number";
    }
    return {};
}

std::string_view WithoutCarriageReturn(const std::string& line) {
    std::string_view view = line;
    if (!view.empty() && view.back() == '\r') view.remove_suffix(1);
    return view;
}

}  // namespace

bool InputJournalReader::Load(const std::filesystem::path& path, std::string& error) {
    entries_.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        error = path.string() + ": cannot open input journal";
        return false;
    }
    std::string line;
    if (!std::getline(in, line) || WithoutCarriageReturn(line) != InputJournalRecorder::kHeader) {
        error = path.string() + ":1: not an input journal (first line must be \"" +
                InputJournalRecorder::kHeader + "\")";
        return false;
    }
    std::vector<JournalEntry> entries;
    for (int lineNumber = 2; std::getline(in, line); ++lineNumber) {
        const std::string_view text = WithoutCarriageReturn(line);
        if (SplitWords(text).empty()) continue;
        JournalEntry entry;
        const std::string problem = ParseEntry(text, entries.empty() ? 0 : entries.back().frame, entry);
        if (!problem.empty()) {
            error = path.string() + ":" + std::to_string(lineNumber) + ": " + problem;
            return false;
        }
        entries.push_back(entry);
    }
    entries_ = std::move(entries);
    return true;
}

std::vector<InputEvent> InputJournalReader::EventsAt(int64_t frame) const {
    const auto range = std::ranges::equal_range(entries_, frame, {}, &JournalEntry::frame);
    std::vector<InputEvent> events;
    for (const JournalEntry& entry : range) events.push_back(entry.event);
    return events;
}

}  // namespace engine
