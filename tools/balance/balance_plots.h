// The report's pictures: a gnuplot script over the run CSVs, and running it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace balance {

// CSV file names of one run, as the report folder holds them.
std::string LevelsFile(uint32_t seed);
std::string SamplesFile(uint32_t seed);
std::string PurchasesFile(uint32_t seed);

// Draws level_times.png, money.png, upgrades.png and crew.png from the runs' CSVs in the same folder.
std::string PlotScript(const std::vector<uint32_t>& seeds);

// Runs gnuplot on the script inside folder; false with error when it cannot be run or fails.
bool RunGnuplot(const std::filesystem::path& folder, const std::string& script, std::string& error);

}  // namespace balance
