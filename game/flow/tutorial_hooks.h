// How the lower folders reach the tutorial and its hint text, which sit above them; the tutorial
// subscribes. Firing with no tutorial in the scene does nothing.
#pragma once

#include <string>

#include "engine/core/event.h"

class TutorialHooks {
public:
    TutorialHooks() = delete;

    // The building, two seconds after each placed voxel while the add-minion lesson is open.
    static inline engine::Event<> ShowMinionAdding;
    // The Minion button, right after its minion was added, while that lesson is open.
    static inline engine::Event<> OnMinionAdded;
    // The Merge button, right after its merge.
    static inline engine::Event<> OnMinionMerged;
    // The time manager, on a touch-down while the tap lesson is opened; it speeds up itself.
    static inline engine::Event<> OnTapTapClicked;
    // The one hint text on screen: write, open and close (isInstant).
    static inline engine::Event<std::string> WriteText;
    static inline engine::Event<bool> OpenText;
    static inline engine::Event<bool> CloseText;

    // The tap lesson has been opened in this run; not saved.
    static bool IsTapTapOpened() { return tapTapOpened_; }
    static void SetTapTapOpened(bool opened) { tapTapOpened_ = opened; }

private:
    static inline bool tapTapOpened_ = false;
};
