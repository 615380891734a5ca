// Log sink plumbing: stderr by default (from a minimum level), swappable for tests.
#include "engine/core/log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

// Each line, whichever level call it came from, passes through Write to the one sink held by
// CurrentSink, which starts as DefaultSink. The level threshold is applied inside DefaultSink and
// not in Write, so a replaced sink gets unfiltered lines. LogCapture swaps itself in as that sink
// and puts the old one back when destroyed, so nested captures must end in reverse order.
LogLevel& Minimum() {
    static LogLevel level = LogLevel::Info;
    return level;
}

const char* Tag(LogLevel level) {
    if (level == LogLevel::Error) return "[error]";
    if (level == LogLevel::Debug) return "[debug]";
    return level == LogLevel::Warning ? "[warning]" : "[info]";
}

void DefaultSink(LogLevel level, std::string_view text) {
    if (level < Minimum()) return;
    // A string_view need not end in a null, so the precision bounds how much is read.
    std::fprintf(stderr, "%s %.*s\n", Tag(level), static_cast<int>(text.size()), text.data());
}

Log::Sink& CurrentSink() {
    static Log::Sink sink = DefaultSink;
    return sink;
}

}  // namespace

void Log::Debug(std::string_view text) { Write(LogLevel::Debug, text); }
void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }
void Log::SetMinimumLevel(LogLevel level) { Minimum() = level; }
LogLevel Log::MinimumLevel() { return Minimum(); }

// The match is exact and case-sensitive: "Info" gives none.
std::optional<LogLevel> Log::ParseLevel(std::string_view name) {
    if (name == "debug") return LogLevel::Debug;
    if (name == "info") return LogLevel::Info;
    if (name == "warning") return LogLevel::Warning;
    if (name == "error") return LogLevel::Error;
    return std::nullopt;
}
void Log::Write(LogLevel level, std::string_view text) { CurrentSink()(level, text); }

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    // Calling an empty std::function throws, so an empty one is swapped for DefaultSink and Write
    // can call without a check.
    CurrentSink() = sink ? std::move(sink) : Sink(DefaultSink);
    return previous;
}

LogCapture::LogCapture() {
    previous_ = Log::SetSink(
        [this](LogLevel level, std::string_view text) { lines_.push_back({level, std::string(text)}); });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

int LogCapture::Count(LogLevel level, std::string_view text) const {
    int n = 0;
    for (const auto& line : lines_) {
        if (line.level == level && line.text == text) ++n;
    }
    return n;
}

bool LogCapture::ContainsSubstring(LogLevel level, std::string_view part) const {
    for (const auto& line : lines_) {
        if (line.level == level && line.text.find(part) != std::string::npos) return true;
    }
    return false;
}

}  // namespace engine
