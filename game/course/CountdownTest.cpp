/*
 * Counts a label down through a repeating call by name, then hides it and sets the time scale to
 * 1.
 */
#include "game/course/CountdownTest.h"

#include <string>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace velmora {

CountdownTest::CountdownTest() {
    // InvokeRepeating and CancelInvoke below use this same name.
    Handle("CountdownBegin", [this] { CountdownBegin(); });
}

void CountdownTest::Start() {
    countdownSeconds = 3;
    if (countdown) countdownText = countdown->GetComponentInChildren<Text>(true);
}

void CountdownTest::CountdownStart() {
    Log::Info("Reached");
    InvokeRepeating("CountdownBegin", 0, 1);
}

void CountdownTest::CountdownBegin() {
    Log::Info("{}", countdownSeconds);
    if (countdownText)
        countdownText->text = "GRAVITY RESUMES IN\n" + std::to_string(countdownSeconds);
    // From 3, the third call finds 1 and ends here; restoring 3 lets a later start count afresh.
    if (countdownSeconds <= 1) {
        if (countdown) countdown->SetActive(false);
        countdownSeconds = 3;
        time().timeScale = 1;
        CancelInvoke("CountdownBegin");
        return;
    }
    --countdownSeconds;
}

}  // namespace velmora
