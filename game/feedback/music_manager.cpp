// The state table, checked whenever the game state changes or music is switched back on.
#include "game/feedback/music_manager.h"

#include <algorithm>

#include "game/feedback/music_object.h"
#include "game/flow/game_manager.h"
#include "game/framework/pool/object_pooler.h"
#include "game/framework/storage/prefs_store.h"

namespace {

// Between two game scenes there is no game manager: that counts as loading, without a complaint.
GameStates GameState() {
    return GameManager::HasInstance() ? GameManager::CurrentState() : GameStates::LoadingLevel;
}

}  // namespace

bool MusicManager::IsMusicOn() { return Pello::Data::PrefsStore::GetBool(MusicKey, true); }

// Looks the type up in allMusics and hands its clip to a pooled object. Each check that can fail
// comes before StopMusic, so a refused call leaves the current tune playing.
MusicObject* MusicManager::PlayMusic(Musics type, bool isLoop) {
    if (!IsMusicOn() || !HasInstance()) return nullptr;
    MusicManager* self = Instance();
    const auto entry = std::find_if(self->allMusics.begin(), self->allMusics.end(),
                                    [type](const MusicData& m) { return m.Type == type; });
    if (entry == self->allMusics.end()) return nullptr;
    MusicObject* object = ObjectPooler::GetPooledObject<MusicObject>();
    if (!object) return nullptr;
    // One tune at a time: an entry that is no longer the active one could never be stopped.
    StopMusic();
    object->SetClip(entry->Clip);
    object->SetMixer(entry->Mixer);
    object->transform().SetPosition(self->transform().Position());
    if (isLoop) object->PlayLoop();
    object->Play();
    // Stored as an index so that StopMusic and ActiveStillPlays can find both the entry's player
    // and its list of states.
    self->activeMusic = static_cast<size_t>(entry - self->allMusics.begin());
    entry->MusicObject = object;
    return object;
}

void MusicManager::StopMusic() {
    if (!HasInstance()) return;
    MusicManager* self = Instance();
    if (!self->activeMusic) return;
    // The player may already be gone, so only a live one is told to stop; the index is cleared
    // either way.
    if (MusicObject* object = self->allMusics[*self->activeMusic].MusicObject.Get()) object->Stop();
    self->activeMusic.reset();
}

void MusicManager::ActivateMusic() {
    // Stored before the check, because PlayMusic reads this switch and would refuse while it is
    // still off.
    Pello::Data::PrefsStore::SetBool(MusicKey, true);
    if (HasInstance()) Instance()->CheckStateMusic();
}

void MusicManager::DeactivateMusic() {
    Pello::Data::PrefsStore::SetBool(MusicKey, false);
    StopMusic();
}

void MusicManager::Update() {
    const GameStates state = GameState();
    if (state == currentState) return;
    // Recorded first, since CheckStateMusic compares the entries with currentState.
    currentState = state;
    CheckStateMusic();
}

// An index alone proves nothing: the player must also exist, be active and have a sounding source.
bool MusicManager::ActiveStillPlays() const {
    if (!activeMusic) return false;
    const MusicObject* object = allMusics[*activeMusic].MusicObject.Get();
    return object && object->IsActive() && object->source.IsPlaying();
}

void MusicManager::CheckStateMusic() {
    if (ActiveStillPlays()) {
        const std::vector<GameStates>& states = allMusics[*activeMusic].gameState;
        // The running tune also covers the new state, so it carries on without a restart.
        if (std::find(states.begin(), states.end(), currentState) != states.end()) return;
    }
    StopMusic();
    for (const MusicData& entry : allMusics) {
        for (GameStates state : entry.gameState) {
            if (state == currentState) PlayMusic(entry.Type, true);
        }
    }
}
