// The report's summary: each level over all runs, as a Markdown table.
#pragma once

#include <string>
#include <vector>

#include "tools/balance/balance_run.h"

namespace balance {

struct LevelSummary {
    int level = 0;
    // Runs that finished this level, of all runs.
    int finished = 0;
    int runs = 0;
    double meanSeconds = 0.0, minSeconds = 0.0, maxSeconds = 0.0;
    double purchasesPerMinute = 0.0;
    // Median game seconds between two purchases of the level, over every run; 0 with fewer than two.
    double medianGap = 0.0;
    // Runs that merged during the level, and the mean game second of their first merge.
    int merged = 0;
    double meanFirstMerge = 0.0;
    double meanMoney = 0.0;
};

// One entry per level that any run reached, in level order.
std::vector<LevelSummary> Summarise(const std::vector<RunResult>& runs);
std::string SummaryTable(const std::vector<LevelSummary>& levels);
// True when every run finished every level it was given.
bool AllFinished(const std::vector<RunResult>& runs);

}  // namespace balance
