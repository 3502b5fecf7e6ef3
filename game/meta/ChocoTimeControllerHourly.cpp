// ChocoTimeController: the hourly reward. Every 14400 s after the last claim it becomes
// claimable, but only once the time server has been reached; claiming checks the server again
// and opens the magic wheel with one free spin.
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/flow/Window.h"
#include "game/meta/ChocoTimeController.h"
#include "game/meta/ServerReplies.h"
#include "game/meta/TimeManager.h"
#include "game/session/SessionManager.h"

namespace velmora {

void ChocoTimeController::CheckHourlyRewardAtStart() {
    SessionManager* ses = sesMan.Get();
    if (!ses) return;
    if (ses->lastHRClaimed == DateTime::MinValue()) ses->lastHRClaimed = DeviceUtcNow();
    if ((ses->appStart - ses->lastHRClaimed).WholeSeconds() >= kHourlyRewardSeconds)
        ses->isHourlyRewardAvailable = true;
}

Routine ChocoTimeController::CountdownHourlyReward() {
    for (;;) {
        co_await WaitForSecondsRealtime{1};
        SessionManager* ses = sesMan.Get();
        if (!ses || ses->isHourlyRewardAvailable) continue;
        const int32_t passed = (DeviceUtcNow() - ses->lastHRClaimed).WholeSeconds();
        ses->passedTimeForHR = passed;
        if (passed >= kHourlyRewardSeconds) {
            // Offline the reward waits for a check that reaches the server.
            if (isCurrentlyOnline) {
                AddAvailability();
                SetHourlyText("CLAIM NOW!");
                ses->isHourlyRewardAvailable = true;
            }
        } else if (isCurrentlyOnline) {
            const std::string text = CountdownText(kHourlyRewardSeconds - passed);
            if (hourlyRewardText) hourlyRewardText->text = text;
        }
    }
}

Routine ChocoTimeController::HourlyRewardOnClick() {
    TimeManager* tm = timeManager.Get();
    if (!tm) co_return;
    tm->StartRoutine(tm->getTime());
    if (loadingScreen) loadingScreen->Open();
    while (!(timeManager && timeManager->isCheckingDone)) co_await WaitForSeconds{0.1f};
    serverCurrentTime = timeManager->GetServerTime();
    if (loadingScreen) loadingScreen->Close();
    RemoveAvailability();
    SessionManager* ses = sesMan.Get();
    if (!ses) co_return;
    if (timeManager->isNotConnected) {
        // The reward stays claimable, so the next press tries again.
        SetHourlyText("no connection...");
        isCurrentlyOnline = false;
    } else {
        ses->availableSpins = 1;
        if (GameManager* gm = gameManager.Get(); gm && gm->magicWheelWindow)
            gm->magicWheelWindow->Open();
        ses->isHourlyRewardAvailable = false;
        ses->lastHRClaimed = serverCurrentTime;
    }
    ses->SavePlayer();
}

}  // namespace velmora
