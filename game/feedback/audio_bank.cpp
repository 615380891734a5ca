// Rendering once: the clips are shared read-only by every object that plays them.
#include "game/feedback/audio_bank.h"

#include "engine/audio/synth.h"

// Turns sound and music specifications into finished clips held through shared pointers. Load
// reads the two tables and passes them to Render, which does the synthesis and keeps both lists in
// input order.
AudioBank AudioBank::Render(const std::vector<engine::SoundSpec>& sounds, const std::vector<MusicEntry>& music) {
    AudioBank bank;
    for (const engine::SoundSpec& spec : sounds) {
        // No entry is skipped, because GameAudio turns a clip's position in this list back into
        // its Sounds value.
        bank.sounds.push_back(std::make_shared<const engine::AudioClip>(engine::Synthesize(spec)));
    }
    for (const MusicEntry& entry : music) {
        bank.tunes.push_back({entry.type, std::make_shared<const engine::AudioClip>(engine::Sequence(entry.tune)),
                              entry.gameState});
    }
    return bank;
}

std::optional<AudioBank> AudioBank::Load(const std::filesystem::path& dataFolder, std::string& error) {
    // A refused sound table ends the load before the music table is read.
    const auto sounds = SoundFile::LoadSounds(dataFolder / SoundFile::kSoundsFile, error);
    if (!sounds) return std::nullopt;
    const auto music = SoundFile::LoadMusic(dataFolder / SoundFile::kMusicFile, error);
    if (!music) return std::nullopt;
    return Render(*sounds, *music);
}

void AudioBank::AddGroups(engine::AudioMixer& mixer) {
    mixer.AddGroup(kMusicGroup, kMusicVolume);
    mixer.AddGroup(kEffectsGroup, kEffectsVolume);
}
