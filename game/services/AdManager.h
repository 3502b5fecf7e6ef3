#pragma once
// AdManager: the rewarded videos of the primary network. No network is linked yet: a request is
// answered as a video that failed to play, with the failure handler of its reward code, so every
// feature that offers a video already shows its refusal; the networks come with the ads work.
#include <cstdint>

#include "engine/core/Component.h"

namespace velmora {

class GameManager;
class SessionManager;

class AdManager : public Component {
  public:
    int32_t adCode = 0;  // the code of the request in progress

    void SetReferences();
    void ShowRewardedAd(int32_t adCode_);

  private:
    GameManager* gameManager = nullptr;
    SessionManager* sesMan = nullptr;
};

}  // namespace velmora
