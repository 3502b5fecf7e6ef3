#include "app/sim/Invariants.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <string_view>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/course/CamReset.h"
#include "game/course/SpawnerBehaviour.h"
#include "game/flow/GameManager.h"
#include "game/flow/Window.h"
#include "game/flow/WindowStack.h"
#include "game/meta/quests/QuestBook.h"
#include "game/persistence/Save.h"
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

// Whether a shown button under the object takes presses. A walk that stops at the first: it runs
// every frame a window is up.
bool HasPressableButton(const GameObject& go) {
    if (!go.activeInHierarchy()) return false;
    for (const auto& c : go.components())
        if (const Button* b = ComponentAs<const Button>(c.get()); b && b->interactable) return true;
    for (const Transform* child : go.transform()->children())
        if (HasPressableButton(*child->gameObject())) return true;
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
    CheckLasting(scene, frame, report);
    CheckWindows(scene, frame, report);
    if (frame % 30 == 0) CheckLinks(scene, frame, report);
}

void Invariants::CheckLasting(Scene& scene, int64_t frame, SimReport& report) {
    auto* ses = scene.Find<SessionManager>(true);
    // The chocos the energy model holds are the ones the counter shows.
    if (ses->chocoText) {
        // (Written into a buffer of its own, without a format to read: this runs every frame.)
        const std::string& shown = ses->chocoText->text;
        char buffer[32];
        char* end = std::to_chars(buffer, buffer + 15, ses->choco).ptr;
        *end++ = '/';
        end = std::to_chars(end, buffer + sizeof buffer, ses->maxChoco).ptr;
        const std::string_view want(buffer, static_cast<size_t>(end - buffer));
        if (shown != want && sessionFrames_ > 2)
            Breach(report, frame, "the choco counter shows " + shown + " for " + std::string(want));
    }
    // Quest progress never passes its target (the clamp holds it there).
    if (quests_ && QuestBook::HasQuests(ses->gameMultiplier)) {
        const quests::Progress targets = quests_->Targets(ses->gameMultiplier);
        for (size_t i = 0; i < 3 && i < ses->progressQuest.size(); ++i)
            if (ses->progressQuest[i] > targets[i])
                Breach(report, frame,
                       "quest " + std::to_string(i) + " of level " +
                           std::to_string(ses->gameMultiplier) + " at " +
                           std::to_string(ses->progressQuest[i]) + " of " +
                           std::to_string(targets[i]));
    }
    if (lastSession_.Get() != ses) {
        // A new screen or launch reads the save in its first frames: what it holds is taken as
        // it comes, and held against it from then on.
        lastSession_ = ses;
        sessionFrames_ = 0;
    }
    if (++sessionFrames_ <= 2) {
        lastLevel_ = std::max(lastLevel_, ses->gameMultiplier);
        if (owned_.empty()) owned_ = ses->isWaferObtained;
        return;
    }
    if (ses->gameMultiplier < lastLevel_)
        Breach(report, frame,
               "the level fell from " + std::to_string(lastLevel_) + " to " +
                   std::to_string(ses->gameMultiplier));
    lastLevel_ = std::max(lastLevel_, ses->gameMultiplier);
    // Read only, and written only when a wafer is new: bit by bit, the writes were most of it.
    const std::vector<bool>& obtained = ses->isWaferObtained;
    if (obtained == owned_) return;
    for (size_t i = 0, n = std::min(owned_.size(), obtained.size()); i < n; ++i) {
        const bool now = obtained[i];
        if (owned_[i] == now) continue;
        if (now)
            owned_[i] = true;
        else
            Breach(report, frame, "wafer " + std::to_string(i) + " was owned and is no more");
    }
}

void Invariants::CheckWindows(Scene& scene, int64_t frame, SimReport& report) {
    auto* stack = scene.Find<WindowStack>(true);
    if (!stack) return;
    // Only the top window's shade blocks what is under it: two shades would be two windows
    // taking presses at once, one of them under the other.
    int shades = 0;
    for (Window* w : stack->OpenWindows())
        if (w->shade && w->shade->activeInHierarchy()) ++shades;
    if (shades > 1)
        Breach(report, frame, std::to_string(shades) + " windows' shades are up at once");
    // A window on top that blocks the screen has a control the player can press, or answers
    // the Back key itself.
    if (Window* top = stack->Top(); top && top->shade && top->shade->activeInHierarchy()) {
        if (!HasPressableButton(*top->gameObject())) {
            if (++unreachableFrames_ == 90 * 10)
                Breach(report, frame,
                       "the window " + top->gameObject()->name() +
                           " has been on top for ten seconds with no button to press");
        } else {
            unreachableFrames_ = 0;
        }
    } else {
        unreachableFrames_ = 0;
    }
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
    if (!r.save) {
        Breach(report, frame, "the save file does not read back: " + r.error);
        return;
    }
    if (savesMayFail_) return;
    // What the file says is what the player has: the lasting balances, level and wafers, each
    // of which is saved the moment it changes.
    auto* ses = scene.Find<SessionManager>(true);
    const Save& s = *r.save;
    const std::pair<const char*, std::pair<int32_t, int32_t>> fields[] = {
        {"wapples", {s.savedWapples, ses->totalWapples}},
        {"cupcakes", {s.savedCupcake, ses->cupcake}},
        {"level", {s.savedMultiplier, ses->gameMultiplier}},
        {"shield level", {s.savedShieldLevel, ses->shieldLevel}},
        {"magnet level", {s.savedMagnetLevel, ses->magnetLevel}},
        {"active wafer", {s.savedActiveWaferID, ses->activeWaferID}},
    };
    for (auto& [name, pair] : fields)
        if (pair.first != pair.second)
            Breach(report, frame,
                   std::string("the save read back holds ") + name + " " +
                       std::to_string(pair.first) + ", the game " + std::to_string(pair.second));
    if (s.savedObtainedWafer && *s.savedObtainedWafer != ses->isWaferObtained)
        Breach(report, frame, "the save read back holds other wafers than the game");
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
