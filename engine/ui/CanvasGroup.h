#pragma once
// CanvasGroup: fades and blocks a whole widget subtree at once.
#include "engine/core/Component.h"

namespace velmora {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace velmora
