/*
 * Polls the keyboard each frame and passes key presses on to the two controllers that Start looks
 * up on its own object. Either may be missing, and the keys of the other still work.
 */
#include "game/flow/DeveloperKeys.h"

#include "engine/core/Log.h"
#include "engine/input/Application.h"
#include "engine/input/Input.h"
#include "game/flow/GameManager.h"
#include "game/session/SessionManager.h"

namespace velmora {

void DeveloperKeys::Start() {
    gm_ = GetComponent<GameManager>();
    sesMan_ = GetComponent<SessionManager>();
}

void DeveloperKeys::Update() {
    if (!application().developerAids) return;
    Input& in = input();
    if (GameManager* gm = gm_) {
        // Presses add up: two make the speed four times as high, and nothing here halves it again.
        if (in.GetKeyDown(Key::Y)) gm->objectSpeed *= 2;
        if (in.GetKeyDown(Key::W) && gm->magicWheelWindow) gm->magicWheelWindow->Open();
    }
    SessionManager* ses = sesMan_;
    if (!ses) return;
    if (in.GetKeyDown(Key::D)) Log::Info("Dailyrewardlast {}", ses->lastClaimed.ticks);
    if (in.GetKeyDown(Key::X)) {
        Log::Info("{}", time().time);
        ses->MagnetOn(true);
    }
    if (in.GetKeyDown(Key::H)) {
        ses->CupcakeAdjust(1);
        // Called after the adjustment, so the save comes once the cupcake is added.
        ses->SavePlayer();
    }
    if (in.GetKeyDown(Key::K)) ses->NewWafer(5);
    if (in.GetKeyDown(Key::S)) ses->SuperSpeedModeOn(true);
    if (in.GetKeyDown(Key::R)) ses->ChocoAdjust(20);
}

}  // namespace velmora
