// The simulation plays whole runs of the real game, deterministically, and keeps the rules under
// faults.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/sim/Simulator.h"
#include "game/persistence/SaveStore.h"
#include "tests/harness/TempFolder.h"

using namespace velmora;
using namespace velmora::sim;

namespace {
SimOptions Options(int runs, uint64_t seed) {
    SimOptions o;
    o.runs = runs;
    o.seed = seed;
    o.assetFolder = std::string(VELMORA_SOURCE_DIR) + "/assets";
    o.runsPerVisit = 1;     // every run also goes back to the title and plays again
    o.maxRunSeconds = 120;  // a good run is left through the pause menu after two minutes
    return o;
}

std::string Summary(const SimReport& r) {
    std::ostringstream out;
    out << r.runs << " " << r.scoreSum << " " << r.bestScore << " " << r.wapplesEarned << " "
        << r.frames << " " << r.revives << " " << r.powerUpsTaken;
    for (auto& [tag, n] : r.crashesByTag) out << " " << tag << "=" << n;
    return out.str();
}
}  // namespace

TEST(Sim, PlaysWholeRunsThroughTheMenusWithoutBreakingARule) {
    std::string error;
    SimReport r = Simulate(Options(2, 3), nullptr, error);
    ASSERT_TRUE(error.empty()) << error;
    EXPECT_EQ(r.runs, 2);
    EXPECT_GE(r.titleVisits, 1);
    EXPECT_GT(r.bestScore, 0);
    EXPECT_GT(r.savesChecked, 0);
    for (const Breach& b : r.breaches) ADD_FAILURE() << "frame " << b.frame << ": " << b.what;
}

// The game's play for one seed, pinned: a change made for speed (in the engine's lists, the
// physics or the simulated player) must leave every run exactly as it was. Optimised builds run
// this too, so a run that no longer finishes there is caught.
TEST(Sim, ASeededGameIsPlayedExactlyAsBefore) {
    // The steering player crashes rarely, so the random one shows the crashes and revives.
    struct Case {
        Policy policy;
        int runs;
        uint64_t seed;
        const char* summary;  // runs, score sum, best, wapples, frames, revives, power-ups, crashes
    } cases[] = {
        // The steering player gets through without a crash, taking the sets' wapple trails.
        {Policy::Autoplay, 3, 7, "3 8820 2944 420 32561 0 0 visits 3 left 3"},
        {Policy::Random, 2, 2,
         "2 1978 1075 64 8855 5 0 O_Chip=5 O_Cookie=1 O_Donut=1 O_Stick=3 O_Watermelon=4 visits 1 "
         "left 0"},
    };
    for (const Case& c : cases) {
        SimOptions o = Options(c.runs, c.seed);
        o.policy = c.policy;
        std::string error;
        SimReport r = Simulate(o, nullptr, error);
        ASSERT_TRUE(error.empty()) << error;
        EXPECT_EQ(Summary(r) + " visits " + std::to_string(r.titleVisits) + " left " +
                      std::to_string(r.abandonedRuns),
                  c.summary);
        for (const Breach& b : r.breaches) ADD_FAILURE() << "frame " << b.frame << ": " << b.what;
    }
}

TEST(Sim, ARandomPlayerCrashesAndTheCrashesAreTold) {
    std::string error;
    SimOptions o = Options(1, 2);
    o.policy = Policy::Random;
    SimReport r = Simulate(o, nullptr, error);
    EXPECT_EQ(r.runs, 1);
    int crashes = 0;
    for (auto& [tag, n] : r.crashesByTag) {
        EXPECT_EQ(tag.rfind("O_", 0), 0u) << tag;
        crashes += n;
    }
    EXPECT_GE(crashes + 2 * r.abandonedRuns, 2) << "two lives are lost before a run ends";
    EXPECT_TRUE(r.breaches.empty());
}

// The printed summary without its timing lines.
static std::string Printed(const SimReport& r) {
    std::ostringstream out;
    r.Print(out);
    std::istringstream in(out.str());
    std::string kept, line;
    int timings = 0;
    while (std::getline(in, line)) {
        if (line.rfind("timing: ", 0) == 0)
            ++timings;
        else
            kept += line + "\n";
    }
    EXPECT_EQ(timings, 2) << "the cpu seconds and the speed, marked as timings";
    return kept;
}

TEST(Sim, TheSameSeedPrintsTheSameSummaryOnAQuickDiskAndASlowOne) {
    std::string error;
    SimOptions o = Options(1, 11);
    o.policy = Policy::Random;
    const SimReport quick = Simulate(o, nullptr, error);
    o.faults.slowDisk = true;  // a write lasts over two frames: saves pile up behind it
    const SimReport slow = Simulate(o, nullptr, error);
    ASSERT_TRUE(error.empty()) << error;
    EXPECT_EQ(Summary(quick), Summary(slow));
    EXPECT_GT(quick.savesChecked, 0);
    EXPECT_EQ(Printed(quick), Printed(slow));
}

TEST(Sim, FailingSavesNeitherStopTheGameNorLoseWhatWasSaved) {
    test::TempFolder folder;
    std::string error;
    SimOptions o = Options(2, 5);
    o.dataFolder = folder.str();
    o.faults.failEveryNthSave = 3;
    SimReport r = Simulate(o, nullptr, error);
    EXPECT_EQ(r.runs, 2);
    EXPECT_TRUE(r.breaches.empty()) << r.breaches.front().what;
    SaveStore store(folder.str());
    auto loaded = store.Load();
    ASSERT_TRUE(loaded.save.has_value()) << "the last good save still reads";
    EXPECT_EQ(loaded.status, SaveStore::LoadStatus::Loaded);
}

TEST(Sim, UnknownFaultsAreRefused) {
    Faults f;
    std::string error;
    EXPECT_TRUE(ParseFaults("save-every-4,read-only,no-time-server,slow-disk", f, error));
    EXPECT_EQ(f.failEveryNthSave, 4);
    EXPECT_TRUE(f.readOnlyDisk);
    EXPECT_EQ(f.timeServer, TimeServerFault::Unreachable);
    EXPECT_TRUE(f.slowDisk);
    EXPECT_FALSE(ParseFaults("save-every-0", f, error));
    EXPECT_FALSE(ParseFaults("flood", f, error));
    EXPECT_NE(error.find("flood"), std::string::npos);
    // The ad networks answer every request as one fault says, and only one.
    struct AdCase {
        const char* word;
        AdAnswer answer;
    };
    for (AdCase c :
         {AdCase{"", AdAnswer::Complete}, AdCase{"ads-fail", AdAnswer::FailToLoad},
          AdCase{"ads-skip", AdAnswer::Skip}, AdCase{"ads-no-answer", AdAnswer::NoAnswer}}) {
        Faults ads;
        EXPECT_TRUE(ParseFaults(std::string("read-only,") + c.word, ads, error)) << c.word;
        EXPECT_EQ(AdScriptFor(ads).answer, c.answer) << c.word;
    }
    Faults two;
    error.clear();
    EXPECT_FALSE(ParseFaults("ads-fail,ads-skip", two, error));
    EXPECT_NE(error.find("ads-skip"), std::string::npos) << error;
}

TEST(Sim, ADataFolderThatCannotBeUsedIsRefusedWithItsReason) {
    test::TempFolder folder;
    const std::string file = folder.str() + "/a-file";
    std::ofstream(file) << "x";
    struct Case {
        std::string dataFolder;
        const char* why;
    } cases[] = {
        {file, "is a file, not a folder"},
        {file + "/below", "cannot be made"},
    };
    for (const Case& c : cases) {
        SimOptions o = Options(1, 1);
        o.dataFolder = c.dataFolder;
        std::string error;
        const SimReport r = Simulate(o, nullptr, error);
        EXPECT_EQ(r.runs, 0);
        EXPECT_NE(error.find(c.dataFolder), std::string::npos) << error;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
    std::string error;
    Simulate(Options(0, 1), nullptr, error);
    EXPECT_EQ(error, "there must be at least one run");
}
