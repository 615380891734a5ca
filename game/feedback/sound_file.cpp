// Reads the synthesiser settings field by field, so a refusal names the exact place at fault.
#include "game/feedback/sound_file.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/audio/note_names.h"

namespace {

using nlohmann::json;

// Turns JSON text into sound specs or music entries, and refuses the whole text at the first
// fault. The readers descend from the root through sounds or tunes to voices and notes, passing
// along a path that grows with each level. A bad value throws a FieldError carrying that path, and
// Parse catches it at the top and turns it into the caller's error string. Whitelists catch
// unknown fields, while the final loops of ReadSounds and ReadMusic catch missing names.
class FieldError : public std::runtime_error {
public:
    FieldError(const std::string& path, const std::string& why) : std::runtime_error(path + ": " + why) {}
};

// An empty path is the root, so its fields get no leading dot. Deeper calls build paths such as
// "tunes[1].tracks[0].voice.gain".
std::string Join(const std::string& path, const std::string& key) { return path.empty() ? key : path + "." + key; }

// Refuses keys outside the list, so a misspelt optional field is reported instead of silently
// keeping its default. Absent keys are not noticed here; Field does that for the required ones.
const json& Object(const json& value, const std::string& path, std::initializer_list<const char*> keys) {
    if (!value.is_object()) throw FieldError(path.empty() ? "file" : path, "must be an object");
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return it.key() == k; })) {
            throw FieldError(Join(path, it.key()), "is not a known field");
        }
    }
    return value;
}

const json& Field(const json& object, const std::string& path, const char* key) {
    const auto it = object.find(key);
    if (it == object.end()) throw FieldError(Join(path, key), "is missing");
    return *it;
}

const json& List(const json& object, const std::string& path, const char* key) {
    const json& value = Field(object, path, key);
    if (!value.is_array()) throw FieldError(Join(path, key), "must be a list");
    return value;
}

std::string Text(const json& value, const std::string& path) {
    if (!value.is_string()) throw FieldError(path, "must be text");
    return value.get<std::string>();
}

// Both bounds are inclusive and are tested in double, before narrowing to float. A level of -3
// against -40 to -6 fails with "-3 is not in -40 to -6".
float Number(const json& value, const std::string& path, double lo, double hi) {
    if (!value.is_number()) throw FieldError(path, "must be a number");
    const double v = value.get<double>();
    if (!std::isfinite(v) || v < lo || v > hi) {
        std::ostringstream why;
        why << v << " is not in " << lo << " to " << hi;
        throw FieldError(path, why.str());
    }
    return static_cast<float>(v);
}

// An optional number, left as it was when absent.
void Number(const json& object, const std::string& path, const char* key, double lo, double hi, float& out) {
    if (const auto it = object.find(key); it != object.end()) out = Number(*it, Join(path, key), lo, hi);
}

// The position in names becomes the enumerator's value, so each list must follow its enumeration's
// order, counted from 0. In the wave list "square" is at position 2 and yields static_cast<E>(2).
// Reordering either side alone would silently change what a file means.
template <class E>
E Choice(const json& value, const std::string& path, std::initializer_list<const char*> names) {
    const std::string text = Text(value, path);
    int index = 0;
    for (const char* name : names) {
        if (text == name) return static_cast<E>(index);
        ++index;
    }
    std::string list;
    for (const char* name : names) list += (list.empty() ? "" : ", ") + std::string(name);
    throw FieldError(path, "\"" + text + "\" is not one of " + list);
}

// pitched: the voice takes a frequency of its own (a tune's voices take theirs from the notes).
engine::SynthVoice ReadVoice(const json& in, const std::string& path, bool pitched) {
    if (pitched) {
        Object(in, path, {"wave", "frequency", "frequencyEnd", "delay", "attack", "decay", "gain", "filter", "cutoff",
                          "cutoffEnd", "resonance", "vibratoRate", "vibratoDepth"});
    } else {
        // A tune's voice is refused if it gives a frequency, delay, end value or vibrato. The
        // optional reads of those fields below then find nothing and leave the voice's defaults.
        Object(in, path, {"wave", "attack", "decay", "gain", "filter", "cutoff", "resonance"});
    }
    // Starts from the engine's own defaults; apart from the required wave, each field overwrites
    // its default only when the file gives it.
    engine::SynthVoice v;
    v.wave = Choice<engine::SynthWave>(Field(in, path, "wave"), Join(path, "wave"),
                                       {"sine", "triangle", "square", "saw", "noise", "pluck", "mallet"});
    Number(in, path, "frequency", 20, 16000, v.frequency);
    Number(in, path, "frequencyEnd", 20, 16000, v.frequencyEnd);
    Number(in, path, "delay", 0, 5, v.delay);
    Number(in, path, "attack", 0, 2, v.attack);
    Number(in, path, "decay", 0, 10, v.decay);
    Number(in, path, "gain", 0, 4, v.gain);
    if (const auto it = in.find("filter"); it != in.end()) {
        v.filter = Choice<engine::SynthFilter>(*it, Join(path, "filter"), {"none", "lowpass", "bandpass", "highpass"});
    }
    Number(in, path, "cutoff", 20, 20000, v.cutoff);
    Number(in, path, "cutoffEnd", 20, 20000, v.cutoffEnd);
    Number(in, path, "resonance", 0.1, 20, v.resonance);
    Number(in, path, "vibratoRate", 0, 30, v.vibratoRate);
    Number(in, path, "vibratoDepth", 0, 2, v.vibratoDepth);
    return v;
}

engine::SoundSpec ReadSound(const json& in, const std::string& path) {
    Object(in, path, {"name", "seconds", "level", "maxVoices", "minInterval", "voices"});
    engine::SoundSpec spec;
    spec.name = Text(Field(in, path, "name"), Join(path, "name"));
    spec.seconds = Number(Field(in, path, "seconds"), Join(path, "seconds"), 0.02, 5);
    // Soft by rule: no effect may peak above -6 dBFS on its own.
    spec.level = Number(Field(in, path, "level"), Join(path, "level"), -40, -6);
    // Read through a float, because the optional Number writes to one. If absent it stays 0, and a
    // fraction is cut off, so 2.9 becomes 2.
    float maxVoices = 0.0f;
    Number(in, path, "maxVoices", 0, 32, maxVoices);
    spec.maxVoices = static_cast<int>(maxVoices);
    Number(in, path, "minInterval", 0, 2, spec.minInterval);
    const json& voices = List(in, path, "voices");
    if (voices.empty()) throw FieldError(Join(path, "voices"), "must hold at least one voice");
    for (size_t i = 0; i < voices.size(); ++i) {
        // The index goes into the path, so a fault in the second voice is reported under
        // "voices[1]".
        spec.voices.push_back(ReadVoice(voices[i], Join(path, "voices") + "[" + std::to_string(i) + "]", true));
    }
    return spec;
}

// "C4 . E4+G4 ...": one token a step, "." a rest, "+" joins the notes of a chord.
std::vector<std::vector<float>> ReadNotes(const json& value, const std::string& path) {
    std::istringstream in(Text(value, path));
    std::vector<std::vector<float>> steps;
    std::string token;
    while (in >> token) {
        // The step is added before its notes are read, so steps.size() in the message below is the
        // step's number counted from 1.
        std::vector<float>& step = steps.emplace_back();
        if (token == ".") continue;
        std::istringstream notes(token);
        std::string note;
        while (std::getline(notes, note, '+')) {
            const auto hz = engine::NoteFrequency(note);
            if (!hz) throw FieldError(path, "step " + std::to_string(steps.size()) + ": \"" + note + "\" is not a note");
            step.push_back(*hz);
        }
    }
    if (steps.empty()) throw FieldError(path, "must hold at least one step");
    return steps;
}

MusicEntry ReadTune(const json& in, const std::string& path) {
    Object(in, path, {"name", "tempo", "stepsPerBeat", "level", "states", "tracks"});
    MusicEntry entry;
    const std::string name = Text(Field(in, path, "name"), Join(path, "name"));
    // The name is resolved to its enumerator here, so ReadMusic can use the type directly as an
    // index when it looks for duplicates.
    const auto type = MusicFromName(name);
    if (!type) throw FieldError(Join(path, "name"), "\"" + name + "\" is not a music of the game");
    entry.type = *type;
    entry.tune.name = name;
    entry.tune.tempo = Number(Field(in, path, "tempo"), Join(path, "tempo"), 30, 300);
    entry.tune.stepsPerBeat = static_cast<int>(Number(Field(in, path, "stepsPerBeat"), Join(path, "stepsPerBeat"), 1, 8));
    entry.tune.level = Number(Field(in, path, "level"), Join(path, "level"), -40, -6);
    const json& states = List(in, path, "states");
    // An empty list of states passes, unlike an empty list of tracks.
    for (size_t i = 0; i < states.size(); ++i) {
        entry.gameState.push_back(Choice<GameStates>(states[i], Join(path, "states") + "[" + std::to_string(i) + "]",
                                                     {"LoadingLevel", "MainMenu", "Gameplay", "GameOver", "LevelCompleted"}));
    }
    const json& tracks = List(in, path, "tracks");
    if (tracks.empty()) throw FieldError(Join(path, "tracks"), "must hold at least one track");
    for (size_t i = 0; i < tracks.size(); ++i) {
        const std::string at = Join(path, "tracks") + "[" + std::to_string(i) + "]";
        Object(tracks[i], at, {"voice", "noteSeconds", "notes"});
        engine::SequencerTrack track;
        track.voice = ReadVoice(Field(tracks[i], at, "voice"), Join(at, "voice"), false);
        track.noteSeconds = Number(Field(tracks[i], at, "noteSeconds"), Join(at, "noteSeconds"), 0.02, 8);
        track.steps = ReadNotes(Field(tracks[i], at, "notes"), Join(at, "notes"));
        entry.tune.tracks.push_back(std::move(track));
    }
    return entry;
}

std::vector<engine::SoundSpec> ReadSounds(const json& root) {
    Object(root, "", {"sounds"});
    const json& list = List(root, "", "sounds");
    // One slot for each sound, indexed by enumerator. A filled slot reveals a duplicate and an
    // empty one a missing name, whatever order the file uses.
    std::vector<std::optional<engine::SoundSpec>> byName(kSoundCount);
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string path = "sounds[" + std::to_string(i) + "]";
        engine::SoundSpec spec = ReadSound(list[i], path);
        const auto sound = SoundFromName(spec.name);
        if (!sound) throw FieldError(path + ".name", "\"" + spec.name + "\" is not a sound of the game");
        auto& slot = byName[static_cast<size_t>(*sound)];
        if (slot) throw FieldError(path + ".name", "\"" + spec.name + "\" is given twice");
        slot = std::move(spec);
    }
    std::vector<engine::SoundSpec> sounds;
    // Walking the slots in index order puts the result in enumeration order, so the spec at
    // position i belongs to static_cast<Sounds>(i).
    for (int i = 0; i < kSoundCount; ++i) {
        if (!byName[i]) throw FieldError("sounds", "has no \"" + std::string(SoundName(static_cast<Sounds>(i))) + "\"");
        sounds.push_back(std::move(*byName[i]));
    }
    return sounds;
}

std::vector<MusicEntry> ReadMusic(const json& root) {
    Object(root, "", {"tunes"});
    const json& list = List(root, "", "tunes");
    std::vector<MusicEntry> entries;
    // Only flags are kept here, unlike the slots in ReadSounds, because the entries must stay in
    // the file's order.
    std::vector<bool> seen(kMusicCount);
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string path = "tunes[" + std::to_string(i) + "]";
        entries.push_back(ReadTune(list[i], path));
        const auto type = static_cast<size_t>(entries.back().type);
        if (seen[type]) throw FieldError(path + ".name", "\"" + entries.back().tune.name + "\" is given twice");
        seen[type] = true;
    }
    // Runs after the whole list, since a name can be called missing only once each tune has been
    // read.
    for (int i = 0; i < kMusicCount; ++i) {
        if (!seen[i]) throw FieldError("tunes", "has no \"" + std::string(MusicName(static_cast<Musics>(i))) + "\"");
    }
    return entries;
}

// The one place where exceptions become an error string; read does the checking and its return
// type decides T. A range fault ends up as "sounds.json: sounds[3].level: -3 is not in -40 to -6"
// when name is "sounds.json".
template <class T>
std::optional<T> Parse(const std::string& text, const std::string& name, std::string& error, T (*read)(const json&)) {
    try {
        return read(json::parse(text));
    } catch (const json::parse_error& e) {
        error = name + ": is not valid JSON (" + e.what() + ")";
    } catch (const std::exception& e) {
        error = name + ": " + e.what();
    }
    return std::nullopt;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file, std::string& error) {
    // Binary mode keeps the bytes as stored, without newline translation, so offsets in a parse
    // error match the file.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::optional<std::vector<engine::SoundSpec>> SoundFile::ParseSounds(const std::string& text, const std::string& name,
                                                                     std::string& error) {
    return Parse(text, name, error, &ReadSounds);
}

std::optional<std::vector<engine::SoundSpec>> SoundFile::LoadSounds(const std::filesystem::path& file,
                                                                    std::string& error) {
    const auto text = ReadFile(file, error);
    // When reading failed, ReadFile has already filled error, so the empty result needs no message
    // of its own. Otherwise the file's path serves as the name that prefixes a fault.
    return text ? ParseSounds(*text, file.string(), error) : std::nullopt;
}

std::optional<std::vector<MusicEntry>> SoundFile::ParseMusic(const std::string& text, const std::string& name,
                                                             std::string& error) {
    return Parse(text, name, error, &ReadMusic);
}

std::optional<std::vector<MusicEntry>> SoundFile::LoadMusic(const std::filesystem::path& file, std::string& error) {
    const auto text = ReadFile(file, error);
    return text ? ParseMusic(*text, file.string(), error) : std::nullopt;
}
