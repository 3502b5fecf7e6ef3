// `velmora sim` as a player types it: the game program hands the words over to the simulation's
// own program beside it, which answers exactly as if velmora had run the simulation itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "tests/app/ProgramRun.h"

namespace velmora::test {
namespace {

namespace fs = std::filesystem;

// The summary without the lines that depend on the machine: its speed and the progress lines,
// all marked as timings.
std::string WithoutTimings(const std::string& out) {
    std::istringstream lines(out);
    std::string line, kept;
    while (std::getline(lines, line))
        if (line.rfind("timing: ", 0) != 0) kept += line + "\n";
    return kept;
}

TEST(VelmoraSim, PlaysTheSameGameAsTheSimulationProgramForTheSameSeed) {
    const std::vector<std::string> words = {"--policy", "random", "--runs", "1", "--seed", "2"};
    std::vector<std::string> typed = {"sim"};
    typed.insert(typed.end(), words.begin(), words.end());
    const ProgramResult through = RunVelmora(typed);
    const ProgramResult direct = RunProgram(VELMORA_SIM_PROGRAM, words);
    ASSERT_EQ(through.status, 0) << through.err;
    ASSERT_EQ(direct.status, 0) << direct.err;
    EXPECT_NE(through.out.find("runs: 1\n"), std::string::npos) << through.out;
    EXPECT_NE(through.out.find("invariant breaches: 0\n"), std::string::npos) << through.out;
    EXPECT_EQ(WithoutTimings(through.out), WithoutTimings(direct.out));
    EXPECT_EQ(through.err, direct.err);
}

TEST(VelmoraSim, EveryWordAfterSimReachesTheSimulationAsTyped) {
    struct Case {
        std::vector<std::string> words;
        int status;
        bool onOut;  // where `says` is looked for: standard output, else standard error
        std::string says;
    } cases[] = {
        // The game's own help still lists the subcommand with its line.
        {{"--help"}, 0, true, "sim                         Play many runs headless, check the"},
        // Help after `sim` is the simulation's, under the name the player typed.
        {{"sim", "--help"}, 0, true, std::string(VELMORA_PROGRAM) + " sim [OPTIONS]"},
        {{"sim", "-h"}, 0, true, "--runs-per-visit"},
        {{"sim", "--runs", "0"}, 105, false, "--runs: Value 0 not in range 1 to 1000000"},
        {{"sim", "--runs=0"}, 105, false, "--runs: Value 0 not in range 1 to 1000000"},
        {{"sim", "--faults", "flood"}, 2, false, "velmora sim: unknown fault \"flood\""},
        {{"sim", "--bogus"}, 109, false, "The following argument was not expected: --bogus"},
        {{"sim", "--data-dir", "/dev/null"},
         1,
         false,
         "velmora sim: cannot use the data folder /dev/null: is a file, not a folder"},
    };
    for (const Case& c : cases) {
        std::string typed = "velmora";
        for (const std::string& w : c.words) typed += " " + w;
        SCOPED_TRACE(typed);
        const ProgramResult r = RunVelmora(c.words);
        EXPECT_EQ(r.status, c.status) << r.err;
        const std::string& stream = c.onOut ? r.out : r.err;
        EXPECT_NE(stream.find(c.says), std::string::npos)
            << "wanted: " << c.says << "\n got: " << stream;
    }
}

TEST(VelmoraSim, AVelmoraWithoutTheSimulationBesideItSaysSoPlainly) {
    TempFolder alone;
    const fs::path copy = alone / "velmora";
    fs::copy_file(VELMORA_PROGRAM, copy);
    const ProgramResult r = RunProgram(copy.string(), {"sim", "--runs", "1"});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "velmora sim: cannot run " + (alone / "velmora-sim").string() +
                         ": No such file or directory (it is built and installed beside "
                         "velmora)\n");
}

TEST(VelmoraSim, ALinkToVelmoraElsewhereStillFindsTheSimulationBesideTheProgram) {
    TempFolder elsewhere;
    const fs::path link = elsewhere / "velmora";
    fs::create_symlink(VELMORA_PROGRAM, link);
    const ProgramResult r = RunProgram(link.string(), {"sim", "--help"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("--runs-per-visit"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace velmora::test
