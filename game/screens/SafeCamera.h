#pragma once
// SafeCamera: lowers the camera's picture by the depth of the band a notch takes from the top of
// the screen, so the scenery and the wafer keep the same place under the safe area's top edge as
// the score panel, the title and the top bar, which keep to the safe area themselves. The camera
// stays where it is in the world: the opening's travel and the run's checks of its position hold.
#include "engine/core/Component.h"

namespace velmora {

class Camera;

class SafeCamera : public Component {
  public:
    void Awake() override;
    void Update() override;

  private:
    void Apply();
    Camera* camera_ = nullptr;
};

}  // namespace velmora
