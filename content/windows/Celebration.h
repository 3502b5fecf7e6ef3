#pragma once
// Stars that fly out from a point of a window, over and over while it is shown: a level going up
// in the quests window, a special wafer earned. Hidden until the game shows it.
#include "content/UiKit.h"

namespace velmora {

GameObject* Celebration(UiKit& ui, GameObject* parent, Vec2 at);

}  // namespace velmora
