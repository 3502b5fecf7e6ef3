#pragma once
// DeveloperKeys: the keyboard shortcuts of the development build that act on the run and the
// session, tested once a frame while the developer's aids are on: Y doubles the course's base
// speed until the screen is reloaded, W shows the magic wheel, D logs the last daily claim, X
// starts a magnet, H adds a cupcake, K grants wafer 5, S starts light-speed, R adds 20 chocos.
// It sits on the controllers' object and acts through their operations, so neither controller
// carries a frame's key tests of its own.
#include "engine/core/Component.h"

namespace velmora {

class GameManager;
class SessionManager;

class DeveloperKeys : public Component {
  public:
    void Start() override;
    void Update() override;

  private:
    GameManager* gm_ = nullptr;        // on the same object
    SessionManager* sesMan_ = nullptr;  // on the same object
};

}  // namespace velmora
