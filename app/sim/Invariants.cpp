#include "app/sim/Invariants.h"

#include <fstream>
#include <iterator>

#include "engine/core/Scene.h"
#include "game/course/CamReset.h"
#include "game/course/SpawnerBehaviour.h"
#include "game/flow/GameManager.h"
#include "game/persistence/SaveReader.h"
#include "game/persistence/SaveSystem.h"
#include "game/player/WaferBehaviour.h"
#include "game/screens/AudioManager.h"
#include "game/session/SessionManager.h"

namespace velmora::sim {

namespace {

struct Flags {
    bool paused, cleared, reviving, over, restarting;
};

// The combinations a run can be in: title and opening, running, paused and the resume countdown,
// the revive prompt and its countdown, game over, and the restart countdown (from game over or
// from the pause menu).
bool IsPhase(const Flags& f) {
    const Flags phases[] = {
        {true, false, false, false, false}, {false, true, false, false, false},
        {true, true, false, false, false},  {true, true, true, false, false},
        {true, true, false, true, false},   {true, true, false, true, true},
        {true, true, false, false, true},
    };
    for (const Flags& p : phases)
        if (p.paused == f.paused && p.cleared == f.cleared && p.reviving == f.reviving &&
            p.over == f.over && p.restarting == f.restarting)
            return true;
    return false;
}

}  // namespace

void Invariants::Breach(SimReport& report, int64_t frame, std::string what) {
    if (report.breaches.size() < 1000) report.breaches.push_back({frame, std::move(what)});
}

void Invariants::Check(Scene& scene, int64_t frame, SimReport& report) {
    auto* ses = scene.Find<SessionManager>(true);
    auto* gm = scene.Find<GameManager>(true);
    if (!ses || !gm) return;  // the screen is being rebuilt

    // Balances never go below zero; no rule of the game takes one under.
    const std::pair<const char*, int32_t> balances[] = {
        {"wapples", ses->totalWapples},
        {"cupcakes", ses->cupcake},
        {"chocos", ses->choco},
        {"headstarts", ses->headstartsCount},
        {"double wapples", ses->doubleWapplesCount},
        {"run wapples", ses->wapplesEarned},
        {"score", ses->currentScore},
    };
    for (auto& [name, value] : balances)
        if (value < 0)
            Breach(report, frame, std::string(name) + " below 0: " + std::to_string(value));
    if (ses->choco > ses->maxChoco)
        Breach(report, frame,
               "chocos above the bar: " + std::to_string(ses->choco) + " of " +
                   std::to_string(ses->maxChoco));

    if (auto* wafer = scene.Find<WaferBehaviour>(true);
        wafer && (wafer->currentPos < 0 || wafer->currentPos > 4))
        Breach(report, frame, "lane index " + std::to_string(wafer->currentPos));

    Flags f{gm->isGamePaused, gm->openingsCleared, gm->isReviving, gm->isGameOver,
            gm->isGameRestarting};
    if (!IsPhase(f))
        Breach(report, frame,
               "flags of no phase: paused=" + std::to_string(f.paused) +
                   " cleared=" + std::to_string(f.cleared) +
                   " reviving=" + std::to_string(f.reviving) + " over=" + std::to_string(f.over) +
                   " restarting=" + std::to_string(f.restarting));

    CheckSave(scene, frame, report);
    if (frame % 30 == 0) CheckLinks(scene, frame, report);
}

void Invariants::CheckSave(Scene& scene, int64_t frame, SimReport& report) {
    auto* saves = scene.Find<SaveSystem>(true);
    if (!saves) return;
    if (lastController_.Get() != saves) {
        // A rebuilt screen counts its saves from 0 again.
        lastController_ = saves;
        lastSavesWritten_ = saves->savesWritten;
        return;
    }
    if (saves->savesWritten == lastSavesWritten_) return;
    lastSavesWritten_ = saves->savesWritten;
    std::ifstream in(saveFile_, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    ++report.savesChecked;
    SaveDecodeResult r = DecodeSave(bytes);
    if (!r.save) Breach(report, frame, "the save file does not read back: " + r.error);
}

void Invariants::CheckLinks(Scene& scene, int64_t frame, SimReport& report) {
    // The controllers' links to windows and objects of the screen must all still be there.
    auto* gm = scene.Find<GameManager>(true);
    // (Its windows are held by Refs, which read empty once a window goes.)
    GameObject* const objects[] = {gm->wafer,       gm->mainCamera, gm->scorePanel,
                                   gm->pauseButton, gm->countdown,  gm->title};
    for (GameObject* o : objects)
        if (o && !scene.Contains(o)) Breach(report, frame, "GameManager holds a destroyed object");
    const Component* const parts[] = {gm->sesMan, gm->audioManager, gm->spawner, gm->cr};
    for (const Component* c : parts)
        if (c && !scene.Contains(c))
            Breach(report, frame, "GameManager holds a destroyed component");
    for (WaferBehaviour* w : scene.FindAll<WaferBehaviour>(true)) {
        const Component* links[] = {w->gameManager, w->sesMan, w->audioManager};
        for (const Component* c : links)
            if (c && !scene.Contains(c))
                Breach(report, frame, "WaferBehaviour holds a destroyed component");
    }
}

}  // namespace velmora::sim
