// ChocoTimeController: the start-up check, at every launch and every return to the game. It asks
// the time server for the time, brings the chocos up to date, tests the device clock two ways
// (set back since the last check; the time it counted since the last trusted server time against
// the server's own progress, at launches and returns alike), decides whether the hourly reward is
// due and, once per launch, asks whether a newer version is out.
//
// Each clock is compared only with itself: the last start (appStart) is always the device's own
// reading, the last online moment (lastOnline) always the server's. A device set off by a
// constant (a slow clock) then counts what the server counts and is never flagged, and a server
// answer is trusted only when its progress is plausible (see DoubtServerTime), so a server's jump
// plays that check offline instead of being held against the player.
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Application.h"
#include "game/flow/Window.h"
#include "game/meta/ChocoTimeController.h"
#include "game/meta/ServerReplies.h"
#include "game/meta/TimeManager.h"
#include "game/screens/AudioManager.h"
#include "game/session/Saturating.h"
#include "game/session/SessionManager.h"
#include "platform/clock/Calendar.h"
#include "platform/notify/LocalNotifications.h"
#include "platform/web/WebClient.h"

namespace velmora {

namespace {

TimeSpan Abs(TimeSpan d) {
    return d.ticks < 0 ? TimeSpan{d.ticks == INT64_MIN ? INT64_MAX : -d.ticks} : d;
}

}  // namespace

TimeSpan ChocoTimeController::DeviceCountSinceLastOnline() const {
    // While flagged the device's count is not kept, so it cannot speak against the server.
    const SessionManager* ses = sesMan.Get();
    if (!ses || ses->isFlagged) return TimeSpan{INT64_MAX};
    return ses->totalWhileOffline;
}

Routine ChocoTimeController::StartUpRoutine() {
    if (notifications_) notifications_->CancelAll();
    SetReferences();
    TimeManager* tm = timeManager.Get();
    if (!tm) {
        Log::Error("The start-up check has no TimeManager on the screen");
        co_return;
    }
    tm->isCheckingDone = false;
    audioManager = scene().Find<AudioManager>(true);
    tm->StartRoutine(tm->getTime());
    // The first look comes 0.1 s in, once the player's record has been loaded.
    for (;;) {
        co_await WaitForSeconds{0.1f};
        if (timeManager && timeManager->isCheckingDone) {
            serverCurrentTime = timeManager->GetServerTime();
            StartRoutine(InitializeApp());
            co_return;
        }
    }
}

Routine ChocoTimeController::InitializeApp() {
    SessionManager* ses = sesMan.Get();
    TimeManager* tm = timeManager.Get();
    if (!ses || !tm) co_return;
    isOnlineOnStart = !tm->isNotConnected;
    const DateTime now = DeviceUtcNow();
    const TimeSpan tolerance = TimeSpan::FromSeconds(timeTolerance);

    if (!ses->isFlagged) {
        if ((now - ses->appStart) < TimeSpan{-tolerance.ticks}) {
            ses->isFlagged = true;
            Log::Info("is Flagged");
        }
        if (ses->appStart == DateTime::MinValue())
            Log::Info("No Save Data");
        else
            ses->totalWhileOffline = ses->totalWhileOffline + Abs(now - ses->appStart);
    }

    CatchUpEnergy(now);
    ses->appStart = now;
    Log::Info(FormatDateTime(ses->appStart) + "recorded start time check");

    // A last trusted time more than a day ahead of the device came from a server that was wrong
    // before answers were judged (or from an edited file): every honest answer would lie before
    // it. It is forgotten, and the next plausible answer sets it anew. (A device moved back by a
    // day is caught by the rollback test above, against its own last reading.)
    if (ses->lastOnline != DateTime::MinValue() &&
        ses->lastOnline - now > TimeSpan::FromSeconds(86400)) {
        Log::Warn(
            "The last server time trusted, {}, lies more than a day ahead of the device; "
            "it is forgotten",
            FormatDateTime(ses->lastOnline));
        ses->lastOnline = DateTime::MinValue();
    }

    if (isOnlineOnStart) {
        // An answer the server's own progress cannot vouch for is no answer: this check plays
        // offline, and nothing the answer says is kept or held against the player.
        const ServerTimeDoubt doubt = DoubtServerTime({.server = serverCurrentTime,
                                                       .lastTrusted = ses->lastOnline,
                                                       .countedSince = DeviceCountSinceLastOnline(),
                                                       .deviceNow = now,
                                                       .tolerance = tolerance});
        if (doubt != ServerTimeDoubt::None) {
            Log::Warn("The time server's answer {} is not trusted ({}); playing offline",
                      FormatDateTime(serverCurrentTime), DoubtText(doubt));
            isOnlineOnStart = false;
            tm->isNotConnected = true;
        }
    }

    if (isOnlineOnStart) {
        ses->allowDailyReward = true;
        isCurrentlyOnline = true;
        // The offline time audit, at a launch and on a return alike: the time the device
        // counted over the checks since the last trusted answer against the server's own
        // progress over the same stretch. Only a device that counted more than the server saw
        // was moved by its player; a device set off by a constant (a slow clock, a wrong zone
        // setting) counts the same as the server and is never flagged.
        if (ses->lastOnline == DateTime::MinValue()) {
            Log::Info("No Data");
        } else {
            const int64_t gap = (serverCurrentTime - ses->lastOnline).WholeSeconds();
            const int64_t counted = ses->totalWhileOffline.WholeSeconds();
            if (!ses->isFlagged && counted - gap > timeTolerance) {
                ses->isFlagged = true;
                Log::Info("is Flagged");
                // On a return the player is told at once; a launch leaves it to the menu.
                if (isGameInitialized) ShowTimeWarning();
            }
        }
        ses->totalWhileOffline = TimeSpan{};
        CheckHourlyRewardAtStart();
        if (ses->isHourlyRewardAvailable) {
            SetHourlyText("CLAIM NOW!");
            AddAvailability();
        } else {
            RemoveAvailability();
        }
        // After an offline launch the first answer from the server starts it: the button then
        // counts down again instead of saying "no connection..." for the rest of the game.
        if (!countdownStarted_) {
            countdownStarted_ = true;
            StartRoutine(CountdownHourlyReward());
        }
        ses->lastOnline = serverCurrentTime;

        if (!isGameInitialized) {
            const std::string installed = application().version;
            std::shared_ptr<WebRequest> request;
            if (tm->web() && !tm->_versionUrl.empty())
                request = tm->web()->Get(tm->_versionUrl, TimeManager::kVersionTimeoutSeconds);
            // A plain pointer in the wait: see TimeManager::getTime.
            WebRequest* pending = request.get();
            if (pending) co_await WaitUntil{[pending] { return pending->Done(); }};
            ses = sesMan.Get();
            if (!ses) co_return;
            auto web = request && request->Response().Succeeded()
                           ? ParseVersion(request->Response().body)
                           : std::nullopt;
            auto local = ParseVersion(installed);
            // An answer that is not a version counts as no answer, and the check goes on.
            if (!web || !local) {
                Log::Error("Version error!");
            } else {
                if (VersionAsksForUpdate(*web, *local)) {
                    if (versionUpdateWindow) versionUpdateWindow->Open();
                    ses->isUpdateDue = true;
                    // Kept so that an offline launch of the same version still asks.
                    ses->lastRecordedVersion = installed;
                }
                Log::Info("Splitted version code : {}-{}-{}-{}-{}-{}", (*web)[0], (*web)[1],
                          (*web)[2], (*local)[0], (*local)[1], (*local)[2]);
                Log::Info("Current version {} Web {}", installed, request->Response().body);
            }
        }
    } else {
        ses->allowDailyReward = false;
        RemoveAvailability();
        SetHourlyText("no connection...");
        if (ses->isUpdateDue && ses->lastRecordedVersion == application().version) {
            if (versionUpdateWindow) versionUpdateWindow->Open();
        } else {
            ses->isUpdateDue = false;
        }
    }

    if (!isGameInitialized) {
        isGameInitialized = true;
        ses->timesOpened = SaturatingAdd(ses->timesOpened, 1);
    }
    ses->SavePlayer();
    if (loadingScreen) loadingScreen->Close();
}

}  // namespace velmora
