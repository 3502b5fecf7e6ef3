#include "app/sim/SimPlayer.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/flow/GameManager.h"
#include "game/flow/WindowStack.h"
#include "game/player/WaferBehaviour.h"
#include "game/session/GameModes.h"
#include "game/session/SessionManager.h"

namespace velmora::sim {

namespace {

constexpr std::array<float, 5> kLanes{5.38f, 7.68f, 9.98f, 12.28f, 14.58f};
constexpr float kLookAhead = 14.0f;  // world units below the wafer that the player watches
constexpr float kSafe = 3.0f;        // closer than this, a lane is not worth moving into

bool Shown(const GameObject* o) {
    return o && o->activeInHierarchy();
}
bool Shown(const Ref<Window>& w) {
    return w && w->IsOpen();
}
GameObject* Of(const Ref<Window>& w) {
    return w ? w->gameObject() : nullptr;
}

int LaneOf(float x) {
    int best = 0;
    for (int i = 1; i < 5; ++i)
        if (std::abs(kLanes[static_cast<size_t>(i)] - x) <
            std::abs(kLanes[static_cast<size_t>(best)] - x))
            best = i;
    return best;
}

bool IsObstacleTag(const std::string& tag) {
    return tag.rfind("O_", 0) == 0;
}
bool IsPickupTag(const std::string& tag) {
    return tag.rfind("C_", 0) == 0;
}

}  // namespace

SimPlayer::SimPlayer(HeadlessRunner& run, const SimOptions& options, SimReport& report)
    : run_(run), options_(options), report_(report), rng_(options.seed * 7919 + 17) {}

bool SimPlayer::Press(GameObject* window, std::initializer_list<const char*> names) {
    if (!Shown(window)) return false;
    for (Button* b : window->GetComponentsInChildren<Button>()) {
        if (!b->interactable || !b->gameObject()->activeInHierarchy()) continue;
        for (const char* n : names)
            if (b->gameObject()->name() == n) {
                cooldown_ = 20;
                return run_.Click(b->gameObject());
            }
    }
    return false;
}

void SimPlayer::FinishRun(SessionManager& ses) {
    if (resultCounted_) return;
    resultCounted_ = true;
    ++runsFinished_;
    ++runsThisVisit_;
    ++report_.runs;
    report_.scoreSum += ses.currentScore;
    report_.bestScore = std::max(report_.bestScore, ses.currentScore);
    report_.wapplesEarned += ses.wapplesEarned;
}

bool SimPlayer::AnswerWindows(GameManager& gm, SessionManager& ses) {
    if (cooldown_ > 0) {
        --cooldown_;
        return true;
    }
    if (Shown(gm.tutorialWindow)) return Press(Of(gm.tutorialWindow), {"Skip"});
    if (Shown(gm.noChocoWindow)) {
        if (ses.cupcake > 0 && Press(Of(gm.noChocoWindow), {"Cupcake"})) return true;
        if (ses.cupcake <= 0 && ses.choco <= 0) {
            // Nothing left to pay with: the developer key tops the chocos up, and is counted.
            ++report_.chocoTopUps;
            run_.PressKey(Key::R);
        }
        return Press(Of(gm.noChocoWindow), {"Back", "Close"});
    }
    if (Shown(gm.reviveWindow)) {
        // The price doubles with every prompt of the run: 2^(reviveCount - 1) cupcakes.
        int shift = std::clamp(ses.reviveCount - 1, 0, 30);
        bool canPay = ses.cupcake >= (1 << shift);
        if (canPay && Press(Of(gm.reviveWindow), {"Cupcake"})) {
            ++report_.revives;
            return true;
        }
        // No decline button: a player who cannot pay lets it go with the Back key.
        cooldown_ = 20;
        run_.PressKey(Key::Escape);
        return true;
    }
    if (Shown(gm.questsWindow)) return Press(Of(gm.questsWindow), {"Continue"});
    if (Shown(gm.gameoverWindow)) {
        FinishRun(ses);
        if (runsFinished_ >= options_.runs) return true;
        if (runsThisVisit_ >= options_.runsPerVisit || ses.choco <= 0) {
            runsThisVisit_ = 0;
            ++report_.titleVisits;
            return Press(Of(gm.gameoverWindow), {"MainMenu"});
        }
        runStartedAt_ = run_.scene().clock().realtimeSinceStartup;
        return Press(Of(gm.gameoverWindow), {"Restart"});
    }
    if (Shown(gm.pauseConfirmationWindow))
        return Press(Of(gm.pauseConfirmationWindow), {abandoning_ ? "Yes" : "No"});
    if (Shown(gm.pauseWindow)) {
        if (!abandoning_) return Press(Of(gm.pauseWindow), {"Resume"});
        // Leaving the run: it counts as done with the score it had.
        FinishRun(ses);
        ++report_.abandonedRuns;
        ++report_.titleVisits;
        runsThisVisit_ = 0;
        return Press(Of(gm.pauseWindow), {"MainMenu"});
    }
    if (!gm.openingsCleared && Shown(gm.title)) {
        // A menu window opened by a stray tap (or a launch prompt): close it as a player would.
        // A note without a shade lets presses through, and goes by itself.
        if (Window* top = gm.windows ? gm.windows->Top() : nullptr; top && top->shade) {
            if (Press(top->gameObject(), {"Close", "Back", "OK", "Later"})) return true;
            cooldown_ = 20;
            run_.PressKey(Key::Escape);
            return true;
        }
        resultCounted_ = false;
        abandoning_ = false;
        runStartedAt_ = run_.scene().clock().realtimeSinceStartup;
        GameObject* play = run_.scene().FindByPath("Canvas/Menu/Buttons/PlayButton");
        if (Shown(play) && play->GetComponent<Button>() &&
            play->GetComponent<Button>()->interactable) {
            cooldown_ = 30;
            run_.Click(play);
            return true;
        }
        return false;
    }
    if (gm.isGameRestarting) resultCounted_ = false;
    return false;
}

void SimPlayer::RefreshWatched() {
    const Scene& scene = run_.scene();
    const auto& objects = scene.objects();
    if (watchedRemovals_ != scene.objectRemovals()) {
        watchedRemovals_ = scene.objectRemovals();
        std::erase_if(watched_, [](const Watched& w) { return !w.object; });
        // The objects already looked at that are left still come first, in the same order.
        auto seen = std::upper_bound(objects.begin(), objects.end(), lastWatchedOrder_,
                                     [](uint64_t order, const std::unique_ptr<GameObject>& o) {
                                         return order < o->creationOrder();
                                     });
        watchedUpTo_ = static_cast<size_t>(seen - objects.begin());
    }
    for (; watchedUpTo_ < objects.size(); ++watchedUpTo_) {
        const GameObject* o = objects[watchedUpTo_].get();
        lastWatchedOrder_ = o->creationOrder();
        const bool obstacle = IsObstacleTag(o->tag);
        if (obstacle || IsPickupTag(o->tag))
            watched_.push_back({Ref<const GameObject>(o), obstacle});
    }
}

SimPlayer::Move SimPlayer::ChooseAutoplay(const WaferBehaviour& wafer) {
    const float waferY = wafer.transform()->position().y;
    std::array<float, 5> free{};  // distance to the nearest obstacle coming up each lane
    std::array<float, 5> prize{};
    free.fill(kLookAhead);
    RefreshWatched();
    for (const Watched& w : watched_) {
        const GameObject* o = w.object.Get();
        if (!o || !o->activeInHierarchy()) continue;
        Vec3 p = o->transform()->position();
        float below = waferY - p.y;  // sets rise towards the wafer
        if (below < -1.2f || below > kLookAhead) continue;
        size_t lane = static_cast<size_t>(LaneOf(p.x));
        if (w.obstacle)
            free[lane] = std::min(free[lane], std::max(0.0f, below));
        else
            prize[lane] += 1.0f / (1.0f + std::max(0.0f, below));
    }
    const int here = std::clamp(wafer.currentPos, 0, 4);
    auto score = [&](int lane) {
        float s = free[static_cast<size_t>(lane)] * 10.0f + prize[static_cast<size_t>(lane)] * 4.0f;
        return s - static_cast<float>(std::abs(lane - here)) * 2.0f;
    };
    int target = here;
    for (int lane = 0; lane < 5; ++lane)
        if (score(lane) > score(target)) target = lane;
    if (target == here) return Move::None;
    int next = here + (target > here ? 1 : -1);
    // Only step into a lane that is clear for the time the change takes.
    if (free[static_cast<size_t>(next)] < kSafe &&
        free[static_cast<size_t>(next)] < free[static_cast<size_t>(here)])
        return Move::None;
    return target > here ? Move::Right : Move::Left;
}

SimPlayer::Move SimPlayer::ChooseRandom() {
    switch (rng_() % 6) {
        case 0:
            return Move::Left;
        case 1:
            return Move::Right;
        default:
            return Move::None;
    }
}

void SimPlayer::Send(Move move, const SessionManager& ses) {
    if (move == Move::None) return;
    const Screen& screen = run_.scene().screen();
    const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    const bool left = move == Move::Left;
    if (++keyMoves_ % 4 == 0) {
        run_.PressKey(left ? Key::Left : Key::Right);
        return;
    }
    const float y = h * 0.45f;
    if (IsTapControl(ses.controlMode)) {
        // TAP: a short press in the outer part of the screen's half.
        run_.Tap({left ? w * 0.12f : w * 0.88f, y});
    } else {
        // SWIPE: a quick horizontal drag of a third of the screen.
        Vec2 from{w * 0.5f, y};
        run_.Swipe(from, {from.x + (left ? -w / 3 : w / 3), y}, 3);
    }
}

void SimPlayer::Steer(GameManager& gm, SessionManager& ses, WaferBehaviour& wafer) {
    if (gm.isGamePaused || !wafer.gameStart || wafer.movingState) return;
    if (++steerEvery_ % 3 != 0) return;
    Move m = options_.policy == Policy::Autoplay ? ChooseAutoplay(wafer) : ChooseRandom();
    Send(m, ses);
}

void SimPlayer::Act() {
    Scene& scene = run_.scene();
    auto* gm = scene.Find<GameManager>(true);
    auto* ses = scene.Find<SessionManager>(true);
    if (!gm || !ses) return;
    if (AnswerWindows(*gm, *ses)) return;
    if (!abandoning_ && !gm->isGamePaused && gm->openingsCleared &&
        scene.clock().realtimeSinceStartup - runStartedAt_ > options_.maxRunSeconds) {
        abandoning_ = true;
        abandonWait_ = 0;
        run_.PressKey(Key::Escape);  // the Back key pauses the run
        return;
    }
    // A press the game did not take (a revive came in between, say) is made again: a run
    // that the player no longer crashes in would otherwise never end.
    if (abandoning_ && !gm->isGamePaused && gm->openingsCleared && ++abandonWait_ > 90) {
        abandonWait_ = 0;
        run_.PressKey(Key::Escape);
        return;
    }
    if (auto* wafer = scene.Find<WaferBehaviour>(true)) Steer(*gm, *ses, *wafer);
}

}  // namespace velmora::sim
