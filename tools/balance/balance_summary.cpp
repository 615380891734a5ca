// Per-level means, ranges and purchase pace over the runs of a report.
#include "tools/balance/balance_summary.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "game/economy/pello_string_extensions.h"

namespace balance {

namespace {

// Folds the level rows of all runs into one summary per level and prints the summaries as a
// Markdown table. Summarise first lets AddRow pile up sums in the mean fields, and TakeMeans
// divides them later, so until that pass those fields hold totals. Purchase gaps are pooled per
// level beside the summaries and reduced by Median, which sorts its own copy and averages the two
// middle values of an even count.
double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : 0.5 * (values[mid - 1] + values[mid]);
}

// Gaps never span two runs, as last starts afresh on each call. Purchases at 10, 14 and 21 s give
// 4 and 7; a single one gives nothing.
void AddGaps(const RunResult& run, int level, std::vector<double>& gaps) {
    double last = -1.0;
    for (const Purchase& p : run.purchases) {
        if (p.level != level) continue;
        if (last >= 0.0) gaps.push_back(p.time - last);
        last = p.time;
    }
}

void AddRow(LevelSummary& s, const LevelRow& row) {
    // The first row sets the minimum, since the field's initial 0 would win every std::min. This
    // relies on finished being raised only at the end.
    s.minSeconds = s.finished == 0 ? row.gameSeconds : std::min(s.minSeconds, row.gameSeconds);
    s.maxSeconds = std::max(s.maxSeconds, row.gameSeconds);
    s.meanSeconds += row.gameSeconds;
    s.meanMoney += row.money;
    // Sums one rate per run, so the mean weighs runs equally whatever their length: 6 purchases in
    // 90 s add 4.
    if (row.gameSeconds > 0.0) s.purchasesPerMinute += row.Purchases() * 60.0 / row.gameSeconds;
    if (row.firstMerge >= 0.0) {
        ++s.merged;
        s.meanFirstMerge += row.firstMerge;
    }
    ++s.finished;
}

void TakeMeans(LevelSummary& s) {
    if (s.finished > 0) {
        s.meanSeconds /= s.finished;
        s.meanMoney /= s.finished;
        s.purchasesPerMinute /= s.finished;
    }
    // Runs without a merge added nothing to this sum, so it has its own divisor.
    if (s.merged > 0) s.meanFirstMerge /= s.merged;
}

std::string Format(const char* format, double value) {
    char text[48];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string Minutes(double seconds) { return Format("%.1f", seconds / 60.0); }

}  // namespace

std::vector<LevelSummary> Summarise(const std::vector<RunResult>& runs) {
    std::map<int, LevelSummary> byLevel;
    std::map<int, std::vector<double>> gaps;
    for (const RunResult& run : runs) {
        for (const LevelRow& row : run.levels) {
            LevelSummary& s = byLevel[row.level];
            s.level = row.level;
            AddRow(s, row);
            AddGaps(run, row.level, gaps[row.level]);
        }
    }
    std::vector<LevelSummary> levels;
    // The map iterates by ascending key, which gives the level order.
    for (auto& [level, s] : byLevel) {
        s.runs = static_cast<int>(runs.size());
        TakeMeans(s);
        s.medianGap = Median(gaps[level]);
        levels.push_back(s);
    }
    return levels;
}

std::string SummaryTable(const std::vector<LevelSummary>& levels) {
    std::string table =
        "| Level | Finished | Game min (mean) | Range | Purchases/min | Median gap s | First merge s | Money at end |\n"
        "|---:|---:|---:|---:|---:|---:|---:|---:|\n";
    for (const LevelSummary& s : levels) {
        // With no merge the mean is still 0 and would read as a merge at the start, so a dash is
        // shown.
        table += "| " + std::to_string(s.level) + " | " + std::to_string(s.finished) + "/" + std::to_string(s.runs) +
                 " | " + Minutes(s.meanSeconds) + " | " + Minutes(s.minSeconds) + "–" + Minutes(s.maxSeconds) + " | " +
                 Format("%.1f", s.purchasesPerMinute) + " | " + Format("%.1f", s.medianGap) + " | " +
                 (s.merged > 0 ? Format("%.0f", s.meanFirstMerge) : std::string("–")) + " | " +
                 PelloStringExtensions::AbbrivateNum(s.meanMoney) + " |\n";
    }
    return table;
}

// An empty list counts as finished.
bool AllFinished(const std::vector<RunResult>& runs) {
    return std::all_of(runs.begin(), runs.end(), [](const RunResult& run) { return run.finished; });
}

}  // namespace balance
