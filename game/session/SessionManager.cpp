/*
 * Loads the player's state at start-up, prepares the counters and labels of a run, and applies
 * changes to balances and score. Start reads the save first, because the gifts, the multiplier and
 * the labels all depend on it. Balance changes use saturating sums and save at once, whereas score
 * steps and collected wapples only change the run's counters. Some quest statistics are counted
 * along the way, but only at the levels that QuestStatLevels lists for them.
 */
#include "game/session/SessionManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/flow/FlowNames.h"
#include "game/flow/GameManager.h"
#include "game/meta/quests/QuestStatLevels.h"
#include "game/persistence/SaveSystem.h"
#include "game/screens/AudioManager.h"
#include "game/screens/SelectionController.h"
#include "game/services/GPGSIds.h"
#include "game/services/GameServicesManager.h"
#include "game/session/Saturating.h"
#include "game/session/ScoreLabel.h"
#include "game/session/SessionTimers.h"

namespace velmora {

SessionManager::SessionManager() {
    // The names the timers of the session call, so that they can be cancelled by name.
    Handle(timers::SavePlayer, [this] { SavePlayer(); });
    Handle(timers::IncreaseScoreSteps, [this] { IncreaseScoreSteps(); });
    Handle(timers::WappleIncrements, [this] { WappleIncrements(); });
    Handle(timers::UndoMagnet, [this] { UndoMagnet(); });
    Handle(timers::UndoDouble, [this] { UndoDouble(); });
    Handle(timers::UndoSuperSpeed, [this] { UndoSuperSpeed(); });
    Handle(timers::SuperSpeedStart, [this] { SuperSpeedStart(); });
}

void SessionManager::Start() {
    ss = GetComponent<SaveSystem>();
    // Has to come before the isFirstTimeOpened tests: until the save is read the flag is false,
    // and a returning player would look new.
    LoadPlayer();

    // A returning player's wafer wears the look chosen in an earlier session from the start.
    if (isFirstTimeOpened)
        if (selCon = scene().Find<SelectionController>(true); selCon)
            selCon->ApplyLook(activeWaferID);
    if (!isFirstTimeOpened) {
        // A new player: the first-run gifts, once.
        Log::Info("Initial Obtained");
        CupcakeAdjust(10);
        WappleAdjust(1000);
        if (selCon = scene().Find<SelectionController>(true); selCon) selCon->SetDefaultWafer();
        // The flag is set after the gifts, so the saves made inside the Adjust calls still hold it
        // as false. The SavePlayer at the end of this block is the one that records the gifts as
        // given.
        isFirstTimeOpened = true;
        GameServicesManager::UnlockAchievement(scene(), GPGSIds::achievement_reached_level_1);
        SavePlayer();
    }

    time().timeScale = 1;

    // Keep the top bar clear of notches and rounded corners.
    offset = static_cast<float>(screen().height) - screen().safeArea.height;
    // With a screen 2400 high and a safe area of 2300, offset is 100 and the bar moves down by 90.
    // Without any inset it moves up by 10.
    if (topBar) topBar->transform()->localPosition.y -= offset - 10;

    audioManager = scene().Find<AudioManager>(true);
    gameManager = GetComponent<GameManager>();
    RegisterRewardRoutes();

    currentScore = 0;
    wapplesEarned = 0;
    // A multiplier of 0 would make each score step add nothing, so it is raised to 1 and saved
    // before the run's multiplier is copied from it.
    if (gameMultiplier == 0) {
        gameMultiplier = 1;
        SavePlayer();
    }
    sessionMultiplier = gameMultiplier;
    SetLabel(wapplesEarnedText, wapplesEarned);
    SetLabel(currentScoreText, currentScore);
    SetLabel(multiplierText, gameMultiplier);

    UnlockAchievements();
    if (goQuote) normalColor = goQuote->color;
    SetPowerUps();

    SetLabel(cupcakeText, cupcake);
    ChocoTextMatch();
    SetLabel(wappleText, totalWapples);

    // The autosave runs until the first restart cancels it.
    InvokeRepeating(timers::SavePlayer, 0, 30);
    ResetQuestVariables();
}

void SessionManager::LoadPlayer() {
    // Another component may save before this one has started; the SaveSystem is on this object.
    if (!ss) ss = GetComponent<SaveSystem>();
    if (ss) ss->LoadData();
}

void SessionManager::SavePlayer() {
    if (!ss) ss = GetComponent<SaveSystem>();
    if (ss) ss->SaveData();
}

void SessionManager::SetLabel(Text* label, int32_t value) {
    if (label) label->text = Decimal(value);
}

// ---- Balances -----------------------------------------------------------------------------

void SessionManager::WappleAdjust(int32_t adjustmentAmount) {
    // Saturation only guards the 32-bit ends; nothing here stops a balance from going below zero,
    // so callers check the funds first.
    totalWapples = SaturatingAdd(totalWapples, adjustmentAmount);
    SetLabel(wappleText, totalWapples);
    SavePlayer();
}

void SessionManager::CupcakeAdjust(int32_t adjustmentAmount) {
    cupcake = SaturatingAdd(cupcake, adjustmentAmount);
    SetLabel(cupcakeText, cupcake);
    // Only spending counts. An adjustment of -3 adds 3 to cupcakeSpent, and the saturating product
    // also copes with the lowest 32-bit value, which has no positive counterpart.
    if (adjustmentAmount < 0 && QuestStatLevels::cupcakeSpent.Has(gameMultiplier))
        cupcakeSpent = SaturatingAdd(cupcakeSpent, SaturatingMul(adjustmentAmount, -1));
    SavePlayer();
}

void SessionManager::ChocoAdjust(int32_t adjustmentAmount) {
    // The result is held between 0 and maxChoco. With a maximum of 10, 9 plus 3 ends at 10, and 1
    // minus 4 ends at 0.
    choco = SaturatingAdd(choco, adjustmentAmount);
    if (choco > maxChoco)
        choco = maxChoco;
    else if (choco < 0)
        choco = 0;
    // Tested after the clamp, so an adjustment that would have gone below zero also counts as
    // running out.
    if (QuestStatLevels::runOutOfChoco.Has(gameMultiplier) && choco == 0) hasRunOutOfChoco = true;
    ChocoTextMatch();
    SavePlayer();
}

void SessionManager::HeadstartAdjust(int32_t adjustmentAmount) {
    // No label is refreshed here; the boosts panel rereads the count itself after a click.
    headstartsCount = SaturatingAdd(headstartsCount, adjustmentAmount);
    SavePlayer();
}

void SessionManager::DoubleWapplesAdjust(int32_t adjustmentAmount) {
    doubleWapplesCount = SaturatingAdd(doubleWapplesCount, adjustmentAmount);
    SavePlayer();
}

void SessionManager::ReduceChoco() {
    choco = SaturatingAdd(choco, -1);
    SavePlayer();
}

void SessionManager::ChocoTextMatch() {
    if (chocoText) chocoText->text = Decimal(choco) + "/" + Decimal(maxChoco);
}

void SessionManager::WappleTextMatch() {
    if (topBarAnim) topBarAnim->SetTrigger(triggers::WappleEnlarge);
    SetLabel(wappleText, totalWapples);
    SetPowerUps();
    if (topBarAnim) topBarAnim->SetTrigger(triggers::UndoEnlarge);
}

// ---- Score --------------------------------------------------------------------------------

void SessionManager::StartScoreIncrease() {
    firstWappleCollected = false;
    // A step every 0.04 s makes 25 steps a second, so a multiplier of 3 earns about 75 points a
    // second.
    InvokeRepeating(timers::IncreaseScoreSteps, 0, 0.04f);
}

void SessionManager::IncreaseScoreSteps() {
    // The timer is not cancelled by a pause; its steps simply add nothing.
    if (gameManager && gameManager->IsGamePaused()) return;
    currentScore = SaturatingAdd(currentScore, sessionMultiplier);
    if (currentScoreText) currentScoreText->text = ScoreLabel(currentScore);
    if (!isCrashed && QuestStatLevels::beforeFirstCrash.Has(gameMultiplier))
        pointsBeforeCrash = SaturatingAdd(pointsBeforeCrash, 8);
}

void SessionManager::AddWapple(int32_t i) {
    // While double wapples is on, 5 collected count as 10, and the doubled amount also goes into
    // the quest statistic below.
    int32_t amount = isDoubleWappleOn ? SaturatingMul(i, 2) : i;
    wapplesEarned = SaturatingAdd(wapplesEarned, amount);
    if (!isCrashed) {
        if (QuestStatLevels::beforeFirstCrash.Has(gameMultiplier)) {
            wapplesBeforeCrash = SaturatingAdd(wapplesBeforeCrash, amount);
        } else if (QuestStatLevels::firstWappleTime.Has(gameMultiplier)) {
            firstWappleTime = static_cast<float>(time().time);
            // Serves as a latch here: with isCrashed set, later wapples skip this block and the
            // recorded time stays that of the first one.
            isCrashed = true;
        }
    }
    SetLabel(wapplesEarnedText, wapplesEarned);
}

}  // namespace velmora
