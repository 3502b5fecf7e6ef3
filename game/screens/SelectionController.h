#pragma once
// SelectionController: the wafer collection window's controller. For now it only gives a new
// player's wafer its default look; choosing among the fifteen wafers comes with the collection
// window.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace velmora {

class SelectionController : public Component {
  public:
    MaterialPtr waferMaterial;       // shared by the player's wafer sprites
    std::vector<Color> waferColors;  // one colour per wafer, index = wafer id

    void SetDefaultWafer();
};

}  // namespace velmora
