// Journal parsing with line-precise errors.
#include "engine/input/input_journal_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <string_view>

namespace engine {
namespace {

using Words = std::vector<std::string_view>;

// Turns a journal's text into frames and events, stopping at the first bad line. Load picks the
// version by the header, then hands the words of each non-blank line to JournalParser, which
// checks the order and leaves the fields to ParseFrame or ParseEvent. These report through a
// string, empty for success, and Load puts path and line number before it. The words are views
// into the line buffer, so they hold only until the next line is read. EventsAt relies on the
// order checked here.
Words SplitWords(std::string_view line) {
    Words words;
    size_t pos = 0;
    while (pos < line.size()) {
        const size_t start = line.find_first_not_of(" \t", pos);
        if (start == std::string_view::npos) break;
        // The last word may have no blank after it: in "0 frame" the search from 2 gives npos,
        // which the line's size of 7 replaces.
        const size_t end = std::min(line.find_first_of(" \t", start), line.size());
        words.push_back(line.substr(start, end - start));
        pos = end;
    }
    return words;
}

template <class T>
bool ParseWhole(std::string_view word, T& value) {
    // from_chars stops at the first character it cannot use, so "12a" reads as 12 with the pointer
    // on the a, and the end check rejects it. A value too large for T fails through ec.
    const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
    return result.ec == std::errc() && result.ptr == word.data() + word.size();
}

template <class T>
bool ParseFinite(std::string_view word, T& value) {
    // from_chars accepts "inf" and "nan" for floating-point types, hence the extra test.
    return ParseWhole(word, value) && std::isfinite(value);
}

std::string Quoted(std::string_view word) {
    return "'" + std::string(word) + "'";
}

// The frame number in words[0] has been read by Add. On an error the event may be partly filled,
// so the caller must drop it.
std::string ParseEvent(const Words& words, InputEvent& event) {
    if (words.size() != 5) {
        return "expected 5 fields (frame kind finger x y), found " + std::to_string(words.size());
    }
    const std::optional<InputEvent::Kind> kind = InputEventKindFromName(words[1]);
    if (!kind) return "unknown event kind " + Quoted(words[1]);
    event.kind = *kind;
    if (!ParseWhole(words[2], event.fingerId))
        return "finger id " + Quoted(words[2]) + " is not an integer";
    if (!ParseFinite(words[3], event.x)) return "x " + Quoted(words[3]) + " is not a finite number";
    if (!ParseFinite(words[4], event.y)) return "y " + Quoted(words[4]) + " is not a finite number";
    return {};
}

std::string ParseFrame(const Words& words, JournalFrame& frame) {
    if (words.size() != 6) {
        return "expected 6 fields (frame \"frame\" seconds width height dpi), found " +
               std::to_string(words.size());
    }
    if (!ParseFinite(words[2], frame.seconds) || frame.seconds < 0.0) {
        return "seconds " + Quoted(words[2]) + " is not a finite non-negative number";
    }
    if (!ParseWhole(words[3], frame.width) || frame.width <= 0) {
        return "width " + Quoted(words[3]) + " is not a positive integer";
    }
    if (!ParseWhole(words[4], frame.height) || frame.height <= 0) {
        return "height " + Quoted(words[4]) + " is not a positive integer";
    }
    if (!ParseFinite(words[5], frame.dpi) || frame.dpi <= 0.0f) {
        return "dpi " + Quoted(words[5]) + " is not a positive number";
    }
    return {};
}

// Collects the lines of one file, checking that frames and events come in the recorded order.
class JournalParser {
public:
    explicit JournalParser(bool withFrames) : withFrames_(withFrames) {}

    // Returns an empty string when the line is valid where it stands.
    std::string Add(const Words& words) {
        int64_t number = 0;
        if (!ParseWhole(words[0], number) || number < 0) {
            return "frame " + Quoted(words[0]) + " is not a non-negative integer";
        }
        // In a version 1 journal such a line goes to AddEvent and is judged as an event.
        if (withFrames_ && words.size() > 1 && words[1] == "frame") return AddFrame(number, words);
        return AddEvent(number, words);
    }

    std::vector<JournalEntry> entries;
    std::vector<JournalFrame> frames;

private:
    std::string AddFrame(int64_t number, const Words& words) {
        // The count of stored frames is the next number: after frames 0 and 1 it is 2, so a line
        // for 1 or 3 is refused.
        const int64_t due = static_cast<int64_t>(frames.size());
        if (number != due) {
            return "frame line of frame " + std::to_string(number) + " where frame " +
                   std::to_string(due) + " was due";
        }
        JournalFrame frame;
        std::string problem = ParseFrame(words, frame);
        if (problem.empty()) frames.push_back(frame);
        return problem;
    }
    std::string AddEvent(int64_t number, const Words& words) {
        const int64_t current = static_cast<int64_t>(frames.size()) - 1;
        if (withFrames_ && frames.empty()) {
            return "event of frame " + std::to_string(number) + " before any frame line";
        }
        if (withFrames_ && number != current) {
            return "event of frame " + std::to_string(number) +
                   " outside its frame (the last frame line is of frame " +
                   std::to_string(current) + ")";
        }
        // Matters for version 1, where no frame line fixes the number. Equal numbers pass, as a
        // frame can hold several events.
        if (!entries.empty() && number < entries.back().frame) {
            return "frame " + std::to_string(number) + " comes after frame " +
                   std::to_string(entries.back().frame);
        }
        JournalEntry entry{number, {}};
        std::string problem = ParseEvent(words, entry.event);
        if (problem.empty()) entries.push_back(entry);
        return problem;
    }

    bool withFrames_;
};

std::string_view WithoutCarriageReturn(const std::string& line) {
    std::string_view view = line;
    // The file is opened in binary mode, so CRLF line ends leave a carriage return that would
    // spoil the header match and the last field.
    if (!view.empty() && view.back() == '\r') view.remove_suffix(1);
    return view;
}

}  // namespace

bool InputJournalReader::Load(const std::filesystem::path& path, std::string& error) {
    // Cleared first, so a failed load leaves the reader empty and not with an earlier journal.
    entries_.clear();
    frames_.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        error = path.string() + ": cannot open input journal";
        return false;
    }
    std::string line;
    std::getline(in, line);
    const std::string_view header = WithoutCarriageReturn(line);
    if (header != kInputJournalHeader && header != kInputJournalHeaderV1) {
        error = path.string() + ":1: not an input journal (first line must be \"" +
                kInputJournalHeader + "\", or \"" + kInputJournalHeaderV1 +
                "\" for one without frame times)";
        return false;
    }
    JournalParser parser(header == kInputJournalHeader);
    for (int lineNumber = 2; std::getline(in, line); ++lineNumber) {
        const Words words = SplitWords(WithoutCarriageReturn(line));
        if (words.empty()) continue;
        const std::string problem = parser.Add(words);
        if (!problem.empty()) {
            error = path.string() + ":" + std::to_string(lineNumber) + ": " + problem;
            return false;
        }
    }
    entries_ = std::move(parser.entries);
    frames_ = std::move(parser.frames);
    return true;
}

// With entries of frames 0, 2, 2 and 5, frame 2 starts at index 1 and stops at the 5; frame 3
// lands on the 5 at once and gives an empty list.
std::vector<InputEvent> InputJournalReader::EventsAt(int64_t frame) const {
    // Entries are in frame order.
    const auto first = std::lower_bound(entries_.begin(), entries_.end(), frame,
                                        [](const JournalEntry& e, int64_t f) { return e.frame < f; });
    std::vector<InputEvent> events;
    for (auto it = first; it != entries_.end() && it->frame == frame; ++it) events.push_back(it->event);
    return events;
}

}  // namespace engine
