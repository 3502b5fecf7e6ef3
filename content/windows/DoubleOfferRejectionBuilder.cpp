// The note over the result window when the double-wapples video could not be shown.
#include "content/windows/WindowKit.h"
#include "game/session/SessionManager.h"

namespace velmora {

void BuildDoubleOfferRejection(WindowKit& kit) {
    SessionManager* ses = kit.ses;
    kit.MakeNote("NO VIDEO", "Video unavailable!\nYou might be offline", "Confirm",
                 [ses] { ses->DoubleOfferRejectionWindowConfirm(); });
}

}  // namespace velmora
