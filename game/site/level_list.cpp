// levels.json: the level files in play order and the index the loop restarts from.
#include <fstream>

#include <nlohmann/json.hpp>

#include "game/site/level_file.h"
#include "game/site/level_json.h"

namespace {

// Level names are plain file names in the levels folder, never paths out of it.
bool IsPlainName(const std::string& name) {
    // Both kinds of slash are refused on every platform, and two dots are refused anywhere in the
    // name, so "a..b.json" fails as well as "../a.json".
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}

// "bonus": {"every": 3, "models": ["cake.vox", ...]}; the model files are read by the bonus round.
void ReadBonus(const LevelJson& bonus, LevelList& list) {
    bonus.OnlyKeys({"every", "models"});
    list.bonusEvery = bonus.Field("every").Int();
    // An interval of 1 is the least accepted; 0 is refused with "0 is below 1".
    if (list.bonusEvery < 1) {
        throw LevelFieldError(bonus.Field("every").Path(), std::to_string(list.bonusEvery) + " is below 1");
    }
    const LevelJson models = bonus.Field("models");
    if (models.Size() == 0) throw LevelFieldError(models.Path(), "the list of bonus models is empty");
    for (size_t i = 0; i < models.Size(); ++i) {
        const std::string name = models.At(i).Text();
        // The length test comes first so that size() - 4 cannot wrap round, and it also demands a
        // stem: ".vox" alone fails and "a.vox" passes. The comparison is case-sensitive, so
        // "cake.VOX" is refused.
        const bool vox = name.size() > 4 && name.compare(name.size() - 4, 4, ".vox") == 0;
        if (!IsPlainName(name) || !vox) {
            throw LevelFieldError(models.At(i).Path(), "'" + name + "' is not a .vox file name");
        }
        list.bonusModels.push_back(name);
    }
}

}  // namespace

std::optional<LevelList> LevelFile::LoadList(const std::filesystem::path& folder, std::string& error) {
    const std::filesystem::path listFile = folder / "levels.json";
    std::ifstream in(listFile);
    if (!in) {
        error = listFile.string() + ": cannot be read";
        return std::nullopt;
    }
    LevelList list;
    try {
        const nlohmann::json json = nlohmann::json::parse(in);
        // LevelJson keeps a reference to the value, so json has to outlive root and whatever is
        // read through it.
        const LevelJson root(json, "");
        root.OnlyKeys({"levels", "repeatIndex", "bonus"});
        const LevelJson names = root.Field("levels");
        if (names.Size() == 0) throw LevelFieldError("levels", "the list of levels is empty");
        list.repeatIndex = root.Field("repeatIndex").Int();
        // The index counts from zero: with 5 levels, 0 to 4 pass. The empty list was refused
        // above, so Size() - 1 in the message cannot wrap.
        if (list.repeatIndex < 0 || list.repeatIndex >= static_cast<int>(names.Size())) {
            throw LevelFieldError("repeatIndex", std::to_string(list.repeatIndex) + " is not in 0.." +
                                                     std::to_string(names.Size() - 1));
        }
        for (size_t i = 0; i < names.Size(); ++i) {
            const std::string name = names.At(i).Text();
            if (!IsPlainName(name)) throw LevelFieldError(names.At(i).Path(), "'" + name + "' is not a file name");
            // One level that fails to load refuses the whole list; the levels read before it are
            // dropped with it.
            auto level = Load(Resolve(folder, name), error);
            if (!level) return std::nullopt;
            list.levels.push_back(std::move(*level));
        }
        // The bonus block is optional; without it the list keeps its default bonus values.
        if (root.Has("bonus")) ReadBonus(root.Field("bonus"), list);
    } catch (const nlohmann::json::exception& e) {  // parse errors, and numbers too big for a double
        error = listFile.string() + ": not valid JSON (" + e.what() + ")";
        return std::nullopt;
    } catch (const LevelFieldError& e) {
        // The exception already names the field, so only the file goes in front: an index of 7
        // with 5 levels ends in "repeatIndex: 7 is not in 0..4".
        error = listFile.string() + ": " + e.what();
        return std::nullopt;
    }
    return list;
}
