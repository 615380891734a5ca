// The delayed switches go through the wait service, so a level reload cancels them with the rest.
#include "game/ui/ui_element.h"

#include "engine/core/ref.h"
#include "game/framework/wait/wait.h"

using Pello::WaitSystem::Wait;

// The defaults do nothing, so a piece that overrides neither still keeps its isActive state.
void UiElement::Appear(bool, float) {}

void UiElement::Disappear(bool, float) {}

void UiElement::Activate(bool isInstant, float duration, float delay) {
    isActive = true;
    // The instant path skips the wait service and ignores both duration and delay.
    if (isInstant) {
        Appear(true, 0.0f);
        return;
    }
    // The wait can outlast this element, so the callback holds a reference and checks it before
    // calling.
    const engine::Ref<UiElement> self = this;
    Wait::JustWait(delay)->OnComplete([self, duration] {
        if (self) self->Appear(false, duration);
    });
}

void UiElement::Deactivate(bool isInstant, float duration, float delay) {
    isActive = false;
    if (isInstant) {
        Disappear(true, 0.0f);
        return;
    }
    const engine::Ref<UiElement> self = this;
    Wait::JustWait(delay)->OnComplete([self, duration] {
        if (self) self->Disappear(false, duration);
    });
}
