// A simulation that breaks a rule writes its replay, and the replay plays the same game again up
// to the same breach at the same frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/sim/SimReplay.h"
#include "app/sim/Simulator.h"
#include "tests/app/ProgramRun.h"
#include "tests/harness/TempFolder.h"

using namespace velmora;
using namespace velmora::sim;
using velmora::test::TempFolder;

namespace {

std::string Assets() {
    return std::string(VELMORA_SOURCE_DIR) + "/assets";
}

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

// The invariants catch the spoiled wapples at a frame the play decides (the score first reaching
// a mark), the replay names it, and playing the replay's settings meets it at the same frame.
TEST(SimReplay, TheFirstBreachIsWrittenOutAndPlaysAgainToTheSameFrame) {
    struct Case {
        const char* name;
        Policy policy;
        int runs, days;
        const char* faults;
    } cases[] = {
        {"autoplay", Policy::Autoplay, 2, 0, ""},
        {"a player's day under faults", Policy::Player, 0, 1, "save-every-3,time-server-500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder out;
        SimOptions o;
        o.policy = c.policy;
        o.runs = c.runs;
        o.days = c.days;
        o.seed = 3;
        o.assetFolder = Assets();
        o.maxRunSeconds = 120;
        std::string error;
        ASSERT_TRUE(ParseFaults(c.faults, o.faults, error)) << error;
        o.spoilWapplesAtScore = 300;
        o.replayFolder = out.str();
        SimReport first = Simulate(o, nullptr, error);
        ASSERT_TRUE(error.empty()) << error;
        ASSERT_FALSE(first.breaches.empty());
        const Breach breach = first.breaches.front();
        EXPECT_EQ(breach.what, "wapples below 0: -1");
        ASSERT_TRUE(std::filesystem::exists(first.replayFile)) << first.replayFile;
        EXPECT_EQ(first.replayFile,
                  out.str() + "/replay-seed3-frame" + std::to_string(breach.frame) + ".toml");

        Replay replay;
        ASSERT_TRUE(ReadReplay(first.replayFile, replay, error)) << error;
        EXPECT_EQ(replay.frame, breach.frame);
        EXPECT_EQ(replay.what, breach.what);
        EXPECT_EQ(replay.run, 1);
        EXPECT_EQ(replay.day, c.days > 0 ? 1 : 0);
        EXPECT_TRUE(replay.freshData);
        EXPECT_EQ(replay.options.policy, c.policy);
        EXPECT_EQ(FaultWords(replay.options.faults), c.faults);

        SimOptions again = replay.options;
        again.assetFolder = Assets();
        again.stopAfterFrame = replay.frame + 10;
        SimReport second = Simulate(again, nullptr, error);
        ASSERT_TRUE(error.empty()) << error;
        ASSERT_FALSE(second.breaches.empty());
        EXPECT_EQ(second.breaches.front().frame, breach.frame);
        EXPECT_EQ(second.breaches.front().what, breach.what);
        // It stops a little past the breach rather than playing the whole simulation again.
        EXPECT_EQ(second.frames, replay.frame + 10);
        EXPECT_TRUE(second.replayFile.empty());
    }
}

TEST(SimReplay, AFileThatIsNotAReplayIsRefusedNamingItsLine) {
    const std::string good =
        "policy = \"player\"\nseed = 5\ndays = 2\nfaults = \"ads-skip\"\n"
        "breach_frame = 77\nbreach = \"a \\\"quoted\\\" rule\\\\broke\"\n";
    struct Case {
        const char* text;
        const char* error;  // empty: read
    } cases[] = {
        {"", "names its seed and its breach_frame"},
        {"seed = 5\n", "names its seed and its breach_frame"},
        {"seed = 5\nbreach_frame = 7\nlives = 3\n", ":3: unknown setting \"lives\""},
        {"seed = five\nbreach_frame = 7\n", ":1: cannot read seed"},
        {"seed = 5\nbreach_frame = 7x\n", ":2: cannot read breach_frame"},
        {"policy = \"speedrun\"\nseed = 5\nbreach_frame = 7\n", ":1: cannot read policy"},
        {"seed = 5\nfaults = \"meteor\"\nbreach_frame = 7\n", ":2: cannot read faults"},
        {"seed = 5\nbreach_frame = 7\nbreach = unquoted\n", ":3: cannot read breach"},
        {"seed = 5\nbreach_frame = 7\nfresh_data = maybe\n", ":3: cannot read fresh_data"},
    };
    TempFolder dir;
    const std::string path = dir.str() + "/replay.toml";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.text;
        Replay r;
        std::string error;
        EXPECT_FALSE(ReadReplay(path, r, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << good;
    Replay r;
    std::string error;
    ASSERT_TRUE(ReadReplay(path, r, error)) << error;
    EXPECT_EQ(r.options.policy, Policy::Player);
    EXPECT_EQ(r.options.days, 2);
    EXPECT_TRUE(r.options.faults.adsSkip);
    EXPECT_EQ(r.what, "a \"quoted\" rule\\broke");
    // Written again, it reads back the same.
    const std::string copy = dir.str() + "/copy.toml";
    ASSERT_TRUE(WriteReplay(copy, r, error)) << error;
    Replay back;
    ASSERT_TRUE(ReadReplay(copy, back, error)) << error;
    EXPECT_EQ(back.what, r.what);
    EXPECT_EQ(back.frame, 77);
    EXPECT_EQ(FaultWords(back.options.faults), "ads-skip");
    Replay none;
    EXPECT_FALSE(ReadReplay(dir.str() + "/missing.toml", none, error));
}

namespace velmora::test {

// As a developer types it: the simulation names the replay in its summary, and `velmora
// --replay` plays it again headless to the same breach; a replay whose breach does not come
// where it says fails.
TEST(VelmoraReplay, TheGamePlaysTheSimulationsReplayToItsBreach) {
    TempFolder out;
    const ProgramResult sim =
        RunProgram(VELMORA_SIM_PROGRAM, {"--runs", "1", "--seed", "3", "--spoil-wapples-at-score",
                                         "300", "--replay-dir", out.str()});
    ASSERT_EQ(sim.status, 1) << sim.err;  // a breach
    const std::string named = "replay of the first breach: ";
    const size_t at = sim.out.find(named);
    ASSERT_NE(at, std::string::npos) << sim.out;
    const std::string file =
        sim.out.substr(at + named.size(), sim.out.find('\n', at) - at - named.size());
    ASSERT_TRUE(std::filesystem::exists(file)) << file;

    const ProgramResult replay = RunVelmora({"--replay", file, "--headless"});
    EXPECT_EQ(replay.status, 0) << replay.out << replay.err;
    EXPECT_NE(replay.out.find("replay: the breach came again at frame "), std::string::npos)
        << replay.out;
    EXPECT_NE(replay.out.find("wapples below 0: -1"), std::string::npos) << replay.out;

    // The same game with its breach put a few frames later: the replay says it came earlier.
    std::string text = Slurp(file);
    const size_t f = text.find("breach_frame = ");
    const size_t end = text.find('\n', f);
    const long frame = std::stol(text.substr(f + 15, end - f - 15));
    text.replace(f, end - f, "breach_frame = " + std::to_string(frame + 5));
    const std::string moved = out.str() + "/moved.toml";
    std::ofstream(moved, std::ios::binary) << text;
    const ProgramResult wrong = RunVelmora({"--replay", moved, "--headless"});
    EXPECT_EQ(wrong.status, 1);
    EXPECT_NE(wrong.out.find("another breach came first, at frame " + std::to_string(frame)),
              std::string::npos)
        << wrong.out;
}

}  // namespace velmora::test
