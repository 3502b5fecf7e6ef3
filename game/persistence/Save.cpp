#include "game/persistence/Save.h"

namespace velmora {

void ApplyLoadRules(Save& save) {
    // A volume that was never set reads as 0; the game treats it as full volume. -0.0 compares
    // equal to 0.0 and is treated the same.
    if (save.savedMusicVolume == 0.0f) save.savedMusicVolume = 1.0f;
    if (save.savedSfxVolume == 0.0f) save.savedSfxVolume = 1.0f;
    if (save.savedMultiplier == 0) save.savedMultiplier = 1;
}

}  // namespace velmora
