// The command line of voxel-crew: what a run was asked to do.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/log.h"

namespace app {

struct AppOptions {
    bool headless = false;
    bool checkContent = false;
    bool autoplay = false;
    // The developer-mode default while the save has none: the pause panel offers the level's
    // test hooks (fail, complete).
    bool devMode = false;
    // Markers under the fingers for recordings of play: "dot" or "hand"; empty shows none.
    std::string touchMarkers;
    uint32_t seed = 1;
    std::filesystem::path dataDir;  // empty: the per-user folder
    std::optional<int> untilLevel;
    std::optional<double> gameSeconds;
    std::filesystem::path screenshot;
    std::optional<double> screenshotAt;
    std::filesystem::path record;
    std::filesystem::path replay;
    // Headless only: the mixed sound of the run as a WAV file.
    std::filesystem::path audioDump;
    // A MagicaVoxel model played as the level in hand, until it is built.
    std::filesystem::path playVox;
    // Window size, or the screen of a headless run; unset: 540x960 window, 1080x1920 headless.
    std::optional<glm::ivec2> size;
    // Lines below it stay off the terminal; unset: warning in a window, info headless.
    std::optional<engine::LogLevel> logLevel;
    engine::LogLevel EffectiveLogLevel() const {
        return logLevel.value_or(headless ? engine::LogLevel::Info : engine::LogLevel::Warning);
    }
};

// A screenshot without --screenshot-at is taken at this game second.
inline constexpr double kDefaultScreenshotSecond = 5.0;

// Exit codes of the binary.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;  // bad content or journal, an unusable save
inline constexpr int kExitUsage = 2;    // unknown option, bad value, a path given that is unusable

// Fills options from argv. Returns an exit code when the program should stop here (help printed:
// 0; bad command line: 2, with the reason on err), nothing when the run should go on. The folders
// and files named are checked when the session opens them.
std::optional<int> ParseOptions(int argc, const char* const* argv, AppOptions& options,
                                std::ostream& out, std::ostream& err);

}  // namespace app
