// The game's mixer: voices of clips routed to named groups, master volume and a peak limiter.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

// A playing voice; a default one (generation 0) is no voice at all.
struct AudioVoiceId {
    uint32_t slot = 0;
    uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
};

struct AudioPlayOptions {
    bool loop = false;
    float volume = 1.0f;
    // -1 left, 0 centre, 1 right.
    float pan = 0.0f;
};

// What was started, where and when (the output frame it begins on).
struct AudioPlayRecord {
    std::string clip;
    std::string group;
    int64_t startFrame = 0;
};

class AudioMixer {
public:
    static constexpr int kMaxVoices = 64;
    // The output never goes above this (-1 dBFS).
    static constexpr float kCeiling = 0.8913f;

    // The mixer the game plays through; null until the entry point sets one. Not owned.
    static AudioMixer* Current() { return current_; }
    static void SetCurrent(AudioMixer* mixer) { current_ = mixer; }

    AudioMixer();

    // A group whose volume, in dB, is the exposed parameter of that name. Adding a name again
    // returns the group already there.
    int AddGroup(const std::string& name, const std::string& volumeParameter);
    // -1 when there is no such group.
    int FindGroup(std::string_view name) const;
    void SetGroupMute(int group, bool mute);
    // False (and nothing changes) for an unknown parameter.
    bool SetParameter(std::string_view name, float decibels);
    bool GetParameter(std::string_view name, float& decibels) const;

    // Linear, 0 silences everything.
    void SetMasterVolume(float volume);
    float MasterVolume() const { return master_; }

    // Whether the clip's voice limit and interval let it start now.
    bool CanStart(const AudioClip& clip) const;
    // A voice of the clip on the group; no voice when refused (limits, a full mixer, a bad group
    // or an empty clip).
    AudioVoiceId Play(std::shared_ptr<const AudioClip> clip, int group, const AudioPlayOptions& options = {});
    // Ends the voice after a few milliseconds' ramp, so stopping never clicks.
    void Stop(AudioVoiceId voice);
    void StopAll();
    // Moves the voice's volume to volume over seconds; stopAtEnd ends it there.
    void Fade(AudioVoiceId voice, float volume, double seconds, bool stopAtEnd);
    void SetVolume(AudioVoiceId voice, float volume);
    void SetLoop(AudioVoiceId voice, bool loop);
    // True from Play until the clip ends or Stop is asked.
    bool IsPlaying(AudioVoiceId voice) const;
    int PlayingVoices() const;

    // Frames of output mixed so far.
    int64_t FramesMixed() const { return framesMixed_; }
    // Adds the next frames, interleaved stereo, over whatever out held before being cleared.
    void Mix(float* stereo, int frames);

    // Told of every voice that starts.
    void SetPlayListener(std::function<void(const AudioPlayRecord&)> listener) { listener_ = std::move(listener); }

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        uint32_t generation = 0;
        int group = 0;
        size_t position = 0;
        bool loop = false;
        bool stopping = false;
        bool stopAtTarget = false;
        float gain = 1.0f;
        float target = 1.0f;
        float step = 0.0f;
        float left = 1.0f;
        float right = 1.0f;
    };
    struct Group {
        std::string name;
        std::string parameter;
        float decibels = 0.0f;
        bool mute = false;
        // The gain the last block ended on, so changes ramp over the next block.
        float applied = 1.0f;
    };

    Voice* Find(AudioVoiceId id);
    const Voice* Find(AudioVoiceId id) const;
    float GroupGain(const Group& group) const;
    void MixVoice(Voice& voice, float* stereo, int frames, float groupFrom, float groupTo);
    void Limit(float* stereo, int frames);

    std::vector<Voice> voices_;
    std::vector<Group> groups_;
    std::unordered_map<const AudioClip*, int64_t> lastStart_;
    float master_ = 1.0f;
    float masterApplied_ = 1.0f;
    float limiterGain_ = 1.0f;
    int64_t framesMixed_ = 0;
    uint32_t nextGeneration_ = 1;
    std::function<void(const AudioPlayRecord&)> listener_;

    static inline AudioMixer* current_ = nullptr;
};

}  // namespace engine
