// The magic wheel, for now a promise of what it will hold.
#include "content/windows/ComingSoon.h"
#include "game/screens/StandInWindows.h"

namespace velmora {

void BuildMagicWheelWindow(WindowKit& kit) {
    MakeComingSoon(kit, "MAGIC WHEEL", "The wheel is still\nbeing painted.");
}

}  // namespace velmora
