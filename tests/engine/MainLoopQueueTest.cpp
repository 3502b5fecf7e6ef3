// Work handed to the frame from other threads.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Scene.h"

using namespace velmora;

namespace {
// Checks the queue through which other threads hand work to the frame: Post adds a callable, and a
// later StepFrames runs it on the thread that steps. Recorder's Update writes to the same log as
// the posted work, so one list shows both the order of the work and its place before Update.
struct Recorder : Component {
    std::vector<std::string>* log = nullptr;
    void Update() override { log->push_back("update"); }
};
}  // namespace

TEST(MainLoopQueue, WorkFromOtherThreadsRunsOnTheMainThreadBeforeUpdateInPostedOrder) {
    std::vector<std::string> log;
    HeadlessRunner run([&](Scene& s) { s.CreateObject("R")->AddComponent<Recorder>()->log = &log; });
    run.StepFrames(1);
    log.clear();

    const auto mainThread = std::this_thread::get_id();
    std::atomic<int> offMain{0};
    std::thread poster([&] {
        for (int i = 0; i < 3; ++i)
            run.scene().mainLoop().Post([&, i] {
                if (std::this_thread::get_id() != mainThread) ++offMain;
                log.push_back("work " + std::to_string(i));
            });
    });
    // After the join all three posts are in and none has run, since no frame was stepped.
    poster.join();
    EXPECT_EQ(run.scene().mainLoop().pendingCount(), 3u);

    run.StepFrames(1);
    EXPECT_EQ(offMain.load(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"work 0", "work 1", "work 2", "update"}));
}

TEST(MainLoopQueue, WorkPostedByWorkWaitsForTheNextFrameAndSurvivesAReload) {
    int runs = 0;
    HeadlessRunner run([&](Scene&) {});
    std::function<void()> again = [&] {
        ++runs;
        // Each run posts itself again; were that run in the same frame, the frame would never end.
        run.scene().mainLoop().Post(again);
    };
    run.scene().mainLoop().Post(again);
    run.StepFrames(1);
    EXPECT_EQ(runs, 1);
    run.scene().Reload();
    run.StepFrames(2);
    EXPECT_EQ(runs, 3);
}
