// Checks the content folder file by file, so one bad file does not hide the state of the others.
#include "app/runner/content_check.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <ostream>
#include <string>
#include <vector>

#include "app/runner/app_options.h"
#include "game/bonus/bonus_model_file.h"
#include "game/economy/currency_file.h"
#include "game/economy/economy_content.h"
#include "game/economy/upgrade_file.h"
#include "game/feedback/sound_file.h"
#include "game/minions/minion_file.h"
#include "game/site/level_file.h"

namespace app {

namespace {

// Loads one file; the summary line when it passes, nothing with the error when not.
using Checker = std::function<std::optional<std::string>(const std::filesystem::path&, std::string&)>;

// Like the other checkers, returns nothing on failure and leaves the reason in error, which
// CheckContent prints after "bad".
std::optional<std::string> CheckLevel(const std::filesystem::path& file, std::string& error) {
    const auto level = LevelFile::Load(file, error);
    if (!level) return std::nullopt;
    return std::to_string(level->VoxelCount()) + " voxels, " + std::to_string(level->VoxelFloors.size()) +
           " floors, " + std::to_string(level->PlatformFloors.size()) + " platform floors";
}

// The list with every level it names and every bonus model it plays.
std::optional<std::string> CheckLevelList(const std::filesystem::path& file, std::string& error) {
    // LoadList takes the folder, not the file: for assets/levels/levels.json it gets
    // assets/levels.
    const auto list = LevelFile::LoadList(file.parent_path(), error);
    if (!list) return std::nullopt;
    std::string summary =
        std::to_string(list->levels.size()) + " levels, the loop restarts at " + std::to_string(list->repeatIndex);
    // With bonusEvery at 0 the summary ends here, before the bonus models are loaded, so none of
    // them is checked.
    if (list->bonusEvery == 0) return summary + ", no bonus rounds";
    // Two steps up from assets/levels/levels.json is assets, where the bonus folder sits beside
    // levels.
    const std::filesystem::path bonusFolder = file.parent_path().parent_path() / BonusModelFile::kFolder;
    const auto models = BonusModelFile::LoadAll(bonusFolder, list->bonusModels, error);
    if (!models) return std::nullopt;
    // With one model called "duck" of 310 voxels and bonusEvery 4, this adds ", a bonus round
    // after every 4 levels with duck (310 voxels)".
    summary += ", a bonus round after every " + std::to_string(list->bonusEvery) + " levels with";
    for (const BonusModelData& model : *models) {
        summary += " " + model.name + " (" + std::to_string(model.voxelDatas.size()) + " voxels)";
    }
    return summary;
}

std::optional<std::string> CheckCurrencies(const std::filesystem::path& file, std::string& error) {
    const auto data = CurrencyFile::Load(file, error);
    if (!data) return std::nullopt;
    return std::to_string(data->allCurrencies.size()) + " currencies";
}

std::optional<std::string> CheckUpgrades(const std::filesystem::path& file, std::string& error) {
    const auto upgrades = UpgradeFile::Load(file, error);
    if (!upgrades) return std::nullopt;
    return std::to_string(upgrades->size()) + " upgrades";
}

std::optional<std::string> CheckMinions(const std::filesystem::path& file, std::string& error) {
    const auto levels = MinionFile::Load(file, error);
    if (!levels) return std::nullopt;
    return std::to_string(levels->size()) + " minion levels";
}

std::optional<std::string> CheckSounds(const std::filesystem::path& file, std::string& error) {
    const auto sounds = SoundFile::LoadSounds(file, error);
    if (!sounds) return std::nullopt;
    return std::to_string(sounds->size()) + " sounds";
}

std::optional<std::string> CheckMusic(const std::filesystem::path& file, std::string& error) {
    const auto tunes = SoundFile::LoadMusic(file, error);
    if (!tunes) return std::nullopt;
    return std::to_string(tunes->size()) + " tunes";
}

// The one table of data files, keyed by bare file name. CheckerFor looks files up in it and
// RequiredFiles lists its keys, so an entry added here makes a file both known and required. It is
// built on the first call and lives until exit, which keeps the returned reference valid.
const std::map<std::string, Checker>& DataCheckers() {
    static const std::map<std::string, Checker> checkers = {
        {EconomyContent::kCurrencyFile, CheckCurrencies},
        {"minions.json", CheckMinions},
        {EconomyContent::kUpgradeFile, CheckUpgrades},
        {SoundFile::kSoundsFile, CheckSounds},
        {SoundFile::kMusicFile, CheckMusic},
    };
    return checkers;
}

// What the game loads at start; the level files it names are checked with the list.
std::vector<std::string> RequiredFiles() {
    std::vector<std::string> files = {"levels/levels.json"};
    // The folder prefix must match the way CheckContent writes names into its seen set, such as
    // "data/minions.json"; otherwise a file that is present would be reported missing.
    for (const auto& [name, checker] : DataCheckers()) files.push_back("data/" + name);
    return files;
}

// Lists the .json files directly in the folder, without going into subfolders. A folder that
// cannot be opened gives an empty list, and CheckContent then reports its required files as
// missing.
std::vector<std::filesystem::path> JsonFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes the report come out in the same order on each
    // run.
    std::sort(files.begin(), files.end());
    return files;
}

// Chooses by the parent folder's name first: levels/levels.json gets the list checker, another
// file in levels gets the level checker, and the rest are looked up by name in the table. An
// unknown name gives an empty Checker, which tests false.
Checker CheckerFor(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    const std::string folder = file.parent_path().filename().string();
    if (folder == "levels") return name == "levels.json" ? Checker(CheckLevelList) : Checker(CheckLevel);
    const auto found = DataCheckers().find(name);
    return found == DataCheckers().end() ? Checker() : found->second;
}

}  // namespace

int CheckContent(const std::filesystem::path& assets, std::ostream& out) {
    // Without this test an empty path would make "levels" and "data" relative to the current
    // folder.
    if (assets.empty()) {
        out << "bad assets: cannot find the game's assets folder (set VOXEL_CREW_ASSETS)\n";
        return kExitFailure;
    }
    bool allGood = true;
    std::set<std::string> seen;
    for (const char* folder : {"levels", "data"}) {
        for (const auto& file : JsonFiles(assets / folder)) {
            const std::string shown = std::filesystem::path(folder) / file.filename();
            // Added before the check runs, so a file that is present but bad gets its one line
            // here and is not called missing as well.
            seen.insert(shown);
            std::string error;
            const Checker checker = CheckerFor(file);
            const auto summary = checker ? checker(file, error) : std::nullopt;
            // A .json file that no checker claims fails the whole check, so a misspelt name in
            // data shows up twice: once as unknown, once as the missing required file.
            if (!checker) error = "no checker knows this file";
            if (summary) {
                out << "ok " << shown << ": " << *summary << "\n";
            } else {
                out << "bad " << shown << ": " << error << "\n";
                allGood = false;
            }
        }
    }
    for (const std::string& needed : RequiredFiles()) {
        if (seen.count(needed) != 0) continue;
        out << "bad " << needed << ": is missing; the game cannot start without it\n";
        allGood = false;
    }
    // One bad or missing file is enough for the failure code, but the loops above have still
    // reported on the others.
    return allGood ? kExitOk : kExitFailure;
}

}  // namespace app
