#pragma once
// The first menu of a launch opens the daily reward's window over the title: a benchmark of the
// title or of a run closes it first, so that the title is what it draws and Play starts a run.
#include "engine/core/GameObject.h"
#include "game/flow/GameManager.h"
#include "game/screens/DailyRewardsController.h"

namespace velmora {

inline void PutDailyRewardAway(GameManager& gm) {
    if (GameObject* container = gm.dailyRewardWindow.Get())
        if (auto* daily = container->GetComponent<DailyRewardsController>())
            daily->CloseMainWindow();
}

}  // namespace velmora
