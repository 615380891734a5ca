// The log on the terminal: lines below the minimum level stay off it, a set sink still sees all.
#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace {

// Captures stderr while one line of each level is logged, so the tests can compare the terminal
// text exactly. The minimum level is state shared by the whole process, so both users of it set it
// back to Info before they end. The parser of level names is checked apart from the output.
std::string Printed(engine::LogLevel minimum) {
    engine::Log::SetMinimumLevel(minimum);
    testing::internal::CaptureStderr();
    engine::Log::Info("i");
    engine::Log::Warning("w");
    engine::Log::Error("e");
    engine::Log::SetMinimumLevel(engine::LogLevel::Info);
    return testing::internal::GetCapturedStderr();
}

}  // namespace

TEST(Log, TheTerminalShowsLinesFromTheMinimumLevelUp) {
    EXPECT_EQ(Printed(engine::LogLevel::Info), "[info] i\n[warning] w\n[error] e\n");
    EXPECT_EQ(Printed(engine::LogLevel::Warning), "[warning] w\n[error] e\n");
    EXPECT_EQ(Printed(engine::LogLevel::Error), "[error] e\n");

    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    {
        engine::LogCapture capture;
        // With the minimum at Error this line stays off the terminal, so finding it in the capture
        // shows the level does not filter sinks.
        engine::Log::Info("kept");
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "kept")) << "a sink that was set sees every line";
    }
    engine::Log::SetMinimumLevel(engine::LogLevel::Info);
}

TEST(Log, LevelNamesParse) {
    EXPECT_EQ(engine::Log::ParseLevel("info"), engine::LogLevel::Info);
    EXPECT_EQ(engine::Log::ParseLevel("warning"), engine::LogLevel::Warning);
    EXPECT_EQ(engine::Log::ParseLevel("error"), engine::LogLevel::Error);
    // Level names match by exact case only.
    EXPECT_FALSE(engine::Log::ParseLevel("Warning"));
    EXPECT_FALSE(engine::Log::ParseLevel(""));
}
