/*
 * Makes a bubble without loading libnotify; its first Show does that.
 */
#include "platform/notify/SystemPopup.h"

namespace velmora {

std::unique_ptr<DesktopPopup> MakeSystemPopup() {
    return std::make_unique<LibnotifyPopup>();
}

}  // namespace velmora
