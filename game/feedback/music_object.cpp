// Starting a tune with a short fade-in through the mixer, and handing the object back after the fade-out.
#include "game/feedback/music_object.h"

void MusicObject::Play() { StartRoutine(PlayRoutine()); }

engine::Routine MusicObject::PlayRoutine() {
    const float volume = source.volume;
    source.volume = 0.0f;
    if (source.Play()) source.FadeTo(volume, kFadeSeconds);
    source.volume = volume;
    co_await engine::NextFrame();
}

void MusicObject::Stop() {
    source.Stop(kFadeSeconds);
    if (IsActive()) StartRoutine(FadeOutRoutine());
}

engine::Routine MusicObject::FadeOutRoutine() {
    co_await engine::WaitRealSeconds(kFadeSeconds);
    Deactivate();
}
