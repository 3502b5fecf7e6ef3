// The game's start and footprint beside a bare SDL2 + SDL_ttf program (bench/bare), measured in
// the same run on the same display: the time from starting the process to its first frame shown
// (a fresh player's first launch, and a later one with a save), and the peak memory of a few
// seconds on the title against the bare window showing frames as long. Each start is a new
// process; the time is the wall clock up to the line each program writes when its first frame
// is shown. The time from that line to the process's end is its exit. The game is measured
// offline and, as it is played, with its time server on this machine (`velmora-timeserver`,
// started once for the run).
//
//   xvfb-run -a -s "-screen 0 1200x2000x24 -noreset" ./build/release/bench/sdl_start_bench
//       --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
//
// -noreset matters: an X server resets itself once its last client has gone, as a desktop's never
// does, and a program started while it resets waits for it (30-40 ms here), which hides most of
// the difference between the programs started back to back.
//
// The machine's load moves single starts by tens of milliseconds; with
// --benchmark_enable_random_interleaving=true (and more repetitions) the game's and the bare
// program's starts alternate, so that both see the same load.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Outcome {
    double firstFrameSeconds = -1;  // -1: the line never came
    double exitSeconds = 0;         // from that line to the process's end
    double peakMiB = 0;
    int status = -1;
};

// Runs the program to its end, timing the first line that contains `marker`.
Outcome Run(const std::vector<std::string>& args, const char* marker) {
    Outcome out;
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return out;
    auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], 1);
        dup2(pipeFds[1], 2);
        close(pipeFds[0]);
        close(pipeFds[1]);
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(pipeFds[1]);
    std::string seen;
    char buf[4096];
    ssize_t n;
    while ((n = read(pipeFds[0], buf, sizeof buf)) > 0) {
        seen.append(buf, static_cast<size_t>(n));
        if (out.firstFrameSeconds < 0 && seen.find(marker) != std::string::npos)
            out.firstFrameSeconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    close(pipeFds[0]);
    struct rusage ru {};
    int status = 0;
    wait4(pid, &status, 0, &ru);
    if (out.firstFrameSeconds >= 0)
        out.exitSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() -
            out.firstFrameSeconds;
    out.status = status;
    out.peakMiB = static_cast<double>(ru.ru_maxrss) / 1024.0;
    return out;
}

std::filesystem::path Scratch(const std::string& name) {
    auto p = std::filesystem::temp_directory_path() /
             ("velmora-start-bench-" + std::to_string(::getpid())) / name;
    std::filesystem::remove_all(p);
    std::filesystem::create_directories(p);
    return p;
}

void Measure(benchmark::State& state, const std::vector<std::string>& args,
             const std::function<void()>& before = {}) {
    double peak = 0, exits = 0, starts = 0;
    long runs = 0;
    for (auto _ : state) {
        if (before) before();
        Outcome o = Run(args, "First frame shown");
        if (o.firstFrameSeconds < 0 || o.status != 0) {
            state.SkipWithError("the program did not show a frame (is there a display?)");
            return;
        }
        state.SetIterationTime(o.firstFrameSeconds);
        peak += o.peakMiB;
        exits += o.exitSeconds;
        starts += o.firstFrameSeconds;
        ++runs;
    }
    state.counters["peak_MiB"] = runs ? peak / static_cast<double>(runs) : 0;
    state.counters["exit_ms"] = runs ? exits * 1e3 / static_cast<double>(runs) : 0;
    // The whole run, start to end: the first frame and the exit after it.
    state.counters["whole_ms"] = runs ? (starts + exits) * 1e3 / static_cast<double>(runs) : 0;
}

const std::string kGame = VELMORA_GAME_PROGRAM;
const std::string kBare = VELMORA_BARE_PROGRAM;
const std::string kTimeServer = VELMORA_TIMESERVER_PROGRAM;

// The time server on a free port of this machine, for the whole run; its address, or "" when it
// did not start.
class TimeServer {
  public:
    static const std::string& Address() {
        static TimeServer server;
        return server.address_;
    }
    ~TimeServer() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }

  private:
    TimeServer() {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(fds[1], 1);
            close(fds[0]);
            close(fds[1]);
            execl(kTimeServer.c_str(), kTimeServer.c_str(), "--port", "0", "--print-port",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string port;
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n') port += c;
        close(fds[0]);
        if (!port.empty()) address_ = "http://127.0.0.1:" + port;
    }
    pid_t pid_ = -1;
    std::string address_;
};

std::vector<std::string> WithTimeServer(std::vector<std::string> args, benchmark::State& state) {
    const std::string& address = TimeServer::Address();
    if (address.empty()) state.SkipWithError("the time server did not start");
    args.push_back("--time-server");
    args.push_back(address);
    return args;
}

void BM_BareWindowStart(benchmark::State& state) {
    Measure(state, {kBare, "1"});
}

void BM_GameFirstLaunch(benchmark::State& state) {
    std::filesystem::path data = Scratch("first");
    Measure(state, {kGame, "--frames", "1", "--data-dir", data.string(), "--log-level", "info"},
            [&] {
                std::filesystem::remove_all(data);
                std::filesystem::create_directories(data);
            });
}

void BM_GameLaterLaunch(benchmark::State& state) {
    std::filesystem::path data = Scratch("later");
    std::vector<std::string> args = {kGame,         "--frames",    "1",   "--data-dir",
                                     data.string(), "--log-level", "info"};
    Run(args, "First frame shown");  // the first launch leaves a save behind
    Measure(state, args);
}

// Three seconds of frames: the title with its music, against the bare window.
void BM_BareWindowThreeSeconds(benchmark::State& state) {
    Measure(state, {kBare, "270"});
}

void BM_GameTitleThreeSeconds(benchmark::State& state) {
    std::filesystem::path data = Scratch("title");
    Measure(state, {kGame, "--frames", "270", "--data-dir", data.string(), "--log-level", "info"});
}

void BM_GameLaterLaunchWithTimeServer(benchmark::State& state) {
    std::filesystem::path data = Scratch("later-served");
    std::vector<std::string> args = WithTimeServer(
        {kGame, "--frames", "1", "--data-dir", data.string(), "--log-level", "info"}, state);
    Run(args, "First frame shown");
    Measure(state, args);
}

void BM_GameTitleThreeSecondsWithTimeServer(benchmark::State& state) {
    std::filesystem::path data = Scratch("title-served");
    Measure(state, WithTimeServer({kGame, "--frames", "270", "--data-dir", data.string(),
                                   "--log-level", "info"},
                                  state));
}

// The bare window and the game's later launch, offline and with the time server, one start of
// each in turn, so that the machine's load falls on all three alike: the medians, and the game's
// as multiples of the bare window's. Time: the game's offline start. --benchmark_filter=InTurn
// runs it alone. With VELMORA_START_BENCH_BEFORE naming another build of the game (the build
// before a change), its two starts take their turns too ("before_offline", "before_served").
void BM_StartsInTurn(benchmark::State& state) {
    const char* beforeProgram = std::getenv("VELMORA_START_BENCH_BEFORE");
    const bool withBefore = beforeProgram && *beforeProgram;
    const std::vector<std::string> bare = {kBare, "1"};
    auto later = [&state](const std::string& program, const std::string& folder, bool served) {
        std::vector<std::string> args = {
            program,       "--frames", "1", "--data-dir", Scratch(folder).string(),
            "--log-level", "info"};
        if (!served) {
            args.push_back("--offline");
            return args;
        }
        return WithTimeServer(std::move(args), state);
    };
    std::vector<std::vector<std::string>> programs = {bare, later(kGame, "turn-offline", false),
                                                      later(kGame, "turn-served", true)};
    std::vector<std::string> names = {"bare", "offline", "served"};
    if (withBefore) {
        programs.push_back(later(beforeProgram, "turn-before-offline", false));
        programs.push_back(later(beforeProgram, "turn-before-served", true));
        names.insert(names.end(), {"before_offline", "before_served"});
    }
    // The first launches leave their saves behind.
    for (size_t i = 1; i < programs.size(); ++i) Run(programs[i], "First frame shown");
    struct Series {
        std::vector<double> start, exit, whole;
    };
    std::vector<Series> series(programs.size());
    for (auto _ : state) {
        for (size_t i = 0; i < programs.size(); ++i) {
            const Outcome o = Run(programs[i], "First frame shown");
            if (o.firstFrameSeconds < 0 || o.status != 0) {
                state.SkipWithError("a program did not show a frame (is there a display?)");
                return;
            }
            series[i].start.push_back(o.firstFrameSeconds * 1e3);
            series[i].exit.push_back(o.exitSeconds * 1e3);
            series[i].whole.push_back((o.firstFrameSeconds + o.exitSeconds) * 1e3);
            if (i == 1) state.SetIterationTime(o.firstFrameSeconds);
        }
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    const double bareStart = median(series[0].start), bareWhole = median(series[0].whole),
                 bareExit = median(series[0].exit);
    for (size_t i = 0; i < programs.size(); ++i) {
        const std::string& n = names[i];
        state.counters[n + "_ms"] = median(series[i].start);
        state.counters[n + "_exit_ms"] = median(series[i].exit);
        state.counters[n + "_whole_ms"] = median(series[i].whole);
        if (i > 0) {
            state.counters[n + "_x"] = median(series[i].start) / bareStart;
            state.counters[n + "_exit_x"] = median(series[i].exit) / bareExit;
            state.counters[n + "_whole_x"] = median(series[i].whole) / bareWhole;
        }
    }
}

}  // namespace

BENCHMARK(BM_StartsInTurn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_BareWindowStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_GameFirstLaunch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_GameLaterLaunch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_BareWindowThreeSeconds)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_GameTitleThreeSeconds)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_GameLaterLaunchWithTimeServer)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK(BM_GameTitleThreeSecondsWithTimeServer)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

BENCHMARK_MAIN();
