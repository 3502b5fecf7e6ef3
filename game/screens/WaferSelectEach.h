#pragma once
// WaferSelectEach: one tile of the wafer collection. Each time the window shows it, the tile
// reads whether its wafer is owned: an owned wafer is drawn in its colour on a light tile and can
// be pressed; one not owned is dark and inert. The chosen tile's mark is the controller's.
#include <cstdint>

#include "engine/core/Component.h"

namespace velmora {

class Image;
class SelectionController;
class SessionManager;

class WaferSelectEach : public Component {
  public:
    bool obtained = false;
    int32_t ID = 0;
    SelectionController* selCon = nullptr;
    SessionManager* sesMan = nullptr;
    Image* childWafer = nullptr;  // the wafer's picture inside the tile

    void OnEnable() override;
};

}  // namespace velmora
