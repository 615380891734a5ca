// Effects: a pooled object per play, refused early when the mixer would thin it out anyway.
#include "game/feedback/sound_manager.h"

#include <algorithm>

#include "engine/audio/audio_mixer.h"
#include "game/feedback/sound_object.h"
#include "game/framework/pool/object_pooler.h"
#include "game/framework/storage/prefs_store.h"

SoundObject* SoundManager::PlaySound(Sounds type, bool isLoop) {
    // Effects are decoration: a scene without a manager (a test, a tool) plays nothing, quietly.
    if (!HasInstance()) return nullptr;
    const SoundManager* self = Instance();
    const auto found = std::find_if(self->allSounds.begin(), self->allSounds.end(),
                                    [type](const SoundDefinition& d) { return d.Type == type; });
    engine::AudioMixer* mixer = engine::AudioMixer::Current();
    if (found == self->allSounds.end() || !found->Clip || !mixer || !mixer->CanStart(*found->Clip)) return nullptr;
    SoundObject* object = ObjectPooler::GetPooledObject<SoundObject>();
    if (!object) return nullptr;
    object->SetClip(found->Clip);
    object->SetMixer(found->Mixer);
    object->transform().SetPosition(self->transform().Position());
    if (isLoop) object->PlayLoop();
    object->Play();
    return object;
}

bool SoundManager::IsSoundOn() { return Pello::Data::PrefsStore::GetBool(kSoundKey, true); }

void SoundManager::SetSoundOn(bool on) {
    Pello::Data::PrefsStore::SetBool(kSoundKey, on);
    ApplySoundSetting();
}

void SoundManager::ApplySoundSetting() {
    if (engine::AudioMixer* mixer = engine::AudioMixer::Current()) mixer->SetMasterVolume(IsSoundOn() ? 1.0f : 0.0f);
}

void SoundManager::Awake() {
    SceneSingleton<SoundManager>::Awake();
    ApplySoundSetting();
}
