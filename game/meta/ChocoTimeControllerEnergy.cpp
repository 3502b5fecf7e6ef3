// ChocoTimeController: the energy. The chocos follow from three saved values: the chocos at the
// last catch-up (plus those bought or won since), the time since that catch-up and the runs
// started since. Between catch-ups the refill timer adds chocos one by one; each catch-up
// recomputes the count, which makes the two agree, and moves the base forward.
#include "engine/core/Log.h"
#include "engine/ui/Slider.h"
#include "game/meta/ChocoTimeController.h"
#include "game/session/Saturating.h"
#include "game/session/SessionManager.h"

namespace velmora {

void ChocoTimeController::CatchUpEnergy(DateTime now) {
    SessionManager* ses = sesMan.Get();
    if (!ses) return;
    // A first start, whose last check is "never", gets the largest count and so a full bar.
    const int32_t elapsed = (now - ses->appStart).WholeSeconds();
    const int32_t refills = elapsed / kSecondsPerChoco;
    ses->choco =
        SaturatingAdd(SaturatingAdd(ses->cachedChocoAmount, refills), -ses->offlineGameplayAmount);
    ses->ChocoTextMatch();
    ses->offlineGameplayAmount = 0;

    // A remainder of exactly 300 stays on the bar; the timer's next tick turns it into a choco.
    chocoTimerValue =
        SaturatingAdd(elapsed - kSecondsPerChoco * refills, ses->cachedChocoSliderValue);
    if (chocoTimerValue >= kSecondsPerChoco + 1) {
        ses->ChocoAdjust(1);
        chocoTimerValue -= kSecondsPerChoco;
    }
    ShowChocoTimer();

    if (ses->choco >= ses->maxChoco) {
        chocoTimerValue = 0;
        ShowChocoTimer();
        ses->ChocoAdjust(0);
    } else if (ses->choco < -100000) {
        // Only when the last check lies decades ahead, so that the time since it saturates.
        ses->choco = ses->maxChoco;
        ses->ChocoTextMatch();
    } else if (ses->choco < 0) {
        // More runs were paid than the saved count knew of (chocos that reached the balance
        // without passing through it): the balance never goes below empty.
        Log::Warn("The choco catch-up came to {}; the balance stays at 0", ses->choco);
        ses->ChocoAdjust(0);
    }
    ses->cachedChocoAmount = ses->choco;
    ses->cachedChocoSliderValue = chocoTimerValue;

    if (!isGameInitialized) StartRoutine(ChocoTimeCounter());
}

Routine ChocoTimeController::ChocoTimeCounter() {
    // Real time: it runs on while the game is paused and light-speed does not hurry it.
    for (;;) {
        co_await WaitForSecondsRealtime{1};
        SessionManager* ses = sesMan.Get();
        if (!ses) continue;
        chocoTimerValue += 1;
        ShowChocoTimer();
        if (ses->choco >= ses->maxChoco) {
            chocoTimerValue = 0;
            ShowChocoTimer();
        } else if (chocoTimerSlider ? chocoTimerSlider->value() >= kSecondsPerChoco
                                    : chocoTimerValue >= kSecondsPerChoco) {
            chocoTimerValue = 0;
            ShowChocoTimer();
            ses->ChocoAdjust(1);
        }
    }
}

}  // namespace velmora
