#pragma once
// The confirmation and the rejection pop-ups of the upgrades window. Over the window they take
// the Back key, which closes them as their cancel and OK buttons do.
#include "game/flow/Window.h"
#include "game/meta/upgrades/UpgradesController.h"

namespace velmora {

class UpgradePopUp : public Window {
  public:
    UpgradesController* upgrades = nullptr;
    void Back() override {
        if (upgrades) upgrades->CancelUpgrade();
    }
};

}  // namespace velmora
