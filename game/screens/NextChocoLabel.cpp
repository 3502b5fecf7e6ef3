/*
 * Turns the refill clock and the choco count into a countdown text, rebuilt only when an input or
 * the label's own text has changed.
 */
#include "game/screens/NextChocoLabel.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/meta/ChocoTimeController.h"
#include "game/session/SessionManager.h"

namespace velmora {

std::string NextChocoLabel::Describe(int32_t secondsIntoRefill, int32_t chocos, int32_t most) {
    if (chocos >= most) return "FULL";
    // The clamp holds a clock that has run past the refill at 0:00 instead of a negative time.
    // With 65 seconds left, 65 / 60 gives 1 and 65 % 60 gives 5, padded to "1:05".
    const int32_t left = std::clamp(ChocoTimeController::kSecondsPerChoco - secondsIntoRefill, 0,
                                    ChocoTimeController::kSecondsPerChoco);
    const int32_t seconds = left % 60;
    return "+1 in " + std::to_string(left / 60) + (seconds < 10 ? ":0" : ":") +
           std::to_string(seconds);
}

void NextChocoLabel::Update() {
    // The controller outlives the screen, and the session comes with it: both are found again.
    if (!chocoTime_) chocoTime_ = scene().Find<ChocoTimeController>(true);
    if (!session_) session_ = scene().Find<SessionManager>(true);
    const ChocoTimeController* ctc = chocoTime_.Get();
    const SessionManager* ses = session_.Get();
    if (!label || !ctc || !ses) return;
    // The label's text is compared too, so a text written over it is put back on the next update.
    if (ctc->chocoTimerValue == shownSeconds_ && ses->choco == shownChocos_ &&
        ses->maxChoco == shownMost_ && label->text == shown_)
        return;
    shownSeconds_ = ctc->chocoTimerValue;
    shownChocos_ = ses->choco;
    shownMost_ = ses->maxChoco;
    shown_ = Describe(shownSeconds_, shownChocos_, shownMost_);
    if (label->text != shown_) label->text = shown_;
}

}  // namespace velmora
