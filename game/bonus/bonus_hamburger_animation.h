// The hamburger's reveal: the common spring-up of its finished look.
#pragma once

#include "game/bonus/bonus_animation_base.h"

class BonusHamburgerAnimation : public BonusAnimationBase {};
