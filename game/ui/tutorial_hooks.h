// What the interface tells the lessons: the tutorial subscribes; with no tutorial nothing happens.
#pragma once

#include "engine/core/event.h"

class TutorialHooks {
public:
    TutorialHooks() = delete;

    // A bought minion was added while the minion lesson is not complete.
    static inline engine::Event<> OnMinionAdded;
    // A bought merge was made.
    static inline engine::Event<> OnMinionMerged;
    // The in-game panel is appearing: the lesson's text closes (isInstant).
    static inline engine::Event<bool> CloseText;
};
