/*
 * Reads each power-up's state from the session every frame and shows, places and fills its slot
 * from that reading. The session's counters move in steps, so the time since a counter last
 * changed is kept here per slot and taken off to smooth the bar. Without a session every reading
 * is off, and the slots are hidden.
 */
#include "game/screens/PowerUpHud.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/session/SessionManager.h"

namespace velmora {

void PowerUpHud::Start() {
    session_ = scene().Find<SessionManager>(true);
    game_ = scene().Find<GameManager>(true);
}

PowerUpHud::Reading PowerUpHud::Read(size_t slot) const {
    const SessionManager* s = session_.Get();
    if (!s) return {};
    switch (slot) {
        case 0:
            return {s->shieldState, s->shieldDuration, s->shieldDurationCounter};
        case 1:
            return {s->magnetState, s->magnetDuration, s->magnetDurationCounter};
        case 2:
            return {s->doubleState, s->doubleDuration, s->doubleDurationCounter};
        default:
            return {s->superspeedState, s->superspeedDuration, s->superspeedDurationCounter};
    }
}

void PowerUpHud::Update() {
    const GameManager* gm = game_.Get();
    // With no game manager the bars count as paused and move only when a counter does.
    const bool paused = !gm || gm->IsGamePaused();
    int shown = 0;
    for (size_t i = 0; i < kSlots; ++i) {
        Slot& slot = slots[i];
        if (!slot.root) continue;
        const Reading r = Read(i);
        // Requiring a duration above zero also keeps the division for the bar's fill valid.
        const bool show = r.on && r.duration > 0;
        if (slot.root->activeSelf() != show) slot.root->SetActive(show);
        if (!show) continue;
        if (auto* rt = slot.root->GetComponent<RectTransform>()) {
            // Only slots already shown are counted, so hidden ones leave no gap: with magnet and
            // light-speed on, they stand at 0 and one step.
            const float k = step * static_cast<float>(shown);
            const Vec2 at = column ? Vec2{firstX, k} : Vec2{firstX + k, rt->anchoredPosition().y};
            if (rt->anchoredPosition() != at) rt->SetAnchoredPosition(at);
        }
        ++shown;
        if (r.counted != lastCount_[i]) {
            lastCount_[i] = r.counted;
            sinceCount_[i] = 0;
        } else if (!paused) {
            sinceCount_[i] += time().deltaTime;
        }
        // The whole seconds left, drained smoothly towards the next count but never past it.
        const float whole = std::max(0.0f, r.duration - r.counted);
        // With a duration of 10 and a count of 3, whole is 7; 0.4 s later left is 6.6, so the bar
        // is at 0.66 and the text, rounded up, says "7s". If the next count is late, left waits at
        // 6.
        const float left = std::clamp(whole - sinceCount_[i], std::max(0.0f, whole - 1), whole);
        if (slot.bar) slot.bar->fillAmount = std::clamp(left / r.duration, 0.0f, 1.0f);
        if (slot.seconds) {
            std::string text = std::to_string(static_cast<int>(std::ceil(left))) + "s";
            if (slot.seconds->text != text) slot.seconds->text = text;
        }
    }
}

}  // namespace velmora
