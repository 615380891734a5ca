// sounds.json and music.json: the shipped files load whole, and each kind of bad value is refused by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "game/feedback/sound_file.h"

namespace {

using nlohmann::json;

// Checks the readers of the two audio data files from both sides. The shipped files must load
// whole, and a copy of them with one thing changed must be refused with a message that names the
// file, the path of the field and the reason. This helper supplies the good document from the
// source tree; the tests break it, turn it back into text and hand it to the parser, so nothing on
// disk is touched. Because the rest of the document stays valid, the refusal can be put down to
// that one change.
json Shipped(const char* file) {
    std::ifstream in(std::filesystem::path(VC_SOURCE_DIR) / "assets/data" / file);
    return json::parse(in);
}

TEST(SoundFile, TheShippedFilesHoldEverySoundAndTuneInOrder) {
    std::string error;
    const auto sounds = SoundFile::LoadSounds(std::filesystem::path(VC_SOURCE_DIR) / "assets/data/sounds.json", error);
    ASSERT_TRUE(sounds) << error;
    ASSERT_EQ(sounds->size(), static_cast<size_t>(kSoundCount));
    // The order matters as well as the names: entry i has to be the sound whose enum value is i,
    // so that a list can be indexed by the enum.
    for (int i = 0; i < kSoundCount; ++i) EXPECT_EQ((*sounds)[i].name, SoundName(static_cast<Sounds>(i)));
    const auto music = SoundFile::LoadMusic(std::filesystem::path(VC_SOURCE_DIR) / "assets/data/music.json", error);
    ASSERT_TRUE(music) << error;
    EXPECT_EQ(music->size(), static_cast<size_t>(kMusicCount));
}

TEST(SoundFile, BadSoundsAreRefusedNamingTheField) {
    const struct {
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*change)(json&);
        const char* error;
    } cases[] = {
        {[](json& j) { j["sounds"].erase(3); }, "sounds: has no \"DwarfScream\""},
        {[](json& j) { j["sounds"][1]["name"] = "Moo"; }, "sounds[1].name: \"Moo\" is not a sound of the game"},
        {[](json& j) { j["sounds"][1]["name"] = "ButtonClick"; }, "sounds[1].name: \"ButtonClick\" is given twice"},
        {[](json& j) { j["sounds"][0]["level"] = -3; }, "sounds[0].level: -3 is not in -40 to -6"},
        {[](json& j) { j["sounds"][0]["voices"][0]["wave"] = "organ"; }, "sounds[0].voices[0].wave: \"organ\" is not one of"},
        {[](json& j) { j["sounds"][0]["voices"][0]["pitch"] = 3; }, "sounds[0].voices[0].pitch: is not a known field"},
        {[](json& j) { j["sounds"][0]["voices"] = json::array(); }, "sounds[0].voices: must hold at least one voice"},
        {[](json& j) { j["sounds"][2]["seconds"] = "long"; }, "sounds[2].seconds: must be a number"},
        {[](json& j) { j["sounds"][2].erase("seconds"); }, "sounds[2].seconds: is missing"},
    };
    for (const auto& c : cases) {
        // Read anew for each case, so one case's damage does not carry over into the next.
        json j = Shipped("sounds.json");
        c.change(j);
        std::string error;
        EXPECT_FALSE(SoundFile::ParseSounds(j.dump(), "sounds.json", error));
        // Searched for as a part of the message, since some cases give only its beginning. A level
        // of -3, for example, must yield "sounds.json: sounds[0].level: -3 is not in -40 to -6".
        EXPECT_NE(error.find(std::string("sounds.json: ") + c.error), std::string::npos) << error;
    }
    std::string error;
    // Text cut off inside the array is refused as a whole, before a field can be named.
    EXPECT_FALSE(SoundFile::ParseSounds("{\"sounds\": [", "sounds.json", error));
    EXPECT_NE(error.find("sounds.json: is not valid JSON"), std::string::npos) << error;
}

TEST(SoundFile, BadTunesAreRefusedNamingTheField) {
    // Array positions in the messages count from 0 but note steps count from 1, and a dot takes up
    // a step: in "C4 . H2" the bad note is step 3. Notes made of blanks alone hold no step at all.
    const struct {
        void (*change)(json&);
        const char* error;
    } cases[] = {
        {[](json& j) { j["tunes"].erase(1); }, "tunes: has no \"GamePlay\""},
        {[](json& j) { j["tunes"][0]["states"][0] = "Paused"; }, "tunes[0].states[0]: \"Paused\" is not one of"},
        {[](json& j) { j["tunes"][0]["tracks"][0]["notes"] = "C4 . H2"; }, "tunes[0].tracks[0].notes: step 3: \"H2\" is not a note"},
        {[](json& j) { j["tunes"][0]["tracks"][0]["notes"] = "  "; }, "tunes[0].tracks[0].notes: must hold at least one step"},
        {[](json& j) { j["tunes"][0]["tracks"][0]["voice"]["frequency"] = 440; }, "tunes[0].tracks[0].voice.frequency: is not a known field"},
        {[](json& j) { j["tunes"][1]["tempo"] = 0; }, "tunes[1].tempo: 0 is not in 30 to 300"},
    };
    for (const auto& c : cases) {
        json j = Shipped("music.json");
        c.change(j);
        std::string error;
        // The name passed in serves as the start of the message; the content comes from the text.
        EXPECT_FALSE(SoundFile::ParseMusic(j.dump(), "music.json", error));
        EXPECT_NE(error.find(std::string("music.json: ") + c.error), std::string::npos) << error;
    }
}

}  // namespace
