// The tables an editor would have filled in: every effect on Effects, every tune on Music.
#include "game/feedback/game_audio.h"

#include "engine/core/game_object.h"
#include "engine/core/template_library.h"
#include "engine/core/type_name.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "game/feedback/haptic_manager.h"
#include "game/feedback/music_manager.h"
#include "game/feedback/music_object.h"
#include "game/feedback/sound_manager.h"
#include "game/feedback/sound_object.h"
#include "game/framework/pool/object_pooler.h"

namespace {

// Templates and pool entries are checked separately, and in each case the music object answers for
// the sound object too. The pair must therefore always be added together.
void InstallTemplates() {
    engine::TemplateLibrary& templates = engine::World::Current().Templates();
    if (!templates.Has(GameAudio::kMusicObject)) {
        templates.Register(GameAudio::kMusicObject, [](engine::GameObject& o) { o.AddComponent<MusicObject>(); });
        templates.Register(GameAudio::kSoundObject, [](engine::GameObject& o) { o.AddComponent<SoundObject>(); });
    }
    ObjectPooler* pooler = ObjectPooler::Instance();
    // With no pooler, the entries are left out and the templates remain.
    if (pooler && !pooler->GetList(engine::TypeName<MusicObject>())) {
        pooler->AddItemToPool<MusicObject>(GameAudio::kMusicObject);
        pooler->AddItemToPool<SoundObject>(GameAudio::kSoundObject);
    }
}

}  // namespace

void GameAudio::Build(const AudioBank& bank) {
    // Comes first so that the pooled players are in place before the managers that use them exist.
    InstallTemplates();
    auto* music = engine::GameObject::Create("MusicManager")->AddComponent<MusicManager>();
    for (const AudioBank::Tune& tune : bank.tunes) {
        // The clip pointer is shared with the bank, not rendered again.
        music->allMusics.push_back({tune.type, tune.clip, AudioBank::kMusicGroup, tune.gameState, {}});
    }
    auto* sound = engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    for (size_t i = 0; i < bank.sounds.size(); ++i) {
        // The index becomes the Sounds value, so clip 0 serves the effect numbered 0; a bank in
        // another order would play the wrong sounds.
        sound->allSounds.push_back({static_cast<Sounds>(i), bank.sounds[i], AudioBank::kEffectsGroup});
    }
    // One subscription covers the clicks of all buttons, so they need no sound code of their own.
    engine::Button::OnAnyClick.Subscribe(sound, [] { SoundManager::PlaySound(Sounds::ButtonClick); });
    engine::GameObject::Create("HapticManager")->AddComponent<HapticManager>();
}
