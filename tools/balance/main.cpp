// balance: the player bot over every level for several seeds, and a report folder of CSVs and plots.
#include <iostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "tools/balance/balance_report.h"
#include "tools/balance/balance_run.h"
#include "tools/balance/balance_summary.h"

namespace {

// Plays one bot run per seed, in the order given, then writes the report folder and prints a
// summary. AddOptions binds the options to the fields of Arguments by reference, so that object
// must outlive the parse, and its initial values serve as defaults. Progress and errors go to
// standard error, leaving standard output to the summary. Once parsing succeeds, the exit code is
// 0 only if the report was written and every run finished.
constexpr int kFailed = 1;

struct Arguments {
    std::string assets = VC_SOURCE_DIR "/assets";
    std::string output;
    std::vector<uint32_t> seeds{1, 2, 3};
    int levels = 0;
    double sampleEvery = 5.0;
    double maxHours = 6.0;
    bool noPlots = false;
};

void AddOptions(CLI::App& app, Arguments& args) {
    app.add_option("-o,--output", args.output, "report folder")->required();
    app.add_option("--assets", args.assets, "content folder with levels/ and data/")->check(CLI::ExistingDirectory);
    app.add_option("--seeds", args.seeds, "one run per seed")->delimiter(',');
    app.add_option("--levels", args.levels, "levels per run (0: the whole list once)")->check(CLI::NonNegativeNumber);
    app.add_option("--sample-every", args.sampleEvery, "game seconds between samples")->check(CLI::PositiveNumber);
    app.add_option("--max-hours", args.maxHours, "game hours before a run gives up")->check(CLI::PositiveNumber);
    app.add_flag("--no-plots", args.noPlots, "write the CSVs and summary only");
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Plays every level with the player bot and writes a balance report"};
    Arguments args;
    AddOptions(app, args);
    // The macro returns from main itself on bad arguments and after printing help.
    CLI11_PARSE(app, argc, argv);

    std::vector<balance::RunResult> runs;
    for (uint32_t seed : args.seeds) {
        std::cerr << "balance: seed " << seed << "\n";
        // Filled by position, so this must follow the field order of RunSetup. Hours become
        // seconds: 6 gives 21600.
        balance::RunSetup setup{args.assets, seed, args.levels, args.sampleEvery, args.maxHours * 3600.0};
        runs.push_back(balance::Play(setup));
        // A content error ends the program at once, without a report for earlier seeds.
        if (!runs.back().contentError.empty()) {
            std::cerr << "balance: " << runs.back().contentError << "\n";
            return kFailed;
        }
    }
    std::string error;
    const bool written = balance::WriteReport(args.output, runs, !args.noPlots, error);
    // Printed even when writing failed, so the results of the runs still show.
    std::cout << balance::SummaryText(runs);
    if (!written) std::cerr << "balance: " << error << "\n";
    return written && balance::AllFinished(runs) ? 0 : kFailed;
}
