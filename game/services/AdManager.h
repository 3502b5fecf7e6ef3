#pragma once
// AdManager: the rewarded videos of the primary network. For now it only binds to the current
// screen; the videos come with the ads work.
#include "engine/core/Component.h"

namespace velmora {

class GameManager;
class SessionManager;

class AdManager : public Component {
  public:
    void SetReferences();

  private:
    GameManager* gameManager = nullptr;
    SessionManager* sesMan = nullptr;
};

}  // namespace velmora
