// The three ad managers as the player meets them: which network a request goes to, when the
// blocker goes, what the per-frame polls pay and in which order, and a game whose networks
// answer from threads of their own.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "game/flow/GameManager.h"
#include "game/meta/ChocoTimeController.h"
#include "game/services/AdManager.h"
#include "game/services/RewardRoutes.h"
#include "game/services/VideoAdsManager.h"
#include "game/session/SessionManager.h"
#include "platform/ads/LocalAdNetworks.h"
#include "tests/harness/GameHarness.h"

namespace velmora::test {
namespace {

constexpr const char* kBlocker = "Canvas/Windows/LoadingScreen";

// No delay and a one-second video, so the 1.5 s that the tests usually step after a request reach
// past its end.
AdScript Answering(AdAnswer answer) {
    return {.answer = answer, .delaySeconds = 0, .videoSeconds = 1};
}

// A player on the title, online, with room for chocos.
struct Online {
    GameHarness game;
    Online() {
        game.CompleteTutorial();
        game.Settle();
        // Set after the game has settled and before any request, because these tests are about the
        // networks' answers and not about being offline.
        game.gm().ctc->isCurrentlyOnline = true;
        game.ses().choco = 3;
    }
    AdManager& ads() { return *game.gm().adMan.Get(); }
    VideoAdsManager& video() { return *game.scene().Find<VideoAdsManager>(true); }
    // The order is primary, video, fallback, the same as in the case tables.
    void Scripts(AdAnswer primary, AdAnswer video, AdAnswer fallback) {
        game.primaryAds().SetScript(Answering(primary));
        game.videoAds().SetScript(Answering(video));
        game.fallbackAds().SetScript(Answering(fallback));
    }
};

TEST(AdManagers, ARequestGoesToTheNetworkTheRoutingSays) {
    struct Request {
        // Running totals, not counts for one request: {1, 2, 1, 0, 2} in the last case means that
        // the second request added one video show and one caching, and left the primary at 1.
        int primary, video, fallbackCaches, fallbackShows;  // what each network was asked, so far
        int chocos;                                         // chocos gained, so far
    };
    struct Case {
        const char* name;
        AdAnswer primary, video, fallback;
        std::vector<Request> requests;
    } cases[] = {
        {"the primary network plays",
         AdAnswer::Complete,
         AdAnswer::FailToLoad,
         AdAnswer::FailToLoad,
         {{1, 0, 0, 0, 1}, {2, 0, 0, 0, 2}}},
        {"a primary that fails to load moves to the video network, and for good to the fallback, "
         "which first only caches",
         AdAnswer::FailToLoad,
         AdAnswer::Complete,
         AdAnswer::Complete,
         {{1, 1, 0, 0, 1}, {1, 1, 1, 0, 1}, {1, 1, 1, 1, 2}}},
        {"a primary that fails to show does the same",
         AdAnswer::FailToShow,
         AdAnswer::Complete,
         AdAnswer::Complete,
         {{1, 1, 0, 0, 1}, {1, 1, 1, 0, 1}}},
        {"a fallback that finds nothing moves the request to the video network",
         AdAnswer::FailToLoad,
         AdAnswer::Complete,
         AdAnswer::FailToLoad,
         {{1, 1, 0, 0, 1}, {1, 2, 1, 0, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One game serves all requests of a case, because the primary's failure must be remembered
        // between them. In the second case, request 1 fails on the primary and pays through the
        // video network, request 2 only caches on the fallback, and request 3 plays what was
        // cached. The primary stays at one ad throughout.
        Online o;
        o.Scripts(c.primary, c.video, c.fallback);
        const int32_t chocos = o.game.ses().choco;
        int n = 0;
        for (const Request& r : c.requests) {
            SCOPED_TRACE(::testing::Message() << "request " << ++n);
            o.game.gm().RewardedCode(1);
            o.game.StepSeconds(1.5);  // the video is a second long
            EXPECT_EQ(o.game.primaryAds().adsCreated(), r.primary);
            EXPECT_EQ(o.game.videoAds().shows(), r.video);
            EXPECT_EQ(o.game.fallbackAds().caches(), r.fallbackCaches);
            EXPECT_EQ(o.game.fallbackAds().shows(), r.fallbackShows);
            EXPECT_EQ(o.game.ses().choco - chocos, r.chocos);
            // Looked at after each request, the one that only caches included: a request that pays
            // nothing yet is not a failure to tell the player about.
            EXPECT_FALSE(o.game.Shown(paths::ChocoRejection));
        }
        // Failing to load and failing to show both set the flag, and nothing in a case clears it
        // again.
        EXPECT_EQ(o.ads().primaryAdFailed.load(), c.primary != AdAnswer::Complete);
    }
}

TEST(AdManagers, TheBlockerStaysUntilAPayOutOrTheTimeoutAndTheTimeoutThenNeverFires) {
    struct Case {
        const char* name;
        AdAnswer primary, video;
        bool paid;
    } cases[] = {
        {"no answer at all", AdAnswer::NoAnswer, AdAnswer::NoAnswer, false},
        {"a video skipped on the video network", AdAnswer::FailToLoad, AdAnswer::Skip, false},
        {"a video watched on the primary network", AdAnswer::Complete, AdAnswer::NoAnswer, true},
        {"a video watched on the video network", AdAnswer::FailToLoad, AdAnswer::Complete, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Online o;
        // The fallback gets no answer in any case here, so the blocker's end can only come from
        // the first two networks or the timeout.
        o.Scripts(c.primary, c.video, AdAnswer::NoAnswer);
        const int32_t chocos = o.game.ses().choco;
        o.game.gm().RewardedCode(1);
        EXPECT_TRUE(o.game.Shown(kBlocker));
        // The video is over by now. A skipped one leaves the blocker up just as silence does; only
        // a pay-out removes it early.
        o.game.StepSeconds(1.5);
        EXPECT_EQ(o.game.Shown(kBlocker), !c.paid) << "a paid reward takes it down at once";
        o.game.StepSeconds(3);  // 4.5 s in
        EXPECT_EQ(o.game.Shown(kBlocker), !c.paid);
        // This makes 5.5 s since the request, just past the five-second timeout.
        o.game.StepSeconds(1);
        EXPECT_FALSE(o.game.Shown(kBlocker)) << "gone five seconds after the request";
        // The count stands at 5 where the timeout ran out, and at some other value where the
        // pay-out stopped it first.
        EXPECT_EQ(o.ads().timeoutSeconds == 5, !c.paid) << "the timeout stopped with the pay-out";
        EXPECT_EQ(o.game.ses().choco - chocos, c.paid ? 1 : 0);
        EXPECT_FALSE(o.game.Shown(paths::ChocoRejection)) << "nothing failed";
    }
}

TEST(AdManagers, APrimaryRequestOnTheFallbackShowsNoBlockerAndPaysAtOnce) {
    Online o;
    o.Scripts(AdAnswer::FailToLoad, AdAnswer::FailToLoad, AdAnswer::Complete);
    // Set by hand to stand for an earlier failure, so the very first request goes to the fallback.
    o.ads().primaryAdFailed = true;
    const int32_t chocos = o.game.ses().choco;
    o.game.gm().RewardedCode(1);  // nothing cached: it only caches
    o.game.StepSeconds(1.5);
    EXPECT_FALSE(o.game.Shown(kBlocker));
    EXPECT_EQ(o.game.ses().choco, chocos);
    // The video cached by the first request is played now, and the reward comes from this second
    // request alone.
    o.game.gm().RewardedCode(1);
    o.game.StepSeconds(1.5);
    EXPECT_EQ(o.game.ses().choco, chocos + 1);
}

TEST(AdManagers, ThePollsPayOneRewardAFrameLowestCodeFirstAndASuccessBesideAFailure) {
    Online o;
    LogCapture log;
    SessionManager& s = o.game.ses();
    // The amount that code 4 pays out, so its reward can be told from code 1's single choco.
    s.wapplesEarned = 40;
    const int32_t chocos = s.choco, wapples = s.totalWapples;
    // The primary network's thread said two rewards were earned before the frame came.
    o.ads().isVideoFinished[4] = true;
    // Set after code 4 although it must be paid first: the poll goes by code and not by the order
    // of arrival.
    o.ads().isVideoFinished[1] = true;
    // One frame pays only the choco; the 40 wapples have to wait for the next one.
    o.game.StepFrames(1);
    EXPECT_EQ(s.choco, chocos + 1);
    EXPECT_EQ(s.totalWapples, wapples);
    EXPECT_TRUE(log.Contains("Code 1 Rewarded"));
    EXPECT_FALSE(log.Contains("Code 4 Rewarded"));
    o.game.StepFrames(1);
    EXPECT_EQ(s.totalWapples, wapples + 40);

    // The video network's: a success and a failure of different codes, both answered at once.
    log.Clear();
    // The earlier lines were cleared just above, as "Code 1 Rewarded" was already in the log and
    // would satisfy the check below by itself.
    o.video().isVideoFinished[1] = true;
    o.video().isVideoFailed[4] = true;
    // A single frame must handle both: the limit of one reward a frame does not hold back a
    // failure of another code, which shows its own rejection.
    o.game.StepFrames(1);
    EXPECT_EQ(s.choco, chocos + 2);
    EXPECT_TRUE(o.game.Shown(paths::DoubleOfferRejection));
    EXPECT_TRUE(log.Contains("Code 1 Rewarded"));
    EXPECT_TRUE(log.Contains("Code 4 Failed"));
}

TEST(AdManagers, EachEventIsLoggedAndTheNetworksAreInitialisedAgainEveryMinute) {
    Online o;
    LogCapture log;
    // The first round takes the unhappy path, where the primary finds no video and the video
    // network's is skipped, to bring out the failure and skip lines.
    o.Scripts(AdAnswer::FailToLoad, AdAnswer::Skip, AdAnswer::NoAnswer);
    o.game.gm().RewardedCode(1);
    o.game.StepSeconds(1.5);
    for (const char* line : {"HandleRewardedAdFailedToLoad event received with message: no video "
                             "to show for this ad unit",
                             "Video ad requested. Code : 1", "Rewarded Ad Started", "Not rewarded"})
        EXPECT_TRUE(log.Contains(line)) << line;
    o.Scripts(AdAnswer::Complete, AdAnswer::Complete, AdAnswer::Complete);
    // The first round left this flag set. Without clearing it the next request would go to the
    // fallback and the primary's lines would never be logged.
    o.ads().primaryAdFailed = false;
    o.game.gm().RewardedCode(1);
    o.game.StepSeconds(1.5);
    for (const char* line :
         {"HandleRewardedAdLoaded event received", "HandleRewardedAdOpening event received",
          "Reward Earned!", "HandleRewardedAdClosed event received", "Code 1 Rewarded"})
        EXPECT_TRUE(log.Contains(line)) << line;

    // Counted from here, since both networks have already been initialised by the time the game is
    // running.
    const int primary = o.game.primaryAds().initializeCount();
    const int video = o.game.videoAds().initializeCount();
    o.game.StepSeconds(60);
    EXPECT_EQ(o.game.primaryAds().initializeCount(), primary + 1);
    EXPECT_EQ(o.game.videoAds().initializeCount(), video) << "it says it is initialised";
}

// The wheel's spin (code 2) pays through its row like every code, whichever network plays it.
struct SpinRow : Component {
    // Counters rather than flags, so a code paid or refused twice is noticed.
    int grants = 0, fails = 0;
};

TEST(AdManagers, EveryNetworkPaysOrRefusesThroughTheRowOfTheCode) {
    struct Case {
        const char* name;
        AdAnswer primary, video;
        bool onFallback;  // the primary network has failed before
        int grants, fails;
    } cases[] = {
        {"primary", AdAnswer::Complete, AdAnswer::NoAnswer, false, 1, 0},
        {"video", AdAnswer::FailToLoad, AdAnswer::Complete, false, 1, 0},
        {"fallback", AdAnswer::NoAnswer, AdAnswer::NoAnswer, true, 1, 0},
        {"no video anywhere", AdAnswer::FailToShow, AdAnswer::FailToShow, false, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Online o;
        // The fallback would complete in every case, yet "no video anywhere" still fails: a first
        // request goes from the primary to the video network and ends there.
        o.Scripts(c.primary, c.video, AdAnswer::Complete);
        auto* row = o.game.scene().CreateObject("Wheel")->AddComponent<SpinRow>();
        // Code 2 is tied to this row, and the route keeps to the row's own two functions, so no
        // wheel is needed to see what a network's answer leads to.
        o.game.scene().Find<RewardRoutes>()->Register<SpinRow>(
            2, *row,
            {.grant = [](SpinRow& r) { ++r.grants; }, .fail = [](SpinRow& r) { ++r.fails; }});
        // The fallback plays only what it has cached, so one request is spent on caching. It
        // grants nothing, and the single grant expected comes from the request after it.
        if (c.onFallback) {
            o.ads().primaryAdFailed = true;
            o.game.gm().RewardedCode(2);  // caches the fallback's video
            o.game.StepSeconds(0.5);
        }
        o.game.gm().RewardedCode(2);
        // Longer than both the one-second video and the five-second timeout, so a second answer
        // arriving late would still be counted.
        o.game.StepSeconds(6);
        EXPECT_EQ(row->grants, c.grants);
        EXPECT_EQ(row->fails, c.fails);
    }
}

TEST(AdManagers, TheResultWindowsOfferDoublesTheRunsWapplesForAWatchedVideo) {
    Online o;
    SessionManager& s = o.game.ses();
    s.totalWapples = 1000;
    s.wapplesEarned = 40;
    o.game.gm().EndGame();
    o.game.primaryAds().SetScript(Answering(AdAnswer::Complete));
    ASSERT_TRUE(o.game.Click(paths::DoubleOffer));
    o.game.StepSeconds(1.5);
    // The run's 40 are added when it ends and once more for the video: 1000 + 40 + 40 = 1080. The
    // window shows the run's own share, 80.
    EXPECT_EQ(s.totalWapples, 1080);
    EXPECT_EQ(o.game.Label(std::string(paths::Result) + "/Panel/Wapples"), "80");
    EXPECT_FALSE(o.game.Shown(paths::DoubleOffer)) << "once a result";
}

TEST(AdManagers, NetworksOnThreadsOfTheirOwnPayOnceInTheFrame) {
    GameHarness::Options options;
    options.adsOnOwnThreads = true;
    // One pass pays through the primary, the other through the video network after the primary
    // fails to load, so the hand-over between threads is covered too.
    for (AdAnswer primary : {AdAnswer::Complete, AdAnswer::FailToLoad}) {
        SCOPED_TRACE(AdAnswerWord(primary));
        GameHarness game(options);
        game.CompleteTutorial();
        game.Settle();
        game.gm().ctc->isCurrentlyOnline = true;
        SessionManager& s = game.ses();
        s.choco = 3;
        game.primaryAds().SetScript(
            {.answer = primary, .delaySeconds = 0.01, .videoSeconds = 0.05});
        game.videoAds().SetScript(
            {.answer = AdAnswer::Complete, .delaySeconds = 0.01, .videoSeconds = 0.05});
        const int32_t chocos = s.choco;
        game.gm().RewardedCode(1);
        // A limit in real time, because the networks' threads do not follow the game's stepped
        // clock. It ends the wait if no reward ever comes.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (s.choco == chocos && std::chrono::steady_clock::now() < until) {
            game.StepFrames(1);
            // Gives the networks' threads time to run between frames; the reward itself is only
            // seen after a stepped frame.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(s.choco, chocos + 1);
        // Another second of frames, in which a reward paid twice would raise the count again.
        game.StepSeconds(1);
        EXPECT_EQ(s.choco, chocos + 1) << "paid once";
        EXPECT_EQ(game.videoAds().shows(), primary == AdAnswer::Complete ? 0 : 1);
    }
}

}  // namespace
}  // namespace velmora::test
