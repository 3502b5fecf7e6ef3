#pragma once
// The main menu of the title screen (content/MenuContent.cpp).
#include "engine/core/Math.h"

namespace velmora {

class UiKit;
struct ScreenParts;

// Where the Play group and the bottom bar rest while the menu is in, both from the bottom of the
// safe area, so a notch never pushes the hourly reward under the tiles.
inline constexpr Vec2 kMenuButtonsHome{0, 400};
inline constexpr Vec2 kBottomBarHome{0, 45};

// Canvas/Menu (Play and the hourly reward) and Canvas/BottomBar (the tiles of the menu windows).
void BuildMenu(UiKit& ui, ScreenParts& parts);

}  // namespace velmora
