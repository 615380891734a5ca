// CSV text with a header row, numbers written the same whatever the machine's locale.
#include "tools/balance/balance_csv.h"

#include <algorithm>
#include <cstdio>

namespace balance {

namespace {

// Turns a finished run into three CSV texts, each built by appending to one string. Every row
// starts with a bare value and goes on through Field, which puts the comma in front. Headers and
// rows are written by separate code, so a column added, removed or moved must change in both, and
// also in the gnuplot script, which picks columns by number.
std::string Number(double value, const char* format = "%.15g") {
    char text[48];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Gives rows of different crew lengths one common column count; a run without levels gives 0 and
// no crew columns.
size_t CrewWidth(const RunResult& run) {
    size_t width = 0;
    for (const LevelRow& row : run.levels) width = std::max(width, row.crew.size());
    return width;
}

// Nothing is quoted or escaped, so a value must not contain a comma or line break.
void Field(std::string& csv, const std::string& value) {
    csv += ',';
    csv += value;
}

// 30 purchases in 90 seconds give 20. A time of zero gives 0 instead of a division by zero.
double PerMinute(int count, double seconds) { return seconds > 0.0 ? count * 60.0 / seconds : 0.0; }

}  // namespace

std::string UpgradeName(int upgrade) {
    static const char* const kNames[kUpgradeCount] = {"Income", "Speed", "Minion", "Merge"};
    // The names stand in the order of the upgrade numbers. A number outside the range gives text
    // such as "upgrade 7" instead of reading past the table.
    return upgrade >= 0 && upgrade < kUpgradeCount ? kNames[upgrade] : "upgrade " + std::to_string(upgrade);
}

std::string LevelsCsv(const RunResult& run) {
    const size_t width = CrewWidth(run);
    std::string csv = "level,game_seconds,money,income_level,speed_level";
    for (int t = 0; t < kUpgradeCount; ++t) Field(csv, UpgradeName(t) + "_bought");
    csv += ",purchases_per_minute,first_merge_seconds";
    for (size_t i = 0; i < width; ++i) Field(csv, "crew_L" + std::to_string(i));
    csv += '\n';
    for (const LevelRow& row : run.levels) {
        csv += std::to_string(row.level);
        Field(csv, Number(row.gameSeconds, "%.1f"));
        Field(csv, Number(row.money));
        Field(csv, std::to_string(row.incomeLevel));
        Field(csv, std::to_string(row.speedLevel));
        for (int count : row.bought) Field(csv, std::to_string(count));
        Field(csv, Number(PerMinute(row.Purchases(), row.gameSeconds), "%.2f"));
        // A negative time means no merge was bought. The cell stays empty but its comma is kept,
        // so later columns do not move.
        Field(csv, row.firstMerge < 0.0 ? std::string() : Number(row.firstMerge, "%.1f"));
        // Short crews are filled up with zeros: with width 3, a crew of {4, 1} is written as
        // 4,1,0.
        for (size_t i = 0; i < width; ++i) Field(csv, std::to_string(i < row.crew.size() ? row.crew[i] : 0));
        csv += '\n';
    }
    return csv;
}

std::string SamplesCsv(const RunResult& run) {
    std::string csv = "game_seconds,level,money,income_level,speed_level,minion_level,merge_level,crew\n";
    for (const Sample& s : run.samples) {
        csv += Number(s.time, "%.1f");
        Field(csv, std::to_string(s.level));
        Field(csv, Number(s.money));
        // Goes by upgrade number, which must match the four level names in the header above.
        for (int level : s.upgradeLevel) Field(csv, std::to_string(level));
        Field(csv, std::to_string(s.crew));
        csv += '\n';
    }
    return csv;
}

std::string PurchasesCsv(const RunResult& run) {
    std::string csv = "game_seconds,level,upgrade\n";
    for (const Purchase& p : run.purchases) {
        csv += Number(p.time, "%.1f");
        Field(csv, std::to_string(p.level));
        Field(csv, UpgradeName(p.upgrade));
        csv += '\n';
    }
    return csv;
}

}  // namespace balance
