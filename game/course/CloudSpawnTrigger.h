#pragma once
// CloudSpawnTrigger: the zone where the title clouds of one row come in. When a cloud drifts out
// of it, a new cloud of the same layer is placed at cloudStart, so every row of clouds renews
// itself for as long as the title shows.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace velmora {

struct Template;

class CloudSpawnTrigger : public Component {
  public:
    // Index 0 the middle layer ("CloudMid"), 1 the front ("CloudFront"), 2 the back ("CloudBack").
    std::array<const Template*, 3> Clouds{};
    Vec3 cloudStart;

    void OnTriggerExit2D(Collider2D& other) override;
};

}  // namespace velmora
