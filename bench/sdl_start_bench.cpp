// The game's start and footprint beside a bare SDL2 + SDL_ttf program (bench/bare), measured in
// the same run on the same display: the time from starting the process to its first frame shown
// (a fresh player's first launch, and a later one with a save), and the peak memory of a few
// seconds on the title against the bare window showing frames as long. Each start is a new
// process; the time is the wall clock up to the line each program writes when its first frame
// is shown.
//
//   xvfb-run -a -s "-screen 0 1200x2000x24" ./build/release/bench/sdl_start_bench
//       --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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
    double peak = 0;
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
        ++runs;
    }
    state.counters["peak_MiB"] = runs ? peak / static_cast<double>(runs) : 0;
}

const std::string kGame = VELMORA_GAME_PROGRAM;
const std::string kBare = VELMORA_BARE_PROGRAM;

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
    std::vector<std::string> args = {kGame,         "--frames",    "1", "--data-dir",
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
    Measure(state,
            {kGame, "--frames", "270", "--data-dir", data.string(), "--log-level", "info"});
}

}  // namespace

BENCHMARK(BM_BareWindowStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_GameFirstLaunch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_GameLaterLaunch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_BareWindowThreeSeconds)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_GameTitleThreeSeconds)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

BENCHMARK_MAIN();
