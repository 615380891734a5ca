// A whole headless game played by the bot from a fresh save, as the app runs it; for tests and benchmarks.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct AutoplayRun {
    std::vector<std::string> lines;
    // Every saved key with its stored text, int or float, as text.
    std::map<std::string, std::string> save;
    bool finished = false;
    int64_t frames = 0;
    double gameSeconds = 0.0;
    std::vector<std::string> errors;

    // Plays until the bot has finished untilLevel levels or maxFrames have passed; with bonusEvery
    // above 0, a bonus round of the shipped girl model follows every bonusEvery-th level.
    static AutoplayRun Play(uint32_t seed, int untilLevel, int64_t maxFrames, int bonusEvery = 0);
};
