// Writing the report folder from finished runs.
#include "tools/balance/balance_report.h"

#include <fstream>

#include "tools/balance/balance_csv.h"
#include "tools/balance/balance_plots.h"
#include "tools/balance/balance_summary.h"

namespace balance {

namespace {

// Turns finished runs into a folder of files, stopping at the first one that cannot be written.
// Each run gives three CSVs named by its seed, then come one summary and one error list for all
// runs. The plots come last because gnuplot reads the CSVs from that folder. After a failure the
// files already written stay, and error tells what went wrong.
bool WriteFile(const std::filesystem::path& file, const std::string& text, std::string& error) {
    std::ofstream out(file, std::ios::binary);
    out << text;
    // Closing before the test makes a failure in the last flush count as a failed write.
    out.close();
    if (!out) error = "cannot write " + file.string();
    return static_cast<bool>(out);
}

std::string ErrorsText(const std::vector<RunResult>& runs) {
    std::string text;
    for (const RunResult& run : runs) {
        // The prefix tells the runs apart in the shared file. Without any errors the text is
        // empty, and errors.txt is still written.
        for (const std::string& line : run.errors) text += "seed " + std::to_string(run.seed) + ": " + line + "\n";
    }
    return text;
}

}  // namespace

std::string SummaryText(const std::vector<RunResult>& runs) {
    std::string text = SummaryTable(Summarise(runs));
    for (const RunResult& run : runs) {
        if (run.finished) continue;
        // Counts the levels completed before the run stopped; the seconds are cut, not rounded, so
        // 5399.9 shows as 5399.
        text += "\nSeed " + std::to_string(run.seed) + " did not finish: " + std::to_string(run.levels.size()) +
                " levels in " + std::to_string(static_cast<long long>(run.gameSeconds)) + " game s.\n";
    }
    return text;
}

bool WriteReport(const std::filesystem::path& folder, const std::vector<RunResult>& runs, bool plots,
                 std::string& error) {
    std::error_code ec;
    // A folder that already exists is no error, and files of the same name in it are overwritten.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = "cannot create " + folder.string() + " (" + ec.message() + ")";
        return false;
    }
    std::vector<uint32_t> seeds;
    for (const RunResult& run : runs) {
        // Keeps the order of the runs; the first seed is the one whose upgrades are plotted.
        seeds.push_back(run.seed);
        if (!WriteFile(folder / LevelsFile(run.seed), LevelsCsv(run), error) ||
            !WriteFile(folder / SamplesFile(run.seed), SamplesCsv(run), error) ||
            !WriteFile(folder / PurchasesFile(run.seed), PurchasesCsv(run), error)) {
            return false;
        }
    }
    if (!WriteFile(folder / "summary.md", SummaryText(runs), error)) return false;
    if (!WriteFile(folder / "errors.txt", ErrorsText(runs), error)) return false;
    // Without plots the report is complete here and gnuplot is not started.
    return !plots || RunGnuplot(folder, PlotScript(seeds), error);
}

}  // namespace balance
