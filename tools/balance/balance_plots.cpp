// gnuplot script text and a child gnuplot started in the report folder, without a shell.
#include "tools/balance/balance_plots.h"

#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

namespace balance {

namespace {

// Writes a gnuplot script for the run CSVs and runs it in a child process. The file name helpers
// give the report writer and the script the same names, and the names stay relative because the
// child first moves into the report folder. The script is one sequence in which settings last
// until changed, so each picture sets its own output and undoes what would spoil the next. The
// parent waits for the child and turns its exit status into a result and an error text.
constexpr const char* kScriptName = "plots.gp";

std::string Seed(uint32_t seed) { return std::to_string(seed); }

// One plot clause per seed over the given file and columns.
std::string PerSeed(const std::vector<uint32_t>& seeds, std::string (*file)(uint32_t), const std::string& columns,
                    const std::string& style) {
    std::string clauses;
    for (uint32_t seed : seeds) {
        // Goes before each clause but the first, so no comma is left at the end. The backslash
        // carries the plot command over to the next line.
        if (!clauses.empty()) clauses += ", \\\n     ";
        clauses += '\'';
        clauses += file(seed);
        clauses += "' using " + columns + " with " + style + " title 'seed ";
        clauses += Seed(seed);
        clauses += '\'';
    }
    return clauses + "\n";
}

// Must come before the plot command it belongs to. The texts sit inside single quotes unescaped,
// so they must not contain one.
std::string Header(const char* file, const char* title, const char* ylabel) {
    return std::string("set output '") + file + "'\nset title '" + title + "'\nset ylabel '" + ylabel + "'\n";
}

}  // namespace

std::string LevelsFile(uint32_t seed) { return "levels_seed" + Seed(seed) + ".csv"; }
std::string SamplesFile(uint32_t seed) { return "samples_seed" + Seed(seed) + ".csv"; }
std::string PurchasesFile(uint32_t seed) { return "purchases_seed" + Seed(seed) + ".csv"; }

std::string PlotScript(const std::vector<uint32_t>& seeds) {
    std::string s = "set terminal pngcairo size 1200,700\nset datafile separator comma\nset grid\nset key outside right\n";
    s += Header("level_times.png", "Game time per level", "game minutes");
    s += "set xlabel 'level'\nset xtics 1\nset style data linespoints\n";
    // The aims are horizontal lines at 3, 6 and 10 on an axis of minutes. The text ends in a comma
    // and a continued line, ready for the seeds' clauses.
    s += "plot 3 with lines dashtype 2 title 'level 1 aim', 6 with lines dashtype 3 title 'later: 6', "
         "10 with lines dashtype 3 title 'later: 10', \\\n     ";
    // Column 2 holds game seconds, so a level that took 180 is drawn at 3.
    s += PerSeed(seeds, LevelsFile, "1:($2/60)", "linespoints");
    // Undoes the tic at each whole number, which suits levels but not the minutes on the later
    // pictures.
    s += "set xtics autofreq\nset xlabel 'game minutes'\n";
    s += Header("money.png", "Money over time", "money") + "set logscale y\n";
    // A logarithmic axis cannot show zero, so money of 0 or less is drawn as 1.
    s += "plot " + PerSeed(seeds, SamplesFile, "($1/60):($3 > 0 ? $3 : 1)", "lines");
    // Without this the upgrade and crew pictures would be logarithmic too.
    s += "unset logscale y\n";
    // Only the first seed gets an upgrade picture, and front() needs a list that is not empty.
    if (!seeds.empty()) {
        s += Header("upgrades.png", ("Upgrade levels over time, seed " + Seed(seeds.front())).c_str(), "level");
        const std::string file = "'" + SamplesFile(seeds.front()) + "'";
        // Columns 4 to 7 of the samples CSV are the income, speed, minion and merge levels, in the
        // order SamplesCsv writes them.
        s += "plot " + file + " using ($1/60):4 with steps title 'Income', " + file +
             " using ($1/60):5 with steps title 'Speed', \\\n     " + file +
             " using ($1/60):6 with steps title 'Minion', " + file + " using ($1/60):7 with steps title 'Merge'\n";
    }
    s += Header("crew.png", "Crew size", "minions");
    s += "plot " + PerSeed(seeds, SamplesFile, "($1/60):8", "steps");
    return s;
}

bool RunGnuplot(const std::filesystem::path& folder, const std::string& script, std::string& error) {
    const std::filesystem::path file = folder / kScriptName;
    std::ofstream out(file);
    out << script;
    out.close();
    // Tested after close, so a failed open, write or final flush all end here.
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    const pid_t child = fork();
    if (child < 0) {
        error = "cannot start gnuplot";
        return false;
    }
    if (child == 0) {
        // The folder changes in the child only; the parent keeps its working directory. On success
        // execlp does not return.
        if (chdir(folder.c_str()) == 0) execlp("gnuplot", "gnuplot", kScriptName, static_cast<char*>(nullptr));
        // Reached only when chdir or execlp failed. _exit leaves without flushing stream buffers
        // copied from the parent or running its exit handlers.
        _exit(127);
    }
    int status = 0;
    // The order matters: the exit code may be read only once WIFEXITED says the child ended by
    // itself, not by a signal.
    if (waitpid(child, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        const bool missing = WIFEXITED(status) && WEXITSTATUS(status) == 127;
        error = missing ? "gnuplot was not found (Debian package gnuplot-nox); the CSVs and plots.gp are written"
                        : "gnuplot failed on " + file.string();
        return false;
    }
    return true;
}

}  // namespace balance
