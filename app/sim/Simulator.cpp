#include "app/sim/Simulator.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <memory>
#include <ostream>

#include "app/datafolder/DataFolderCheck.h"
#include "app/sim/CrashWatch.h"
#include "app/sim/Invariants.h"
#include "app/sim/LifeWatch.h"
#include "app/sim/PlayerLife.h"
#include "app/sim/SettledWebClient.h"
#include "app/sim/SimClock.h"
#include "app/sim/SimPlayer.h"
#include "app/sim/SimRecord.h"
#include "app/sim/SimReplay.h"
#include "app/sim/SimTimeServer.h"
#include "content/GameScreen.h"
#include "content/windows/QuestBookFile.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/persistence/FaultySaveFiles.h"
#include "game/persistence/SaveFiles.h"
#include "game/persistence/SaveKeeper.h"
#include "game/session/SessionManager.h"
#include "platform/ads/LocalAdNetworks.h"
#include "platform/clock/DeviceClock.h"
#include "platform/web/CurlWebClient.h"

namespace velmora::sim {

namespace {

double CpuSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// A data folder of its own, removed at the end, unless the caller names one. `path` is empty,
// with the reason in `why`, when there is none to use.
struct DataFolder {
    std::string path;
    std::string why;
    bool owned = false;
    explicit DataFolder(const std::string& given) {
        bool writable = false;
        if (!given.empty()) {
            if (PrepareDataFolder(given, writable, why))
                path = given;
            else
                why = "cannot use the data folder " + given + ": " + why;
            return;
        }
        // Memory-backed where there is one: a simulation saves thousands of times.
        std::error_code ec;
        std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path(ec);
        for (int i = 0; i < 100; ++i) {
            auto p =
                base / ("velmora-sim-" + std::to_string(::time(nullptr)) + "-" + std::to_string(i));
            if (std::filesystem::create_directory(p, ec)) {
                path = p.string();
                owned = true;
                return;
            }
        }
        why = "cannot make a data folder in " + base.string() + ": " + ec.message();
    }
    ~DataFolder() {
        std::error_code ec;
        if (owned) std::filesystem::remove_all(path, ec);
    }
};

// The seconds a player stays away after a session: a few hours in the day, the night after
// the evening's last session. The life starts at noon.
double AwaySeconds(PlayerLife& life, double sinceStart) {
    const double hour = std::fmod(sinceStart / 3600.0 + 12.0, 24.0);
    if (hour >= 21.0 || hour < 7.0) {
        const double wake = 7.0 + life.Draw(0, 120) / 60.0;  // 7:00 to 9:00
        const double untilWake = hour >= 21.0 ? 24.0 - hour + wake : wake - hour;
        return untilWake * 3600.0;
    }
    return life.Draw(20, 300) * 60.0;  // 20 minutes to five hours
}

// Everything one process of the game holds: the screen on the headless backend and what
// watches it. Closing the game ends it; the data folder stays.
struct Process {
    std::unique_ptr<HeadlessRunner> run;
    std::unique_ptr<SimPlayer> player;
    std::unique_ptr<Invariants> invariants;
    std::unique_ptr<CrashWatch> crashes;
};

}  // namespace

SimReport Simulate(const SimOptions& options, std::ostream* progress, std::string& startError) {
    SimReport report;
    const bool living = LivesDays(options.policy);
    if (!living && options.runs < 1) {
        startError = "there must be at least one run";
        return report;
    }
    if (living && options.days < 1) {
        startError = "a player's life needs at least one day";
        return report;
    }
    DataFolder data(options.dataFolder);
    if (data.path.empty()) {
        startError = data.why;
        return report;
    }
    SimRecord record;
    if (!options.dataOut.empty() && !record.Open(options.dataOut, startError)) return report;
    QuestBook quests;
    std::string questError;
    const bool haveQuests = LoadQuestBook(options.assetFolder + "/quests.toml", quests, questError);

    auto realFiles = std::make_shared<PosixSaveFiles>();
    auto faulty = std::make_shared<FaultySaveFiles>(*realFiles);
    faulty->failEveryNthWrite = options.faults.failEveryNthSave;
    faulty->readOnly = options.faults.readOnlyDisk;
    if (options.faults.slowDisk) faulty->writeDelay = std::chrono::milliseconds(30);

    // The device clock follows the simulated time, so runs are the same on every machine.
    const DateTime start = DateTime::FromSystemClock(
        std::chrono::system_clock::time_point(std::chrono::seconds(1780315200)));
    auto clock = std::make_shared<SimClock>(start);
    SimTimeServer timeServer(options.faults.timeServer, start);
    GameSetup setup;
    setup.assetFolder = options.assetFolder;
    setup.deviceClock = clock;
    setup.timeServer = timeServer.address();
    setup.web = std::make_shared<SettledWebClient>(std::make_shared<CurlWebClient>());
    setup.saveFiles = faulty;
    const LocalAdNetworks ads =
        MakeLocalAdNetworks(AdScripts::All(AdScriptFor(options.faults)), AdDelivery::Inline);
    setup.primaryAds = ads.primary;
    setup.videoAds = ads.video;
    setup.fallbackAds = ads.fallback;

    // Bored a little before the run's limit, so that it ends the run itself.
    PlayerLife life(options.policy, options.seed, options.sessionRuns, options.maxRunSeconds * 0.9);
    LifeWatch lifeWatch(report, record, haveQuests ? &quests : nullptr);
    Process game;
    // Starts the game: a new process state on the same data folder.
    auto launch = [&]() -> bool {
        ScreenBuilder builder = MakeGameScreen(setup, &startError);
        if (!builder) return false;
        HeadlessRunner::Options ro;
        // Each launch draws its own course, the same for a seed on every machine.
        ro.seed = options.seed + 1000003ull * static_cast<uint64_t>(report.launches);
        ro.dataFolder = data.path;
        // The autoplay player tops the chocos up with a developer key when it has nothing left.
        ro.developerAids = !living;
        ro.watcher = options.watcher;
        game.run = std::make_unique<HeadlessRunner>(std::move(builder), ro);
        clock->Follow(game.run.get());
        game.player = std::make_unique<SimPlayer>(*game.run, options, report, life, record,
                                                  haveQuests ? &quests : nullptr);
        const bool savesMayFail =
            options.faults.failEveryNthSave > 0 || options.faults.readOnlyDisk;
        game.invariants = std::make_unique<Invariants>(data.path + "/player.sdat", savesMayFail,
                                                       haveQuests ? &quests : nullptr);
        game.crashes = std::make_unique<CrashWatch>();
        ++report.launches;
        return true;
    };
    // Closes the game as a player's phone does: the save it was writing is finished.
    auto close = [&] {
        if (auto* keeper = game.run->scene().Find<SaveKeeper>(true)) keeper->WaitForWrites();
        report.frames += game.run->scene().clock().frameCount;
        report.gameSeconds += game.run->scene().clock().realtimeSinceStartup;
        clock->Follow(nullptr);
        game = Process{};
    };
    if (!launch()) return report;
    if (living) {
        life.BeginSession();
        report.sessions = 1;
    }

    const double budget = options.maxGameSeconds > 0
                              ? options.maxGameSeconds
                              : (options.maxRunSeconds + 300.0) * options.runs;
    const double cpuStart = CpuSeconds();
    auto lastLine = std::chrono::steady_clock::now();
    int64_t lastFrames = 0;
    int runsSeen = 0;
    double sessionPlay = 0;  // game seconds played in this session
    double blipAt = -1;      // game seconds into the session when the game goes to the background

    auto stopped = [&options] { return options.stop && options.stop->load(); };
    auto dayOf = [&] { return 1 + static_cast<int>(clock->SecondsSinceStart() / 86400.0); };
    // The first breach is written out at once, so that a simulation stopped later keeps it.
    auto keepReplay = [&](int day) {
        if (options.replayFolder.empty() || report.breaches.empty() || !report.replayFile.empty())
            return;
        Replay replay;
        replay.options = options;
        replay.freshData = options.dataFolder.empty();
        replay.frame = report.breaches.front().frame;
        replay.run = report.runs + 1;
        replay.day = living ? day : 0;
        replay.what = report.breaches.front().what;
        const std::string path = ReplayPath(options.replayFolder, replay);
        std::string why;
        report.replayFile = WriteReplay(path, replay, why) ? path : "(not written: " + why + ")";
    };
    bool spoiled = false;
    bool cutShort = false;  // stopped at SimOptions::stopAfterFrame
    for (;;) {
        if (stopped()) break;
        if (living) {
            if (dayOf() > options.days) break;
        } else if (game.player->runsFinished() >= options.runs ||
                   game.run->scene().clock().realtimeSinceStartup >= budget) {
            break;
        }
        HeadlessRunner& run = *game.run;
        const int day = dayOf();
        const int64_t t = static_cast<int64_t>(clock->SecondsSinceStart());
        game.player->SetTime(day, t);
        game.player->SetRunPowerUps(game.crashes->runPowerUps());
        game.player->SetLastCrash({game.crashes->lastTag(), game.crashes->lastSet()});
        const double before = run.scene().clock().realtimeSinceStartup;
        game.player->Act();
        run.StepFrames(1);
        if (options.spoilWapplesAtScore > 0 && !spoiled)
            if (auto* ses = run.scene().Find<SessionManager>(true);
                ses && ses->currentScore >= options.spoilWapplesAtScore) {
                ses->totalWapples = -1;
                spoiled = true;
            }
        sessionPlay += run.scene().clock().realtimeSinceStartup - before;
        // Each save handed to the disk is written before the next frame, so the saves checked
        // are the same on every run of a seed, however busy the machine.
        if (auto* keeper = run.scene().Find<SaveKeeper>(true)) keeper->WaitForWrites();
        timeServer.Follow(clock->TrueNow());
        const int64_t frame = report.frames + run.scene().clock().frameCount;
        game.invariants->Check(run.scene(), frame, report);
        game.crashes->AfterFrame(run.scene(), report);
        lifeWatch.AfterFrame(run.scene(), day, t);
        keepReplay(day);
        if (options.stopAfterFrame > 0 && frame >= options.stopAfterFrame) {
            cutShort = true;
            break;
        }
        if (report.runs != runsSeen) {
            runsSeen = report.runs;
            game.crashes->NewRun();
        }
        if (living) {
            // Now and then, in the middle of a session, the phone rings: the game goes to the
            // background for a few minutes and comes back.
            if (blipAt < 0) blipAt = life.Chance(30) ? life.Draw(20, 400) : 1e9;
            if (sessionPlay >= blipAt) {
                blipAt = 1e9;
                run.backend().Focus(false);
                run.StepFrames(2);
                clock->Pass(life.Draw(30, 600));
                timeServer.Follow(clock->TrueNow());
                run.backend().Focus(true);
                ++report.focusReturns;
            }
            // A session the player cannot end is a fault of the game (or of the player): it is
            // told, and the player puts the game away.
            if (sessionPlay > 3600 && !life.sessionOver) {
                std::string open;
                if (GameObject* ws = run.Find("Canvas/Windows"))
                    for (Transform* c : ws->transform()->children())
                        if (c->gameObject()->activeSelf()) open += " " + c->gameObject()->name();
                report.breaches.push_back(
                    {frame,
                     "a session went on for an hour of play without reaching its end "
                     "(open:" +
                         (open.empty() ? std::string(" none") : open) + ")"});
                life.sessionOver = true;
            }
            if (life.sessionOver) {
                const double away = AwaySeconds(life, clock->SecondsSinceStart());
                // The phone closes a game left overnight; in the day, now and then the player
                // closes it itself.
                const double sinceMidnight =
                    std::fmod(clock->SecondsSinceStart() + 43200.0, 86400.0);
                const bool night = sinceMidnight + away >= 86400.0;
                const bool restart = life.Chance(20) || night;
                if (restart)
                    close();
                else {
                    game.run->backend().Focus(false);
                    game.run->StepFrames(2);
                }
                clock->Pass(away);
                if (options.policy == Policy::Cheat && life.Chance(40)) {
                    // The cheat sets its phone's clock on by hours for the chocos and the
                    // hourly reward, or back to the true time again.
                    ++report.clockMoves;
                    if (clock->shiftSeconds() == 0)
                        clock->Shift(life.Draw(2, 20) * 3600.0);
                    else
                        clock->Shift(-clock->shiftSeconds());
                }
                timeServer.Follow(clock->TrueNow());
                if (restart) {
                    if (!launch()) return report;
                } else {
                    game.run->backend().Focus(true);
                    ++report.focusReturns;
                }
                life.BeginSession();
                ++report.sessions;
                sessionPlay = 0;
                blipAt = -1;
            }
        }
        if (progress && options.progress) {
            auto now = std::chrono::steady_clock::now();
            double since = std::chrono::duration<double>(now - lastLine).count();
            if (since >= 1.0) {
                // Made when the machine allows, and with its speed: a timing line.
                *progress << "timing: ";
                if (living)
                    *progress << "day " << day << "/" << options.days << ", level "
                              << report.levelReached << ", runs " << report.runs;
                else
                    *progress << "runs " << report.runs << "/" << options.runs;
                *progress << ", mean score " << static_cast<long>(report.MeanScore()) << ", "
                          << static_cast<long>(static_cast<double>(frame - lastFrames) / since)
                          << " frames/s\n";
                progress->flush();
                lastLine = now;
                lastFrames = frame;
            }
        }
    }
    report.cpuSeconds = CpuSeconds() - cpuStart;
    if (living) report.days = options.days;
    const int finished = game.player->runsFinished();
    close();
    if (!living && finished < options.runs && !stopped() && !cutShort)
        report.breaches.push_back({report.frames, "only " + std::to_string(finished) + " of " +
                                                      std::to_string(options.runs) +
                                                      " runs finished in the time allowed"});
    keepReplay(dayOf());
    record.Line("summary", living ? options.days : 0, 0,
                {{"runs", static_cast<int64_t>(report.runs)},
                 {"levelReached", static_cast<int64_t>(report.levelReached)},
                 {"flags", static_cast<int64_t>(report.flags)},
                 {"breaches", static_cast<int64_t>(report.breaches.size())}});
    return report;
}

}  // namespace velmora::sim
