#pragma once
// The reminder bubble of the machine the game runs on: libnotify on the desktop, the page's
// notifications in the browser. Each build links one of the two.
#include <memory>

#include "platform/notify/DesktopPopup.h"

namespace velmora {

std::unique_ptr<DesktopPopup> MakeSystemPopup();

}  // namespace velmora
