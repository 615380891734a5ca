// The warm sun and soft sky light that the site and the bonus yard share.
#pragma once

#include "engine/core/color.h"

namespace engine {
class GameObject;
}

namespace SiteSun {

// A sun from behind the camera's left, so the faces the player sees are lit and shadows fall
// behind the model; the sky light keeps the shaded sides bright.
engine::GameObject* Add(const engine::Color& ambientSky);

}  // namespace SiteSun
