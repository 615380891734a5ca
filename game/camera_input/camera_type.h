// The virtual cameras of the rig, as indices into the camera manager's list.
#pragma once

enum class CameraType { Intro = 0, Gameplay = 1, Fail = 2, LevelEnd = 3 };
