// The refusal note over the no-choco window: no cupcake to pay with, or no video.
#include "content/windows/WindowKit.h"
#include "game/flow/GameManager.h"

namespace velmora {

void BuildChocoRejection(WindowKit& kit) {
    GameManager* gm = kit.gm;
    gm->chocoRejectionText =
        kit.MakeNote("NO CHOCO", "", "OK", [gm] { gm->CancelRejection(); }).message;
}

}  // namespace velmora
