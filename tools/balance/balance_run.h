// One bot-played game for the balance report: what each level took and how the economy moved.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace balance {

// The upgrades in the game's order: Income, Speed, Minion, Merge.
inline constexpr int kUpgradeCount = 4;

struct LevelRow {
    int level = 0;
    double gameSeconds = 0.0;
    double money = 0.0;
    // Income and Speed keep their levels; Minion and Merge are reset at each level's end.
    int incomeLevel = 0;
    int speedLevel = 0;
    // Purchases during the level, by upgrade.
    int bought[kUpgradeCount] = {};
    // Minions of each minion level at the end.
    std::vector<int> crew;
    // Game seconds from the level's start to its first merge; negative without one.
    double firstMerge = -1.0;

    int Purchases() const;
};

struct Sample {
    // Game seconds since the run began.
    double time = 0.0;
    int level = 0;
    double money = 0.0;
    int upgradeLevel[kUpgradeCount] = {};
    int crew = 0;
};

struct Purchase {
    double time = 0.0;
    int level = 0;
    int upgrade = 0;
};

struct RunResult {
    uint32_t seed = 0;
    std::vector<LevelRow> levels;
    std::vector<Sample> samples;
    std::vector<Purchase> purchases;
    bool finished = false;
    double gameSeconds = 0.0;
    // Error lines the game logged.
    std::vector<std::string> errors;
    // Set when the content did not load and nothing was played.
    std::string contentError;
};

struct RunSetup {
    std::filesystem::path assets;
    uint32_t seed = 1;
    // Levels to finish; 0: every level of the list once.
    int levels = 0;
    double sampleEvery = 5.0;
    // The run gives up after this much game time.
    double maxGameSeconds = 6.0 * 3600.0;
};

// Plays from a fresh memory save on a headless screen, as the app's headless autoplay does.
RunResult Play(const RunSetup& setup);

}  // namespace balance
