// The head's crossing: every run flips the side it makes for.
#include "game/site/carpet_head.h"

#include "engine/tween/tweens.h"

void CarpetHead::Animate() {
    startPosX = -startPosX;
    engine::Tweens::LocalMoveX(engine::Ref<engine::Transform>(&transform()), startPosX, kCrossSeconds);
}
