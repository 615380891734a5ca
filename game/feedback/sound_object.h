// A pooled one-shot or looping effect; it goes back to the pool once its clip has ended.
#pragma once

#include "game/feedback/audio_object.h"

class SoundObject : public AudioObject {
public:
    // Starts the source and hands the object back when it stops playing.
    void Play();

private:
    engine::Routine PlayRoutine();
};
