// minions.json to minion levels, then the rules the roster and the stack visuals rely on.
#include "game/minions/minion_file.h"

#include <algorithm>

#include "game/economy/asset_json.h"

namespace {

// Shipped: stacks of 2 to 48 blocks on 2 to 108 slots, speeds 1 to 36 times the base; every slot
// is an object of the stack visual, and a far faster minion would pass its targets in one frame.
constexpr int kMostStack = 1000;
// Kept above zero: a speed of zero would leave a minion standing still.
constexpr float kLeastSpeed = 0.1f;
constexpr float kMostSpeed = 100.0f;

MinionLevel ReadLevel(const AssetJson& in) {
    in.OnlyKeys({"level", "stackLimit", "speedMultiplier", "stackSlots"});
    MinionLevel level;
    // Read without a range, because CheckLevel later demands that it equal the entry's index.
    level.level = in.Field("level").Int();
    level.stackLimit = in.Field("stackLimit").Int(1, kMostStack);
    level.speedMultiplier = in.Field("speedMultiplier").Float(kLeastSpeed, kMostSpeed);
    level.stackSlots = in.Field("stackSlots").Int(1, kMostStack);
    return level;
}

std::vector<MinionLevel> ReadLevels(const nlohmann::json& json) {
    const AssetJson root(json, "");
    root.OnlyKeys({"levels"});
    const AssetJson list = root.Field("levels");
    std::vector<MinionLevel> levels;
    for (size_t i = 0; i < list.Size(); ++i) levels.push_back(ReadLevel(list.At(i)));
    return levels;
}

// Returns the first fault found in one level, or an empty string. mostCarried must be the
// MostCarried entry for the same index, since both the slot test and the wording of its message
// depend on it.
std::string CheckLevel(const MinionLevel& level, size_t index, int mostCarried) {
    const std::string at = "levels[" + std::to_string(index) + "]";
    if (level.level != static_cast<int>(index)) {
        return at + ".level: must equal its place in the list (" + std::to_string(index) + "), not " +
               std::to_string(level.level);
    }
    if (level.stackSlots < mostCarried) {
        // Names whichever cause set the requirement. With limits 2 and 4, level 1 must show max(4,
        // 3 * 2) = 6 blocks, so 5 slots fail and the message blames three merged level-0 minions
        // carrying 6. Level 0 has nothing below it, so there the stack limit is the cause.
        const std::string why = index == 0 || mostCarried == level.stackLimit
                                    ? "the stack limit of " + std::to_string(level.stackLimit)
                                    : "three merged level-" + std::to_string(index - 1) + " minions carrying " +
                                          std::to_string(mostCarried) + " blocks";
        return at + ".stackSlots: " + std::to_string(level.stackSlots) + " slots cannot show " + why;
    }
    return "";
}

}  // namespace

std::vector<int> MinionFile::MostCarried(const std::vector<MinionLevel>& levels) {
    std::vector<int> most;
    for (const MinionLevel& level : levels) {
        // Triples the running maximum, not the lower level's own limit, because the minions being
        // merged may already hold blocks from an earlier merge. Limits 2, 4, 20 give 2, 6, 20;
        // limits 2, 4, 10 give 2, 6, 18.
        const int merged = most.empty() ? 0 : 3 * most.back();
        most.push_back(std::max(level.stackLimit, merged));
    }
    return most;
}

std::string MinionFile::Check(const std::vector<MinionLevel>& levels) {
    // An empty list would pass the loop below without a fault, so it is refused here.
    if (levels.empty()) return "levels: must hold at least one minion level";
    const std::vector<int> most = MostCarried(levels);
    for (size_t i = 0; i < levels.size(); ++i) {
        if (std::string fault = CheckLevel(levels[i], i, most[i]); !fault.empty()) return fault;
    }
    return "";
}

std::optional<std::vector<MinionLevel>> MinionFile::Parse(const std::string& text, const std::string& name,
                                                          std::string& error) {
    try {
        std::vector<MinionLevel> levels = ReadLevels(nlohmann::json::parse(text));
        // Runs only once every field has been read, so a field error is reported ahead of a broken
        // rule between levels.
        if (std::string fault = Check(levels); !fault.empty()) {
            error = name + ": " + fault;
            return std::nullopt;
        }
        return levels;
    } catch (const nlohmann::json::parse_error& e) {
        error = name + ": not valid JSON (" + e.what() + ")";
    } catch (const AssetFieldError& e) {
        error = name + ": " + e.what();
    }
    return std::nullopt;
}

std::optional<std::vector<MinionLevel>> MinionFile::Load(const std::filesystem::path& file, std::string& error) {
    auto text = AssetJson::ReadText(file, error);
    // ReadText was given the same error string, so nothing is added to it here.
    if (!text) return std::nullopt;
    return Parse(*text, file.string(), error);
}
