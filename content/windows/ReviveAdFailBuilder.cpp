// The note over the revive prompt when its video failed; OK gives the prompt its full time.
#include "content/windows/WindowKit.h"
#include "game/flow/GameManager.h"

namespace velmora {

void BuildReviveAdFail(WindowKit& kit) {
    GameManager* gm = kit.gm;
    gm->reviveFailText =
        kit.MakeNote("NO VIDEO", "", "OK", [gm] { gm->AdFailButtonClick(); }).message;
}

}  // namespace velmora
