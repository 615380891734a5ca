// The cover over a level swap: the interface draws it; with none on screen the swap goes on at once.
#pragma once

#include <functional>

#include "engine/core/event.h"

class LoadingCover {
public:
    using Done = std::function<void()>;

    // The interface's handlers; the first one of each is the cover in charge.
    static inline engine::Event<Done, bool> OnShow;
    static inline engine::Event<Done, bool> OnHide;

    static void Show(Done onComplete, bool isInstant) { Raise(OnShow, std::move(onComplete), isInstant); }
    static void Hide(Done onComplete, bool isInstant) { Raise(OnHide, std::move(onComplete), isInstant); }

private:
    static void Raise(engine::Event<Done, bool>& event, Done onComplete, bool isInstant) {
        if (event.Count() > 0) {
            event.Invoke(std::move(onComplete), isInstant);
        } else if (onComplete) {
            onComplete();
        }
    }
};
