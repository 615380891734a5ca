// The engine's log: debug, information, warning and error lines, with a sink that tests can capture.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// In rising order of weight; debug lines are hidden unless the minimum level is lowered.
enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Debug(std::string_view text);
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Replaces where lines go; returns the previous sink. An empty sink restores the default (stderr).
    static Sink SetSink(Sink sink);
    // The default sink drops lines below this level (Info: all); a sink that was set sees all.
    static void SetMinimumLevel(LogLevel level);
    static LogLevel MinimumLevel();
    // "info", "warning" or "error"; none for any other text.
    static std::optional<LogLevel> ParseLevel(std::string_view name);
};

// Collects every line written while it lives; the previous sink is restored on destruction.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    int Count(LogLevel level, std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const { return Count(level, text) > 0; }
    bool ContainsSubstring(LogLevel level, std::string_view part) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<LogLine> lines_;
    Log::Sink previous_;
};

}  // namespace engine
