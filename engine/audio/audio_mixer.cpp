// Mixing voices through group and master gains, then a limiter that holds the peak under the ceiling.
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Short enough to feel instant, long enough that a cut waveform does not click.
constexpr int kDeclickFrames = kAudioSampleRate / 200;
// How fast the limiter lets go after a peak: about 80 ms to recover.
const float kLimiterRelease = 1.0f - std::exp(-1.0f / (0.08f * kAudioSampleRate));

// The floor of -80 dB becomes a true zero, so a group turned fully down is silent rather than very
// quiet. 0 dB gives 1, -20 dB gives 0.1.
float DecibelsToGain(float decibels) { return decibels <= -80.0f ? 0.0f : std::pow(10.0f, decibels / 20.0f); }

}  // namespace

// The slots are all made here and the vector never grows, so a slot index in an AudioVoiceId stays
// in range for the mixer's whole life.
AudioMixer::AudioMixer() : voices_(kMaxVoices) {}

int AudioMixer::AddGroup(const std::string& name, const std::string& volumeParameter) {
    // A group that exists already keeps the parameter it was first given; the one passed now is
    // ignored.
    if (const int found = FindGroup(name); found >= 0) return found;
    groups_.push_back({name, volumeParameter});
    return static_cast<int>(groups_.size()) - 1;
}

int AudioMixer::FindGroup(std::string_view name) const {
    for (size_t i = 0; i < groups_.size(); ++i) {
        if (groups_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

void AudioMixer::SetGroupMute(int group, bool mute) {
    if (group >= 0 && group < static_cast<int>(groups_.size())) groups_[static_cast<size_t>(group)].mute = mute;
}

bool AudioMixer::SetParameter(std::string_view name, float decibels) {
    for (Group& group : groups_) {
        if (group.parameter != name) continue;
        // NaN or infinity falls back to 0 dB, which is unity gain, because clamp cannot put a NaN
        // into range.
        group.decibels = std::isfinite(decibels) ? std::clamp(decibels, -80.0f, 20.0f) : 0.0f;
        return true;
    }
    return false;
}

bool AudioMixer::GetParameter(std::string_view name, float& decibels) const {
    for (const Group& group : groups_) {
        if (group.parameter != name) continue;
        decibels = group.decibels;
        return true;
    }
    return false;
}

void AudioMixer::SetMasterVolume(float volume) {
    master_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

bool AudioMixer::CanStart(const AudioClip& clip) const {
    if (clip.maxVoices > 0) {
        int playing = 0;
        // A voice that is ramping out no longer counts against the limit, though it still holds
        // its slot until the ramp ends.
        for (const Voice& v : voices_) playing += v.clip.get() == &clip && !v.stopping;
        if (playing >= clip.maxVoices) return false;
    }
    const auto last = lastStart_.find(&clip);
    // The interval is measured in mixed frames, not wall time: 0.05 s needs 2400 more frames from
    // Mix. Two starts between the same two Mix calls are therefore 0 frames apart, and a clip with
    // an interval gets only the first.
    return last == lastStart_.end() ||
           static_cast<double>(framesMixed_ - last->second) >= clip.minInterval * kAudioSampleRate;
}

AudioVoiceId AudioMixer::Play(std::shared_ptr<const AudioClip> clip, int group, const AudioPlayOptions& options) {
    if (!clip || clip->samples.empty() || group < 0 || group >= static_cast<int>(groups_.size())) return {};
    if (!CanStart(*clip)) return {};
    const auto free = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.clip; });
    if (free == voices_.end()) return {};
    const float pan = std::clamp(options.pan, -1.0f, 1.0f);
    const float volume = std::max(0.0f, options.volume);
    Voice& v = *free;
    v = Voice{};
    v.clip = std::move(clip);
    // The slot will be reused by later voices, so each start gets a fresh generation; an id kept
    // from an earlier voice then fails the comparison in Find. Zero means "no voice", so the
    // counter skips it when it wraps.
    v.generation = nextGeneration_++;
    if (nextGeneration_ == 0) nextGeneration_ = 1;
    v.group = group;
    v.loop = options.loop;
    v.gain = v.target = volume;
    // Panning only turns the far side down: pan 0 leaves both sides at 1, pan 0.5 gives left 0.5
    // and right 1.
    v.left = std::min(1.0f, 1.0f - pan);
    v.right = std::min(1.0f, 1.0f + pan);
    lastStart_[v.clip.get()] = framesMixed_;
    if (listener_) listener_({v.clip->name, groups_[static_cast<size_t>(group)].name, framesMixed_});
    return {static_cast<uint32_t>(free - voices_.begin()), v.generation};
}

AudioMixer::Voice* AudioMixer::Find(AudioVoiceId id) {
    if (!id || id.slot >= voices_.size()) return nullptr;
    Voice& v = voices_[id.slot];
    // A finished voice is reset to an empty slot, so ids of ended voices give null here and the
    // calls built on Find quietly do nothing.
    return v.clip && v.generation == id.generation ? &v : nullptr;
}

const AudioMixer::Voice* AudioMixer::Find(AudioVoiceId id) const {
    return const_cast<AudioMixer*>(this)->Find(id);
}

void AudioMixer::Stop(AudioVoiceId id) {
    Voice* v = Find(id);
    if (!v || v->stopping) return;
    v->stopping = true;
    v->stopAtTarget = true;
    v->target = 0.0f;
    // The step takes the present gain, even one caught in mid-fade, to zero in 240 frames (5 ms).
    // With a gain of 0 the step is 0 too, and MixVoice ends the voice after its next block.
    v->step = -v->gain / kDeclickFrames;
}

void AudioMixer::StopAll() {
    // Empty slots carry generation 0, which Find rejects, so only live voices are stopped.
    for (size_t i = 0; i < voices_.size(); ++i) Stop({static_cast<uint32_t>(i), voices_[i].generation});
}

void AudioMixer::Fade(AudioVoiceId id, float volume, double seconds, bool stopAtEnd) {
    Voice* v = Find(id);
    // Once a voice is on its way out nothing can bring it back; SetVolume keeps the same rule.
    if (!v || v->stopping) return;
    v->target = std::max(0.0f, volume);
    v->stopAtTarget = stopAtEnd;
    v->stopping = stopAtEnd;
    // At least one frame, so a zero duration does not divide by zero. Going from 1 to 0.25 over
    // 0.5 s is 24000 frames of -0.00003125 each.
    const double frames = std::max(1.0, seconds * kAudioSampleRate);
    v->step = static_cast<float>((v->target - v->gain) / frames);
}

void AudioMixer::SetVolume(AudioVoiceId id, float volume) {
    Voice* v = Find(id);
    if (!v || v->stopping) return;
    // Setting the target and clearing the step as well cancels a running fade, which would
    // otherwise carry on from the new gain.
    v->gain = v->target = std::max(0.0f, volume);
    v->step = 0.0f;
}

void AudioMixer::SetLoop(AudioVoiceId id, bool loop) {
    if (Voice* v = Find(id)) v->loop = loop;
}

bool AudioMixer::IsPlaying(AudioVoiceId id) const {
    const Voice* v = Find(id);
    return v && !v->stopping;
}

int AudioMixer::PlayingVoices() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.clip && !v.stopping; }));
}

float AudioMixer::GroupGain(const Group& group) const { return group.mute ? 0.0f : DecibelsToGain(group.decibels); }

void AudioMixer::MixVoice(Voice& v, float* stereo, int frames, float groupFrom, float groupTo) {
    const std::vector<float>& samples = v.clip->samples;
    // The group gain moves in a straight line across the block, since a jump at the block's edge
    // would click.
    const float groupStep = (groupTo - groupFrom) / static_cast<float>(frames);
    float group = groupFrom;
    for (int i = 0; i < frames; ++i, group += groupStep) {
        if (v.position >= samples.size()) {
            if (!v.loop) break;
            v.position = 0;
        }
        const float s = samples[v.position++] * v.gain * group;
        stereo[2 * i] += s * v.left;
        stereo[2 * i + 1] += s * v.right;
        if (v.step == 0.0f) continue;
        v.gain += v.step;
        // The sign of the step tells which side the target is approached from. Rounding can carry
        // the gain slightly past it, so it is set exactly, and a step of 0 then marks the fade as
        // done.
        if ((v.step < 0.0f && v.gain <= v.target) || (v.step > 0.0f && v.gain >= v.target)) {
            v.gain = v.target;
            v.step = 0.0f;
            if (v.stopAtTarget) break;
        }
    }
    const bool ended = (v.position >= samples.size() && !v.loop) || (v.stopAtTarget && v.step == 0.0f);
    // Resetting the slot drops its hold on the clip, clears the generation so old ids stop
    // matching, and makes it free for Play.
    if (ended) v = Voice{};
}

void AudioMixer::Limit(float* stereo, int frames) {
    const float masterStep = (master_ - masterApplied_) / static_cast<float>(frames);
    float master = masterApplied_;
    for (int i = 0; i < frames; ++i, master += masterStep) {
        float& l = stereo[2 * i];
        float& r = stereo[2 * i + 1];
        l *= master;
        r *= master;
        const float peak = std::max(std::fabs(l), std::fabs(r));
        const float allowed = peak > kCeiling ? kCeiling / peak : 1.0f;
        // The gain drops at once when a peak needs it and climbs back slowly. A peak of 1.7826
        // allows 0.5, so that very frame comes out at the ceiling. It never exceeds what the frame
        // allows, and both channels share it so the stereo balance holds.
        limiterGain_ = std::min(allowed, limiterGain_ + (1.0f - limiterGain_) * kLimiterRelease);
        l *= limiterGain_;
        r *= limiterGain_;
    }
    masterApplied_ = master_;
}

void AudioMixer::Mix(float* stereo, int frames) {
    // Past this point the block length is a divisor for the gain ramps, so it must be positive.
    if (frames <= 0) return;
    std::fill(stereo, stereo + 2 * frames, 0.0f);
    for (Voice& v : voices_) {
        if (!v.clip) continue;
        const Group& group = groups_[static_cast<size_t>(v.group)];
        MixVoice(v, stereo, frames, group.applied, GroupGain(group));
    }
    // Updated only after every voice is mixed, so that all voices of a group follow the same ramp
    // within the block.
    for (Group& group : groups_) group.applied = GroupGain(group);
    Limit(stereo, frames);
    framesMixed_ += frames;
}

}  // namespace engine
