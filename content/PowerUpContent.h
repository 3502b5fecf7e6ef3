#pragma once
// The looks of the power-ups: the magnet's field round the wafer, the light-speed streaks on the
// wafer and the light-speed backdrop behind the course, and the pop of the doubled multiplier.
#include "engine/core/Scene.h"

namespace velmora {

struct ScreenParts;

// Needs the wafer and the camera (BuildWorld) and the score panel (BuildHud).
void BuildPowerUpLooks(Scene& scene, ScreenParts& parts);

}  // namespace velmora
