// SessionManager: what happens between runs: the reset for a new run or a revive, the quest
// counters of a run, the result window's content with its record and quote, the wapple
// count-up, the double-wapples offer, and the developer's max-out control.
#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/flow/FlowNames.h"
#include "game/flow/GameManager.h"
#include "game/flow/WindowRows.h"
#include "game/flow/WindowStack.h"
#include "game/meta/quests/QuestStatLevels.h"
#include "game/screens/AudioManager.h"
#include "game/services/GPGSIds.h"
#include "game/services/GameServicesManager.h"
#include "game/services/RewardCode.h"
#include "game/services/RewardRoutes.h"
#include "game/session/GameModes.h"
#include "game/session/Saturating.h"
#include "game/session/ScoreLabel.h"
#include "game/session/SessionManager.h"
#include "game/session/SessionTimers.h"

namespace velmora {

// Serves both kinds of restart: with isGameRestarting set, the score, wapples and multiplier begin
// afresh; otherwise, as on a revive or with no gameManager, they carry on. Power-ups end in either
// case.
void SessionManager::RestartGame() {
    const bool newRun = gameManager && gameManager->isGameRestarting;
    if (newRun) {
        currentScore = 0;
        wapplesEarned = 0;
        adsUsed = 0;
        reviveCount = 0;
        reviveAd = 0;
        totalWapples_temp = totalWapples;
        SetLabel(wapplesEarnedText, wapplesEarned);
        SetLabel(currentScoreText, currentScore);
    }

    // Every timer of the session stops here, the autosave included: it runs only until the
    // first restart of the screen.
    CancelInvoke();

    // CancelInvoke has dropped the ticks that would end these power-ups, so each is ended by hand,
    // which also zeroes its counter.
    if (magnetState) MagnetOn(false);
    if (doubleState) DoubleMultiplier(false, 2);
    // The time scale is 1 again at once, but superspeedState stays true until SuperSpeedEnd has
    // waited half of superspeedDelay.
    if (superspeedState) SuperSpeedModeOn(false);
    // HeadstartStart doubled the duration and the cancelled UndoSuperSpeed can no longer halve it;
    // without this a 5 s light-speed would stay at 10 s for later pickups.
    if (isHeadstartOn) {
        isHeadstartOn = false;
        superspeedDuration *= 0.5f;
    }
    isDoubleWappleOn = false;

    // After the doubler has ended, so a new run starts at the level's points even when the
    // doubler was on.
    if (newRun) {
        sessionMultiplier = gameMultiplier;
        SetLabel(multiplierText, sessionMultiplier);
    }

    StartScoreIncrease();
    ResetQuestVariables();
}

void SessionManager::ResetQuestVariables() {
    crashCount = 0;
    cupcakesCollected = 0;
    pulledWapples = 0;
    pointsBeforeCrash = 0;
    wapplesBeforeCrash = 0;
    firstWappleTime = 0;
    isCrashed = false;
    // These counters are cleared only at levels whose quest counts them within one run; at other
    // levels they carry over.
    if (QuestStatLevels::powerupsUsedPerRun.Has(gameMultiplier)) {
        powerupsUsed = 0;
    } else if (QuestStatLevels::boostsUsedPerRun.Has(gameMultiplier)) {
        headstartsUsed = 0;
        doubleWapplesUsed = 0;
    }
    reviveAd = 0;
}

// Ten draws share each entry: 37 gives band 3. The clamp keeps a draw outside 0 to 99 within the
// ten entries, and the line standing at both 3 and 9 comes up twice as often.
const char* SessionManager::QuoteFor(int32_t draw) {
    static const char* const quotes[] = {
        "BETTER LUCK NEXT TIME!", "SORRY TO HEAR THAT!",  "NEVER GIVE UP!",
        "WHAT ARE YOU DOING?!",   "DON'T CRY MY FRIEND!", "PLEASE TRY AGAIN!",
        "IT'S NOT REALLY OVER!",  "JUST DO IT AGAIN!",    "DON'T WORRY BE HAPPY!",
        "WHAT ARE YOU DOING?!",
    };
    int32_t band = std::clamp(draw, 0, 99) / 10;
    return quotes[band];
}

void SessionManager::SetGameOverContent() {
    if (doubleOfferButton) doubleOfferButton->SetActive(true);

    SetLabel(goCurrentScore, currentScore);
    // Written before the record is raised below, so a record run shows the score it has beaten, as
    // the heading says.
    SetLabel(goHighScore, IsExtreme(gameMode) ? highScoreExtreme : highScoreRegular);
    SetLabel(goWapples, wapplesEarned);

    // Holds the old total while totalWapples takes the new one at once; the gap is what
    // WappleIncrements counts off. With 500 owned and 20 earned it climbs from 500 to 520, while
    // the save already holds 520.
    totalWapples_temp = totalWapples;
    Log::Info("Current wapple = {}", totalWapples_temp);
    totalWapples = SaturatingAdd(totalWapples, wapplesEarned);
    Log::Info("{} Wapples Obtained, now total {}", wapplesEarned, totalWapples);

    // The total counts up one wapple a tick, aiming at wappleTransferSeconds for the whole
    // count and never slower than 0.2 s a wapple.
    if (topBarAnim) topBarAnim->SetTrigger(triggers::WappleEnlarge);
    // With wappleTransferSeconds at 2, 40 wapples give 0.05 s a tick, while 5 would give 0.4 s and
    // are held to 0.2. Nothing earned keeps 0.2 and avoids dividing by zero.
    float period = 0.2f;
    if (wapplesEarned > 0)
        period = std::min(
            static_cast<float>(wappleTransferSeconds) / static_cast<float>(wapplesEarned), 0.2f);
    InvokeRepeating(timers::WappleIncrements, 1, period);

    Log::Info("Current Score : {} HighScore : {}", currentScore, highScoreRegular);

    // Both pointers are set together or not at all, so `record` alone tells a record run below.
    // Equalling the old record does not count.
    const std::string* board = nullptr;
    int32_t* record = nullptr;
    // A mode never set plays as REGULAR, and its runs count for the REGULAR record.
    if (!IsExtreme(gameMode) && currentScore > highScoreRegular) {
        board = &GPGSIds::leaderboard_high_score__regular;
        record = &highScoreRegular;
    } else if (IsExtreme(gameMode) && currentScore > highScoreExtreme) {
        board = &GPGSIds::leaderboard_high_score__extreme;
        record = &highScoreExtreme;
    }
    if (record) {
        if (auto* services = scene().Find<GameServicesManager>(true))
            services->AddScoreToLeaderboard(*board, currentScore);
        if (highScoreHeading) highScoreHeading->text = "You've Successfully Beaten";
        if (goQuote) {
            goQuote->text = "CONGRATULATIONS!";
            goQuote->color = Color(1, 0.92f, 0.016f, 1);
        }
        *record = currentScore;
    } else {
        if (highScoreHeading) highScoreHeading->text = "Score to Beat";
        // Drawn even with no quote label, so the random sequence does not depend on the window.
        int32_t draw = random().Range(0, 100);
        if (goQuote) {
            goQuote->color = normalColor;
            goQuote->text = QuoteFor(draw);
        }
    }
    SavePlayer();
}

// One tick of the count-up. The target is read afresh each time, so wapples added to the total
// meanwhile are counted too; the tick that finds nothing left undoes the enlarging and stops the
// timer.
void SessionManager::WappleIncrements() {
    if (totalWapples_temp < totalWapples) {
        totalWapples_temp += 1;
        SetLabel(wappleText, totalWapples_temp);
        if (wappleTransfer && wappleLogo) {
            GameObject* copy = scene().Instantiate(
                *wappleTransfer, wappleLogo->transform()->position(), Quat::Identity(),
                wappleParent ? wappleParent->transform() : nullptr);
            copy->tag = "WappleTransfer";
        }
        return;
    }
    if (topBarAnim) topBarAnim->SetTrigger(triggers::UndoEnlarge);
    CancelInvoke(timers::WappleIncrements);
}

void SessionManager::Awake() {
    if (auto* stack = scene().Find<WindowStack>(true)) {
        doubleOfferRejection = stack->Get(rows::DoubleOfferRejection);
        newWaferWindow = stack->Get(rows::NewWaferWindow);
    }
}

void SessionManager::RegisterRewardRoutes() {
    RewardRoutes* routes = scene().Find<RewardRoutes>(true);
    if (!routes) return;
    // Offline the doubled wapples simply stay undoubled: no note says so.
    routes->Register<SessionManager>(RewardCode::DoubleWapples, *this,
                                     {.grant = [](SessionManager& s) { s.DoubleOfferAccepted(); },
                                      .fail = [](SessionManager& s) { s.DoubleOfferFailed(); },
                                      .failsOffline = false});
    routes->SetSave<SessionManager>(*this, [](SessionManager& s) { s.SavePlayer(); });
}

// The first share was banked by SetGameOverContent, so the single amount is added before
// wapplesEarned doubles: 40 earned adds 40 more and shows 80. The other order would add 80.
void SessionManager::DoubleOfferAccepted() {
    if (audioManager && audioManager->earnWindow) audioManager->earnWindow->Play();
    if (doubleOfferButton) doubleOfferButton->SetActive(false);
    WappleAdjust(wapplesEarned);
    wapplesEarned = SaturatingMul(wapplesEarned, 2);
    SetLabel(goWapples, wapplesEarned);
}

void SessionManager::DoubleOfferFailed() {
    if (doubleOfferRejection) doubleOfferRejection->Open();
}

void SessionManager::DoubleOfferRejectionWindowConfirm() {
    if (doubleOfferRejection) doubleOfferRejection->Close();
}

void SessionManager::MaxOutEverything() {
    // Level 5 is the last with a light-speed factor of its own; a higher one would fall back to
    // factor 1.
    doubleLevel = magnetLevel = shieldLevel = superspeedLevel = rareWapplesLevel = 5;
    std::fill(isWaferObtained.begin(), isWaferObtained.end(), true);
    WappleAdjust(227390);
    CupcakeAdjust(1452);
    // RestartGame copies this into sessionMultiplier at the next new run.
    gameMultiplier = 30;
    SavePlayer();
}

}  // namespace velmora
