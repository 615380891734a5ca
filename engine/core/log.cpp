// Log sink plumbing: stderr by default, swappable for tests.
#include "engine/core/log.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace engine {
namespace {

void DefaultSink(LogLevel level, std::string_view text) {
    static const bool showDebug = std::getenv("VOXEL_CREW_DEBUG") != nullptr;
    if (level == LogLevel::Debug && !showDebug) return;
    const char* tag = level == LogLevel::Error ? "[error]" : level == LogLevel::Info ? "[info]" : "[debug]";
    std::fprintf(stderr, "%s %.*s\n", tag,
                 static_cast<int>(text.size()), text.data());
}

Log::Sink& CurrentSink() {
    static Log::Sink sink = DefaultSink;
    return sink;
}

}  // namespace

void Log::Debug(std::string_view text) { Write(LogLevel::Debug, text); }
void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }
void Log::Write(LogLevel level, std::string_view text) { CurrentSink()(level, text); }

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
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
