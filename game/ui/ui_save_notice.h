// The player's word that progress is not being kept: while the save store reports that it cannot
// write (KeyValueStore::SaveProblem, "Progress cannot be saved: the disk is full"), a pill near
// the top of the screen says so, over the whole interface, and never takes a touch.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

class UiSaveNotice : public engine::Behaviour {
public:
    // Over every other canvas, the loading blackout included.
    static constexpr int kSortOrder = 100;

    // Puts a canvas of its own on its object, with the pill hidden under it.
    void Awake() override;
    // Follows the store in use each frame: the problem's words while there is one, nothing after.
    void LateUpdate() override;

    bool Shown() const;
    const engine::Text* Label() const { return label_.Get(); }

private:
    engine::Ref<engine::GameObject> pill_;
    engine::Ref<engine::Text> label_;
};
