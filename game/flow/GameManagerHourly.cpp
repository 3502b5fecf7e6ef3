// GameManager: the hourly-reward button of the menu. The claim itself belongs to the choco timer;
// this only starts it, and only while the reward can be claimed.
#include "engine/audio/AudioSource.h"
#include "game/flow/GameManager.h"
#include "game/meta/ChocoTimeController.h"
#include "game/screens/AudioManager.h"
#include "game/session/SessionManager.h"

namespace velmora {

void GameManager::HourlyRewardButtonClick() {
    // Like every menu button it answers with a click, claimable or not.
    if (audioManager && audioManager->buttonClick) audioManager->buttonClick->Play();
    if (!sesMan || !sesMan->isHourlyRewardAvailable) return;
    if (ChocoTimeController* c = ctc.Get()) StartRoutine(c->HourlyRewardOnClick());
}

}  // namespace velmora
