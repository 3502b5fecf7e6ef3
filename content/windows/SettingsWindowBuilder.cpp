// The settings window, for now a promise of what it will hold.
#include "content/windows/ComingSoon.h"
#include "game/screens/StandInWindows.h"

namespace velmora {

void BuildSettingsWindow(WindowKit& kit) {
    MakeComingSoon(kit, "SETTINGS", "Music, effects and controls\nare on their way.");
}

}  // namespace velmora
