// The play routine: start, wait while playing, back to the pool.
#include "game/feedback/sound_object.h"

void SoundObject::Play() { StartRoutine(PlayRoutine()); }

engine::Routine SoundObject::PlayRoutine() {
    source.Play();
    co_await engine::WaitWhile([this] { return source.IsPlaying(); });
    Deactivate();
}
