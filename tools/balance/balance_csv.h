// The report's CSV files: one row per level, per sample and per purchase of a run.
#pragma once

#include <string>

#include "tools/balance/balance_run.h"

namespace balance {

// "Income", "Speed", "Minion" or "Merge".
std::string UpgradeName(int upgrade);

// Crew columns run to the widest crew of the run (crew_L0, crew_L1, ...).
std::string LevelsCsv(const RunResult& run);
std::string SamplesCsv(const RunResult& run);
std::string PurchasesCsv(const RunResult& run);

}  // namespace balance
