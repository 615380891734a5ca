// The pause button's icon: the two bars while the game runs, a cross while the pause panel is open.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"

class UiStickController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> stick;
    engine::Ref<engine::GameObject> cross;

    void ToCross();
    void ToStick();
    bool ShowsCross() const { return cross && cross->ActiveSelf(); }

private:
    void Show(bool showCross);

    engine::Tween pop_;
};
