#include "app/sim/SimPlayer.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

#include "app/sim/SimRecord.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/flow/GameManager.h"
#include "game/flow/WindowStack.h"
#include "game/meta/quests/QuestBook.h"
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

// The first shown button under the object, depth first, that takes presses and has one of the
// names; found without collecting the buttons, as the player looks at a window every frame.
GameObject* FirstPressable(GameObject& go, std::initializer_list<const char*> names) {
    if (!go.activeInHierarchy()) return nullptr;
    for (const auto& c : go.components()) {
        const Button* b = ComponentAs<const Button>(c.get());
        if (!b || !b->interactable) continue;
        for (const char* n : names)
            if (go.name() == n) return &go;
    }
    for (Transform* child : go.transform()->children())
        if (GameObject* found = FirstPressable(*child->gameObject(), names)) return found;
    return nullptr;
}

}  // namespace

SimPlayer::SimPlayer(HeadlessRunner& run, const SimOptions& options, SimReport& report,
                     PlayerLife& life, SimRecord& record, const QuestBook* quests)
    : run_(run),
      options_(options),
      report_(report),
      life_(life),
      record_(record),
      quests_(quests),
      chores_(run, life, report, record),
      rng_(options.seed * 7919 + 17) {}

bool SimPlayer::Press(GameObject* window, std::initializer_list<const char*> names) {
    if (!Shown(window)) return false;
    GameObject* named = FirstPressable(*window, names);
    if (!named) return false;
    cooldown_ = 20;
    return run_.Click(named);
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
    if (life_.sessionRunsLeft > 0) --life_.sessionRunsLeft;
    record_.Line("run", day_, t_,
                 {{"level", static_cast<int64_t>(ses.gameMultiplier)},
                  {"score", static_cast<int64_t>(ses.currentScore)},
                  {"wapples", static_cast<int64_t>(ses.wapplesEarned)},
                  {"powerUps", static_cast<int64_t>(runPowerUps_)},
                  {"seconds",
                   static_cast<int64_t>(run_.scene().clock().realtimeSinceStartup - runStartedAt_)},
                  {"endTag", abandoning_ ? std::string("left") : lastCrash_.tag},
                  {"endSet", abandoning_ ? std::string("") : lastCrash_.set}});
    record_.Line("balance", day_, t_,
                 {{"wapples", static_cast<int64_t>(ses.totalWapples)},
                  {"cupcakes", static_cast<int64_t>(ses.cupcake)},
                  {"chocos", static_cast<int64_t>(ses.choco)}});
}

void SimPlayer::ReadQuests(const SessionManager& ses) {
    for (size_t i = 0; i < 3 && i < ses.isCompleted.size(); ++i) life_.done[i] = ses.isCompleted[i];
    if (!quests_ || life_.goalsLevel == ses.gameMultiplier) return;
    life_.goalsLevel = ses.gameMultiplier;
    for (int i = 0; i < 3; ++i) life_.goals[i] = Goal{};
    if (!QuestBook::HasQuests(ses.gameMultiplier)) return;
    const auto& slots = quests_->Level(ses.gameMultiplier);
    for (size_t i = 0; i < 3; ++i) life_.goals[i] = GoalFor(slots[i].description);
}

void SimPlayer::TakeBoosts(SessionManager& ses) {
    if (boostsTaken_ || !life_.livesDays()) return;
    GameObject* prompt = run_.Find("Canvas/BoostsPrompt");
    if (!Shown(prompt)) return;
    boostsTaken_ = true;
    const int chance = life_.style().boostPercent;
    const bool head =
        life_.Wants(GoalKind::UseHeadstart) || life_.Wants(GoalKind::UseBothBoosts) ||
        (ses.headstartsCount > 0 && !life_.Wants(GoalKind::KeepHeadstarts) && life_.Chance(chance));
    const bool dbl = life_.Wants(GoalKind::UseDoubleWapples) ||
                     life_.Wants(GoalKind::UseBothBoosts) ||
                     (ses.doubleWapplesCount > 0 && life_.Chance(chance));
    if (head && (ses.headstartsCount > 0 || ses.cupcake > 0) &&
        run_.Click("Canvas/BoostsPrompt/Card/Headstart"))
        ++report_.headstartsUsed;
    if (dbl && (ses.doubleWapplesCount > 0 || ses.cupcake > 0) &&
        run_.Click("Canvas/BoostsPrompt/Card/DoubleWapples"))
        ++report_.doubleWapplesUsed;
}

bool SimPlayer::AnswerOverlays(GameManager& gm, SessionManager& ses) {
    Window* top = gm.windows ? gm.windows->Top() : nullptr;
    if (!top) return false;
    const std::string& name = top->gameObject()->name();
    // A video plays to its end: the player watches it.
    if (name == "VideoAdWindow") {
        if (!watching_) {
            watching_ = true;
            ++report_.videosWatched;
            record_.Line("video", day_, t_, {});
        }
        return true;
    }
    watching_ = false;
    const std::string w = "Canvas/Windows/";
    if (name == "Main" && top->transform()->parent() &&
        top->transform()->parent()->gameObject()->name() == "DailyRewardWindow") {
        // Today's prize is claimed (or, without the server's time, the ladder only closed).
        cooldown_ = 60;
        if (run_.Label(w + "DailyRewardWindow/Main/Panel/Claim") == "CLAIM!") ++report_.dailyClaims;
        return run_.Click(w + "DailyRewardWindow/Main/Panel/Claim") || true;
    }
    if (name == "MagicWheelConfirmation" || name == "MagicWheelRejection") {
        cooldown_ = 40;
        return run_.Click(w + name + "/Panel/OK") || true;
    }
    if (name != "MagicWheelWindow") return false;
    // The wheel: each spin waiting is swiped like a finger, across the swipe area to the right.
    const std::string panel = w + "MagicWheelWindow/Panel/";
    const int32_t spins =
        static_cast<int32_t>(std::atol(run_.Label(panel + "Spins/Badge/Count").c_str()));
    Vec2 at;
    if (spins > 0 && run_.IsShown(panel + "SwipeArea") &&
        run_.WidgetCenter(panel + "SwipeArea", at)) {
        const float reach = static_cast<float>(run_.scene().screen().width) * 0.3f;
        run_.Swipe({at.x - reach, at.y}, {at.x + reach, at.y}, 3 + life_.Draw(0, 4));
        ++report_.wheelSpins;
        cooldown_ = 90;
        return true;
    }
    if (run_.IsShown(panel + "Close")) {
        // A spin more: for cupcakes when its quest asks and they can be spared, else now and
        // then for a video.
        if (life_.Wants(GoalKind::BuyWheelSpins) && ses.cupcake > 20 &&
            run_.Click(panel + "AddSpins/Buy")) {
            cooldown_ = 40;
            return true;
        }
        if ((life_.Wants(GoalKind::SpinWheel) || life_.Chance(10)) &&
            run_.Click(panel + "AddSpins/Video")) {
            cooldown_ = 40;
            return true;
        }
        cooldown_ = 40;
        return run_.Click(panel + "Close") || true;
    }
    return true;  // the wheel is turning
}

bool SimPlayer::AnswerTitle(GameManager& gm, SessionManager& ses) {
    if (!atTitle_) {
        atTitle_ = true;
        chores_.Begin();
        ReadQuests(ses);
    }
    // A window the player did not open itself (a stray tap, a launch prompt, the wheel the
    // hourly claim opens): closed as a player would. A note without a shade lets presses
    // through, and goes by itself.
    if (!chores_.midChore())
        if (Window* top = gm.windows ? gm.windows->Top() : nullptr; top && top->shade) {
            if (Press(top->gameObject(), {"Close", "Back", "OK", "Later"})) return true;
            cooldown_ = 20;
            run_.PressKey(Key::Escape);
            return true;
        }
    if (life_.livesDays()) {
        if (life_.sessionOver) return true;
        if (chores_.Step(ses, day_, t_)) return true;
        if (life_.sessionRunsLeft <= 0) {
            life_.sessionOver = true;
            return true;
        }
    }
    GameObject* play = run_.scene().FindByPath("Canvas/Menu/Buttons/PlayButton");
    // A finger waits for the menu to come to rest: a press on a button still sliding in lands
    // on whatever is under it when the finger comes down.
    Vec2 at;
    if (life_.livesDays() && run_.WidgetCenter(play, at) &&
        (at.x != playAt_.x || at.y != playAt_.y)) {
        playAt_ = at;
        return true;
    }
    if (Shown(play) && play->GetComponent<Button>() && play->GetComponent<Button>()->interactable) {
        resultCounted_ = false;
        abandoning_ = false;
        endingRun_ = false;
        boostsTaken_ = false;
        offerAnswered_ = false;
        atTitle_ = false;
        runStartedAt_ = run_.scene().clock().realtimeSinceStartup;
        cooldown_ = 30;
        run_.Click(play);
        return true;
    }
    return false;
}

bool SimPlayer::AnswerWindows(GameManager& gm, SessionManager& ses) {
    if (cooldown_ > 0) {
        --cooldown_;
        return true;
    }
    const bool living = life_.livesDays();
    if (living && AnswerOverlays(gm, ses)) return true;
    // A note that comes over whatever is open (the clock warning on a return, the update
    // prompt) is read and answered first.
    if (living)
        if (Window* top = gm.windows ? gm.windows->Top() : nullptr; top && top->shade) {
            const std::string& name = top->gameObject()->name();
            if (name == "TimeWarningWindow" || name == "VersionUpdateWindow" ||
                name == "PenaltyWindow" || name == "PlayRatingWindow") {
                if (Press(top->gameObject(), {"OK", "Later", "Close", "Back"})) return true;
                cooldown_ = 20;
                run_.PressKey(Key::Escape);
                return true;
            }
        }
    if (Shown(gm.tutorialWindow)) return Press(Of(gm.tutorialWindow), {"Skip"});
    if (Shown(gm.noChocoWindow)) {
        if (living) {
            // A player out of chocos pays a cupcake only when it has some to spare, or its quest
            // asks for it; else it puts the game away until the chocos are back.
            const bool pay =
                ses.cupcake > 0 && (ses.cupcake > 20 || life_.Wants(GoalKind::SpendCupcakes) ||
                                    life_.Wants(GoalKind::UseLastChoco));
            if (pay && Press(Of(gm.noChocoWindow), {"Cupcake"})) return true;
            life_.sessionRunsLeft = 0;
            atTitle_ = false;
            return Press(Of(gm.noChocoWindow), {"Back", "Close"});
        }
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
        const int32_t price = 1 << shift;
        bool canPay = ses.cupcake >= price;
        if (living)
            canPay = canPay && !endingRun_ &&
                     (life_.Wants(GoalKind::CrashOften) || ses.cupcake >= price + 20);
        if (canPay && Press(Of(gm.reviveWindow), {"Cupcake"})) {
            ++report_.revives;
            return true;
        }
        if (living && !endingRun_ && !reviveAsked_ && life_.Chance(40)) {
            reviveAsked_ = true;  // once a prompt: a refused video is not asked for again
            if (Press(Of(gm.reviveWindow), {"Video"})) return true;
        }
        // No decline button: a player who cannot pay lets it go with the Back key.
        cooldown_ = 20;
        run_.PressKey(Key::Escape);
        return true;
    }
    if (!Shown(gm.reviveWindow)) reviveAsked_ = false;
    if (Shown(gm.questsWindow)) return Press(Of(gm.questsWindow), {"Continue"});
    if (Shown(gm.gameoverWindow)) {
        FinishRun(ses);
        // Now and then the player doubles a good run's wapples for a video.
        if (living && !offerAnswered_) {
            offerAnswered_ = true;
            if (ses.wapplesEarned >= 50 && life_.Chance(30) &&
                Press(Of(gm.gameoverWindow), {"DoubleOffer"}))
                return true;
        }
        if (!living && runsFinished_ >= options_.runs) return true;
        const bool leave = living ? (life_.sessionRunsLeft <= 0 || ses.choco <= 0)
                                  : (runsThisVisit_ >= options_.runsPerVisit || ses.choco <= 0);
        if (leave) {
            runsThisVisit_ = 0;
            ++report_.titleVisits;
            atTitle_ = false;
            return Press(Of(gm.gameoverWindow), {"MainMenu"});
        }
        runStartedAt_ = run_.scene().clock().realtimeSinceStartup;
        endingRun_ = false;
        boostsTaken_ = false;
        offerAnswered_ = false;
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
        atTitle_ = false;
        return Press(Of(gm.pauseWindow), {"MainMenu"});
    }
    if (!gm.openingsCleared && Shown(gm.title)) return AnswerTitle(gm, ses);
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

SimPlayer::Move SimPlayer::ChooseAutoplay(const WaferBehaviour& wafer, bool seek,
                                          const std::string& seekTag, bool avoidPickups) {
    const float lookAhead = life_.livesDays() ? life_.style().lookAhead : kLookAhead;
    const float waferY = wafer.transform()->position().y;
    std::array<float, 5> free{};  // distance to the nearest obstacle coming up each lane
    std::array<float, 5> prize{};
    std::array<float, 5> wanted{};  // how close an obstacle the player wants to hit comes
    free.fill(lookAhead);
    RefreshWatched();
    for (const Watched& w : watched_) {
        const GameObject* o = w.object.Get();
        if (!o || !o->activeInHierarchy()) continue;
        Vec3 p = o->transform()->position();
        float below = waferY - p.y;  // sets rise towards the wafer
        if (below < -1.2f || below > lookAhead) continue;
        size_t lane = static_cast<size_t>(LaneOf(p.x));
        if (w.obstacle) {
            free[lane] = std::min(free[lane], std::max(0.0f, below));
            if (seek && (seekTag.empty() || o->tag == seekTag))
                wanted[lane] += 1.0f / (1.0f + std::max(0.0f, below));
        } else {
            prize[lane] += 1.0f / (1.0f + std::max(0.0f, below));
        }
    }
    const int here = std::clamp(wafer.currentPos, 0, 4);
    const float prizeWeight = avoidPickups ? -6.0f : 4.0f;
    auto score = [&](int lane) {
        const size_t l = static_cast<size_t>(lane);
        float s = seek ? wanted[l] * 20.0f + prize[l] * prizeWeight
                       : free[l] * 10.0f + prize[l] * prizeWeight;
        return s - static_cast<float>(std::abs(lane - here)) * 2.0f;
    };
    int target = here;
    for (int lane = 0; lane < 5; ++lane)
        if (score(lane) > score(target)) target = lane;
    if (target == here) return Move::None;
    int next = here + (target > here ? 1 : -1);
    // Only step into a lane that is clear for the time the change takes.
    if (!seek && free[static_cast<size_t>(next)] < kSafe &&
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

void SimPlayer::RunPlan(const SessionManager& ses, bool& seek, std::string& tag, bool& avoid) {
    seek = false;
    avoid = false;
    tag.clear();
    const double now = run_.scene().clock().realtimeSinceStartup;
    const double inRun = now - runStartedAt_;
    for (int i = 0; i < 3; ++i) {
        const Goal& g = life_.goals[i];
        if (life_.done[i]) continue;
        switch (g.kind) {
            case GoalKind::CrashInto:
                seek = true;
                tag = g.tag;
                break;
            case GoalKind::ShieldHits:
                if (ses.shieldState) {
                    seek = true;
                    tag = g.tag;
                }
                break;
            case GoalKind::CrashOften:
                seek = true;
                break;
            case GoalKind::CrashAfterLightSpeed:
                if (now - lightSpeedEndedAt_ < 2.5) seek = true;
                break;
            case GoalKind::CrashAfterShield:
                if (now - shieldEndedAt_ < 2.5) seek = true;
                break;
            case GoalKind::EndWithWapples:
                if (ses.wapplesEarned >= g.low && ses.wapplesEarned <= g.high) {
                    endingRun_ = true;
                    avoid = true;
                }
                break;
            case GoalKind::EndWithScore:
                if (ses.currentScore >= g.low && ses.currentScore <= g.high) endingRun_ = true;
                break;
            case GoalKind::WaitForFirstWapple:
                if (inRun < g.low + 2.0) avoid = true;
                break;
            default:
                break;
        }
    }
    // A player who has had enough of a run ends it.
    if (life_.style().boredAfterSeconds > 0 && inRun > life_.style().boredAfterSeconds)
        endingRun_ = true;
    if (endingRun_) {
        seek = true;
        tag.clear();
    }
}

void SimPlayer::Steer(GameManager& gm, SessionManager& ses, WaferBehaviour& wafer) {
    const double now = run_.scene().clock().realtimeSinceStartup;
    if (lastLightSpeed_ && !ses.superspeedState) lightSpeedEndedAt_ = now;
    if (lastShield_ && !ses.shieldState) shieldEndedAt_ = now;
    lastLightSpeed_ = ses.superspeedState;
    lastShield_ = ses.shieldState;
    if (gm.isGamePaused || !wafer.gameStart || wafer.movingState) return;
    const bool living = life_.livesDays();
    if (living) TakeBoosts(ses);
    const int every = living ? life_.style().steerEvery : 3;
    if (++steerEvery_ % every != 0) return;
    Move m = Move::None;
    if (options_.policy == Policy::Random) {
        m = ChooseRandom();
    } else if (!living) {
        m = ChooseAutoplay(wafer, false, {}, false);
    } else if (life_.rng().Range(0, 1000) < life_.style().mistakesPerThousand) {
        // A slip of the finger: a lane the player did not mean, or none when it meant one.
        const int32_t slip = life_.rng().Range(0, 3);
        m = slip == 0 ? Move::Left : slip == 1 ? Move::Right : Move::None;
    } else {
        bool seek = false, avoid = false;
        std::string tag;
        RunPlan(ses, seek, tag, avoid);
        m = ChooseAutoplay(wafer, seek, tag, avoid);
    }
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
