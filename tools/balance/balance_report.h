// The report folder: the CSVs of every run, summary.md, errors.txt and, if asked, the plots.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/balance/balance_run.h"

namespace balance {

// Creates the folder if needed; false with error naming the file that could not be written.
bool WriteReport(const std::filesystem::path& folder, const std::vector<RunResult>& runs, bool plots,
                 std::string& error);

// summary.md's text: the table, then which runs did not finish.
std::string SummaryText(const std::vector<RunResult>& runs);

}  // namespace balance
