// The game's three local ad networks on their own threads, as the game runs them: what each
// answers for every script, from which thread, and what reaches the screen's player.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/MainLoopQueue.h"
#include "platform/ads/AdThread.h"
#include "platform/ads/LocalAdNetworks.h"

namespace velmora::test {
namespace {

using namespace std::chrono_literals;

// What the network said, in order, and whether each came off the test's (main) thread.
class Heard {
  public:
    // Called from a network's thread or from the main loop while the test reads. Both vectors grow
    // under one lock, so entry i of each describes the same event.
    void Add(const std::string& what) {
        std::lock_guard lock(mutex_);
        lines_.push_back(what);
        offMain_.push_back(std::this_thread::get_id() != main_);
    }
    // Returns a copy, so the caller can compare or loop over it without the lock while more events
    // arrive.
    std::vector<std::string> lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    std::vector<bool> offMain() const {
        std::lock_guard lock(mutex_);
        return offMain_;
    }
    size_t size() const { return lines().size(); }

  private:
    // Taken when the object is built, so a Heard must be created on the test's own thread for
    // offMain() to mean anything.
    const std::thread::id main_ = std::this_thread::get_id();
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    std::vector<bool> offMain_;
};

// Runs the main loop's hand-off until `done` holds, for at most two seconds.
bool PumpUntil(MainLoopQueue& loop, const std::function<bool()>& done) {
    // The condition is checked on the calling thread before each look at the clock, so one that
    // already holds succeeds without running the loop at all. The short sleep gives the network's
    // thread time to work between two rounds.
    const auto until = std::chrono::steady_clock::now() + 2s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        loop.RunPending();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// Lets a network that is not to answer have its chance to.
void Linger(MainLoopQueue& loop) {
    // Fifty rounds of 2 ms wait at least 100 ms. A test script needs about 30 ms (10 ms delay and
    // 20 ms of video), so an unwanted answer would have arrived by then.
    for (int i = 0; i < 50; ++i) {
        loop.RunPending();
        std::this_thread::sleep_for(2ms);
    }
}

// Short times keep the tests quick, yet the delay is not zero: a call made right after a request
// still finds it unanswered.
AdScript Script(AdAnswer answer) {
    return {.answer = answer, .delaySeconds = 0.01, .videoSeconds = 0.02};
}

// Empty lines mean that the network must stay silent; the tests then wait a fixed time instead of
// waiting for a count.
struct Expected {
    AdAnswer answer;
    std::vector<std::string> lines;
};

TEST(LocalPrimaryNetwork, EachScriptAnswersWithItsEventsFromTheNetworksThread) {
    // Complete and Skip differ only by "earned", which must come before "closed". FailToShow still
    // loads first, whereas FailToLoad never gets as far as a show.
    const Expected cases[] = {
        {AdAnswer::Complete, {"loaded", "opening", "earned", "closed"}},
        {AdAnswer::Skip, {"loaded", "opening", "closed"}},
        {AdAnswer::FailToLoad, {"failedToLoad: no video to show for this ad unit"}},
        {AdAnswer::FailToShow, {"loaded", "failedToShow: the video could not be played"}},
        {AdAnswer::NoAnswer, {}},
    };
    for (const Expected& c : cases) {
        SCOPED_TRACE(AdAnswerWord(c.answer));
        MainLoopQueue loop;
        LocalAdNetworks n =
            MakeLocalAdNetworks(AdScripts::All(Script(c.answer)), AdDelivery::OwnThreads);
        n.primary->BindMainLoop(&loop);
        n.primary->Initialize("app");
        std::shared_ptr<RewardedAd> ad = n.primary->CreateRewardedAd("unit");
        Heard heard;
        // The ad keeps its callbacks, so a strong pointer captured in one of them would make the
        // ad own itself and never be freed. The weak one is locked just for the call.
        std::weak_ptr<RewardedAd> weak = ad;
        ad->Subscribe({
            .loaded =
                [&heard, weak] {
                    heard.Add("loaded");
                    if (auto a = weak.lock()) a->Show();  // as the game does, from the thread
                },
            .failedToLoad = [&heard](const std::string& m) { heard.Add("failedToLoad: " + m); },
            .opening = [&heard] { heard.Add("opening"); },
            .failedToShow = [&heard](const std::string& m) { heard.Add("failedToShow: " + m); },
            .userEarnedReward = [&heard] { heard.Add("earned"); },
            .closed = [&heard] { heard.Add("closed"); },
        });
        // Asked to show before it has loaded: nothing happens and nothing fails.
        ad->Show();
        ad->LoadAd({"device"});
        // The load takes 10 ms, so this request also comes too early and must not be remembered.
        // The one show that plays is the one made in the loaded callback.
        ad->Show();
        // With no lines expected, "size is at least 0" would hold at once and prove nothing, so
        // silence is given time instead.
        if (c.lines.empty())
            Linger(loop);
        else
            ASSERT_TRUE(PumpUntil(loop, [&] { return heard.size() >= c.lines.size(); }));
        Linger(loop);  // and nothing more comes: the second show played nothing
        EXPECT_EQ(heard.lines(), c.lines);
        // A main loop is bound and is being run, yet these events must come straight from the
        // network's thread. Handlers on this network cannot assume that they are on the main
        // thread.
        for (bool off : heard.offMain()) EXPECT_TRUE(off);
        // A loaded ad is used up by its show, even when the show fails, and one that never loaded
        // has nothing to offer. So this holds after each of the five scripts.
        EXPECT_FALSE(ad->IsLoaded());
        EXPECT_TRUE(n.primary->initialized());
    }
}

TEST(LocalVideoNetwork, EachScriptFinishesOrErrsFromTheNetworksThread) {
    const Expected cases[] = {
        {AdAnswer::Complete, {"ready rv", "start rv", "finish rv finished"}},
        {AdAnswer::Skip, {"ready rv", "start rv", "finish rv skipped"}},
        {AdAnswer::FailToLoad, {"error: no video for the placement rv"}},
        {AdAnswer::FailToShow, {"finish rv failed"}},
        {AdAnswer::NoAnswer, {}},
    };
    // Each script runs once with the network initialised and once without. In the second round the
    // script does not matter: the same single error is expected for all five.
    for (bool initialised : {true, false})
        for (const Expected& c : cases) {
            SCOPED_TRACE(::testing::Message() << AdAnswerWord(c.answer) << initialised);
            MainLoopQueue loop;
            LocalAdNetworks n =
                MakeLocalAdNetworks(AdScripts::All(Script(c.answer)), AdDelivery::OwnThreads);
            n.video->BindMainLoop(&loop);
            Heard heard;
            // Indexed by the numeric value of ShowResult, so the words must stay in the order of
            // that enum: 0 failed, 1 skipped, 2 finished.
            const char* results[] = {"failed", "skipped", "finished"};
            n.video->AddListener({
                .ready = [&heard](const std::string& p) { heard.Add("ready " + p); },
                .error = [&heard](const std::string& m) { heard.Add("error: " + m); },
                .start = [&heard](const std::string& p) { heard.Add("start " + p); },
                .finish =
                    [&heard, &results](const std::string& p, ShowResult r) {
                        heard.Add("finish " + p + " " + results[static_cast<int>(r)]);
                    },
            });
            if (initialised) n.video->Initialize("game", false);
            // Initialisation takes effect before Initialize() returns, so Show() can follow at
            // once without a wait.
            EXPECT_EQ(n.video->IsInitialized(), initialised);
            n.video->Show("rv");
            const std::vector<std::string> want =
                initialised ? c.lines
                            : std::vector<std::string>{"error: the network is not initialised"};
            if (want.empty())
                Linger(loop);
            else
                ASSERT_TRUE(PumpUntil(loop, [&] { return heard.size() >= want.size(); }));
            Linger(loop);
            EXPECT_EQ(heard.lines(), want);
            for (bool off : heard.offMain()) EXPECT_TRUE(off);
        }
}

TEST(LocalFallbackNetwork, CachesThenPlaysOnceAndCallsBackOnTheMainLoop) {
    MainLoopQueue loop;
    LocalAdNetworks n =
        MakeLocalAdNetworks(AdScripts::All(Script(AdAnswer::Complete)), AdDelivery::OwnThreads);
    n.fallback->BindMainLoop(&loop);
    Heard heard;
    n.fallback->Subscribe({
        .failedToLoad = [&heard](
                            const std::string& l,
                            const std::string& e) { heard.Add("failedToLoad " + l + ": " + e); },
        .dismissed = [&heard](const std::string& l) { heard.Add("dismissed " + l); },
        .closed = [&heard](const std::string& l) { heard.Add("closed " + l); },
        .cached = [&heard](const std::string& l) { heard.Add("cached " + l); },
        .completed =
            [&heard](const std::string& l, int reward) {
                heard.Add("completed " + l + " " + std::to_string(reward));
            },
    });
    const std::string menu = "Main Menu";
    // A show without a cached video is answered through failedToLoad, the first of the four lines
    // expected below. It does not start caching by itself.
    n.fallback->ShowRewardedVideo(menu);  // nothing cached yet
    n.fallback->CacheRewardedVideo(menu);
    ASSERT_TRUE(PumpUntil(loop, [&] { return n.fallback->HasRewardedVideo(menu); }));
    n.fallback->ShowRewardedVideo(menu);
    // Checked right after the call, without running the loop: the cached video is taken when the
    // show is asked for, not when it ends.
    EXPECT_FALSE(n.fallback->HasRewardedVideo(menu)) << "a cached video plays once";
    // Four events are due: the refusal, cached, completed with a reward of 1, and dismissed. The
    // closed callback is subscribed too, but a completed video does not lead to it.
    ASSERT_TRUE(PumpUntil(loop, [&] { return heard.size() >= 4; }));
    EXPECT_EQ(heard.lines(),
              (std::vector<std::string>{"failedToLoad Main Menu: no video is cached here",
                                        "cached Main Menu", "completed Main Menu 1",
                                        "dismissed Main Menu"}));
    // The opposite of the other two networks: this one hands its callbacks to the main loop, so
    // they run inside RunPending() on the test's thread.
    for (bool off : heard.offMain()) EXPECT_FALSE(off);

    // A network that finds nothing to cache says so; unsubscribed, it says nothing.
    n.fallback->SetScript(Script(AdAnswer::FailToLoad));
    // The new script applies from the next request on, without building the network again. Its
    // answer is the fifth line.
    n.fallback->CacheRewardedVideo(menu);
    ASSERT_TRUE(PumpUntil(loop, [&] { return heard.size() >= 5; }));
    EXPECT_EQ(heard.lines().back(), "failedToLoad Main Menu: no video to cache");
    n.fallback->Unsubscribe();
    n.fallback->CacheRewardedVideo(menu);
    // The loop keeps running here, so an answer that had been queued despite the unsubscribing
    // would be delivered and raise the count above 5.
    Linger(loop);
    EXPECT_EQ(heard.size(), 5u);
}

TEST(LocalAdNetworks, AVideoPlaysOnTheScreensPlayerWhichSaysWhetherItWasWatched) {
    for (bool watched : {true, false}) {
        SCOPED_TRACE(watched);
        MainLoopQueue loop;
        AdScript script = Script(AdAnswer::Complete);
        // Thirty seconds is far beyond the two that PumpUntil() allows. A result in time can
        // therefore come only from the call to end().
        script.videoSeconds = 30;  // only the player ends it
        LocalAdNetworks n = MakeLocalAdNetworks(AdScripts::All(script), AdDelivery::OwnThreads);
        n.video->BindMainLoop(&loop);
        const std::thread::id main = std::this_thread::get_id();
        // Neither this nor the callback below needs a lock, because the player is called on the
        // main loop. The thread check inside the player guards that assumption.
        std::vector<VideoShowing> played;
        std::function<void(bool)> end;
        n.video->SetPlayer([&](const VideoShowing& s, std::function<void(bool)> ended) {
            EXPECT_EQ(std::this_thread::get_id(), main);
            played.push_back(s);
            // Kept for later, so that the test decides when the video is over. The network reports
            // no result until this is called.
            end = std::move(ended);
        });
        Heard heard;
        n.video->AddListener({.finish = [&heard](const std::string&, ShowResult r) {
            heard.Add(r == ShowResult::Finished ? "finished" : "skipped");
        }});
        n.video->Initialize("game", true);
        n.video->Show("rv");
        ASSERT_TRUE(PumpUntil(loop, [&] { return !played.empty(); }));
        EXPECT_EQ(played[0].network, "Video network");
        EXPECT_EQ(played[0].seconds, 30);
        // A negative value means that the video does not close by itself; its end is left to the
        // player.
        EXPECT_LT(played[0].closesItselfAfter, 0);
        // The flag becomes the result: true arrives at the listener as Finished, false as another
        // result, written here as "skipped".
        end(watched);  // the player ends the video, on the main loop
        ASSERT_TRUE(PumpUntil(loop, [&] { return heard.size() == 1; }));
        EXPECT_EQ(heard.lines()[0], watched ? "finished" : "skipped");
    }
    // A skipping script asks the player to close the video a third of the way in.
    MainLoopQueue loop;
    // Nine seconds give a round third: 9 / 3 = 3, the value expected below.
    AdScript skip = Script(AdAnswer::Skip);
    skip.videoSeconds = 9;
    LocalAdNetworks n = MakeLocalAdNetworks(AdScripts::All(skip), AdDelivery::OwnThreads);
    n.primary->BindMainLoop(&loop);
    std::vector<VideoShowing> played;
    // The callback for the end is ignored, because only the request to the player is examined. The
    // video is never reported as over.
    n.primary->SetPlayer(
        [&](const VideoShowing& s, std::function<void(bool)>) { played.push_back(s); });
    std::shared_ptr<RewardedAd> ad = n.primary->CreateRewardedAd("unit");
    std::weak_ptr<RewardedAd> weak = ad;
    ad->Subscribe({.loaded = [weak] {
        if (auto a = weak.lock()) a->Show();
    }});
    ad->LoadAd({});
    ASSERT_TRUE(PumpUntil(loop, [&] { return !played.empty(); }));
    EXPECT_EQ(played[0].network, "Primary network");
    EXPECT_DOUBLE_EQ(played[0].closesItselfAfter, 3);
}

TEST(AdThread, JobsRunInTheOrderTheyAreDueAndNoneAfterStop) {
    { AdThread neverAsked; }  // its thread starts with the first job: none, and it stops at once
    AdThread thread;
    // The jobs run on the AdThread's own thread, so the test must hold this lock whenever it looks
    // at the list.
    std::mutex m;
    std::vector<int> ran;
    // The number is captured by value because the parameter is gone once add() returns. The list
    // and the mutex are shared by reference and outlive the wait.
    auto add = [&](int i) {
        return [&, i] {
            std::lock_guard lock(m);
            ran.push_back(i);
        };
    };
    // Job 3 is asked for first but is due 30 ms later, so 1 and 2 overtake it. Those two have the
    // same delay and must keep the order in which they were added.
    thread.After(0.03, add(3));
    thread.After(0, add(1));
    thread.After(0, add(2));
    thread.After(60, add(99));  // never due before the stop
    // Nothing is ever queued here; the loop only lets PumpUntil() serve as a wait with a time
    // limit.
    MainLoopQueue none;
    ASSERT_TRUE(PumpUntil(none, [&] {
        std::lock_guard lock(m);
        return ran.size() == 3;
    }));
    // Stopping must not wait for job 99, due in a minute, nor run it early. Job 4 comes after the
    // stop and is dropped, though it was due at once.
    thread.Stop();
    thread.After(0, add(4));
    std::this_thread::sleep_for(10ms);
    std::lock_guard lock(m);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace velmora::test
