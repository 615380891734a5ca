// A pooled player of one tune; music fades in and out so a change of state never jolts.
#pragma once

#include "game/feedback/audio_object.h"

class MusicObject : public AudioObject {
public:
    static constexpr float kFadeSeconds = 0.4f;

    // Starts the source; the play routine ends after one frame.
    void Play();
    // Fades the tune out over kFadeSeconds, then goes back to the pool.
    void Stop() override;

private:
    engine::Routine PlayRoutine();
    engine::Routine FadeOutRoutine();
};
