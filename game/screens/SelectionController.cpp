#include "game/screens/SelectionController.h"

namespace velmora {

void SelectionController::SetDefaultWafer() {
    if (!waferMaterial || waferColors.empty()) return;
    waferMaterial->color = waferColors[0];
    waferMaterial->SetFloat("_Glossiness", 0.0f);
    waferMaterial->SetFloat("_Metallic", 0.0f);
}

}  // namespace velmora
