// ChocoTimeController: the hourly reward. Every 14400 s after the last claim it becomes
// claimable, but only once the time server has been reached; claiming checks the server again
// and opens the magic wheel with one free spin.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/flow/Window.h"
#include "game/meta/ChocoTimeController.h"
#include "game/meta/ServerReplies.h"
#include "game/meta/TimeManager.h"
#include "game/session/SessionManager.h"
#include "platform/clock/Calendar.h"

namespace velmora {

void ChocoTimeController::CheckHourlyRewardAtStart() {
    SessionManager* ses = sesMan.Get();
    if (!ses) return;
    if (ses->lastHRClaimed == DateTime::MinValue()) ses->lastHRClaimed = DeviceUtcNow();
    // A claim can never lie ahead of the server's trusted time: one that does came from a wrong
    // answer stored before (or an edited file) and would lock the reward until that day. It is
    // brought back to now, so the wait is one full period at most.
    const TimeSpan tolerance = TimeSpan::FromSeconds(timeTolerance);
    if (ses->lastHRClaimed > serverCurrentTime + tolerance) {
        Log::Warn("The last hourly claim {} lies ahead of the server's time {}; counted from now",
                  FormatDateTime(ses->lastHRClaimed), FormatDateTime(serverCurrentTime));
        ses->lastHRClaimed = serverCurrentTime;
    }
    if ((serverCurrentTime - ses->lastHRClaimed).WholeSeconds() >= kHourlyRewardSeconds)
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
            // A last claim ahead of the device's clock counts above four hours; at the calendar's
            // end, past the range of a number. The check brings such a claim back to the
            // server's time, and the countdown never shows more than a day.
            constexpr int64_t kLongestShown = 86400;
            const int64_t remaining = int64_t{kHourlyRewardSeconds} - passed;
            const std::string text = CountdownText(
                static_cast<int32_t>(remaining > kLongestShown ? kLongestShown : remaining));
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
    bool trusted = !timeManager->isNotConnected;
    if (trusted) {
        // The claim's answer is judged as a start-up check's: a server that jumped would lock the
        // reward until the day it named.
        const DateTime now = DeviceUtcNow();
        const TimeSpan sinceCheck = now - ses->appStart;
        const ServerTimeDoubt doubt = DoubtServerTime(
            {.server = serverCurrentTime,
             .lastTrusted = ses->lastOnline,
             .countedSince = DeviceCountSinceLastOnline() +
                             (sinceCheck.ticks < 0 ? TimeSpan{-sinceCheck.ticks} : sinceCheck),
             .deviceNow = now,
             .tolerance = TimeSpan::FromSeconds(timeTolerance)});
        if (doubt != ServerTimeDoubt::None) {
            Log::Warn("The time server's answer {} to the claim is not trusted ({})",
                      FormatDateTime(serverCurrentTime), DoubtText(doubt));
            trusted = false;
        }
    }
    if (!trusted) {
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
