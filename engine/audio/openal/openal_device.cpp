// OpenAL streaming: a ring of short buffers, refilled from the main thread once a frame.
#include "engine/audio/openal/openal_device.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// 6 x 16 ms: enough to ride out a slow frame at 30 fps, short enough that a tap sounds at once.
constexpr int kBufferFrames = 768;
constexpr int kBufferCount = 6;

}  // namespace

std::unique_ptr<OpenAlDevice> OpenAlDevice::Open(AudioMixer& mixer, std::string& error) {
    std::unique_ptr<OpenAlDevice> device(new OpenAlDevice(mixer));
    error = device->Start();
    // Returning null destroys the half-started device, and its destructor releases whatever Start
    // had stored in device_ and context_.
    if (!error.empty()) return nullptr;
    return device;
}

std::string OpenAlDevice::Start() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return "no sound device could be opened";
    device_ = device;
    const ALCint attributes[] = {ALC_FREQUENCY, kAudioSampleRate, 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context || !alcMakeContextCurrent(context)) return "the sound device refused a context";
    context_ = context;
    // Clears any earlier error, so the check below speaks only for creating the source and
    // buffers.
    alGetError();
    alGenSources(1, &source_);
    buffers_.resize(kBufferCount);
    alGenBuffers(kBufferCount, buffers_.data());
    if (alGetError() != AL_NO_ERROR) return "the sound device gave no source or buffers";
    // Two samples per frame, 1536 in all. Queue fills these without resizing them, so they must be
    // sized before the first call.
    mix_.resize(kBufferFrames * 2);
    pcm_.resize(kBufferFrames * 2);
    // The whole ring is filled before playback starts, which already moves the mixer on by 4608
    // frames, or 96 ms.
    for (ALuint buffer : buffers_) Queue(buffer);
    alSourcePlay(source_);
    return "";
}

OpenAlDevice::~OpenAlDevice() {
    if (context_) {
        alSourceStop(source_);
        // OpenAL will not delete a buffer that is still attached to a source, so the source is
        // stopped and detached first. The context must go before the device it was created on.
        alSourcei(source_, AL_BUFFER, 0);
        alDeleteSources(1, &source_);
        alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(static_cast<ALCcontext*>(context_));
    }
    if (device_) alcCloseDevice(static_cast<ALCdevice*>(device_));
}

void OpenAlDevice::Queue(unsigned buffer) {
    mixer_.Mix(mix_.data(), kBufferFrames);
    for (size_t i = 0; i < mix_.size(); ++i) {
        // Clamping first keeps the value within 16 bits: 1.0 becomes 32767 and -1.0 becomes
        // -32767.
        pcm_[i] = static_cast<int16_t>(std::lround(std::clamp(mix_[i], -1.0f, 1.0f) * 32767.0f));
    }
    // alBufferData copies the samples, so pcm_ can be reused for the next buffer straight away.
    alBufferData(buffer, AL_FORMAT_STEREO16, pcm_.data(), static_cast<ALsizei>(pcm_.size() * sizeof(int16_t)),
                 kAudioSampleRate);
    ALuint id = buffer;
    alSourceQueueBuffers(source_, 1, &id);
}

// The frame time is ignored because the device sets the pace: one block is mixed for each buffer
// it has finished.
void OpenAlDevice::Update(double) {
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0; --processed) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        Queue(buffer);
    }
    ALint state = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    // A source that runs out of buffers stops by itself and does not resume when more are queued,
    // so it is restarted after the refill.
    if (state != AL_PLAYING) alSourcePlay(source_);
}

}  // namespace engine
