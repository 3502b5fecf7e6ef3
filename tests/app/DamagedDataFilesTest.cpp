// Whatever lies in the player's data folder, the real program starts: it plays (a file that is not
// the game's moved aside, with a line in the log) or it stops at once with one message naming the
// file, never with a signal, a sanitizer report or a wait on a pipe.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "tests/app/ProgramRun.h"

namespace velmora::test {
namespace {

namespace fs = std::filesystem;

enum class Outcome { Plays, SetAside, Refused };

struct Case {
    const char* what;
    const char* file;  // in the data folder
    std::function<void(const std::string& path)> spoil;
    Outcome outcome;
    const char* says = "";  // part of the one message when refused
};

void Write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}
auto Text(std::string text) {
    return [text](const std::string& path) { Write(path, text); };
}
void Folder(const std::string& path) {
    fs::create_directory(path);
}
void Pipe(const std::string& path) {
    ::mkfifo(path.c_str(), 0600);
}
// 100 MB that take no room on the disk.
void Huge(const std::string& path) {
    Write(path, "[time]\nserver = \"");
    fs::resize_file(path, 100u << 20);
}
void EndlessDevice(const std::string& path) {
    fs::create_symlink("/dev/zero", path);
}
std::string Reminder(const std::string& fields) {
    return "{\"pending\": [{" + fields + "}]}";
}

bool SetAsideExists(const TempFolder& data, const std::string& name) {
    for (const auto& e : fs::directory_iterator(data.path()))
        if (e.path().filename().string().rfind(name + ".corrupt-", 0) == 0) return true;
    return false;
}

// Killed after a minute, so a start that waits on something is seen as a failure, not a hang.
ProgramResult Start(const std::vector<std::string>& words) {
    std::vector<std::string> all = {"-s", "KILL", "60", VELMORA_PROGRAM};
    all.insert(all.end(), words.begin(), words.end());
    return RunProgram("timeout", all);
}

void ExpectClean(const ProgramResult& r) {
    EXPECT_EQ(r.err.find("Sanitizer"), std::string::npos) << r.err.substr(0, 2000);
    EXPECT_EQ(r.err.find("runtime error"), std::string::npos) << r.err.substr(0, 2000);
    EXPECT_EQ(r.err.find("terminate called"), std::string::npos) << r.err.substr(0, 2000);
    // Nothing of a file's size reaches the log.
    EXPECT_LT(r.err.size() + r.out.size(), 256u * 1024);
}

TEST(DamagedDataFiles, TheGamePlaysOrStopsWithOneMessage) {
    const std::string kWellFormed =
        "\"title\": \"t\", \"text\": \"x\", \"channel\": \"notification\", \"fireTicks\": 1";
    const Case cases[] = {
        {"a title that is a number", "reminders.json",
         Text(Reminder("\"title\": 5, \"fireTicks\": 1")), Outcome::SetAside},
        {"a title that is an object", "reminders.json",
         Text(Reminder("\"title\": {\"a\": 1}, \"fireTicks\": 1")), Outcome::SetAside},
        {"a title that is null", "reminders.json",
         Text(Reminder("\"title\": null, \"fireTicks\": 1")), Outcome::SetAside},
        {"a channel that is a number", "reminders.json",
         Text(Reminder("\"channel\": 7, \"fireTicks\": 1")), Outcome::SetAside},
        {"a fire time that is text", "reminders.json", Text(Reminder("\"fireTicks\": \"soon\"")),
         Outcome::SetAside},
        {"a fire time past any calendar", "reminders.json",
         Text(Reminder("\"fireTicks\": 18446744073709551615")), Outcome::Plays},
        {"a list that is not one", "reminders.json", Text("{\"pending\": 3}"), Outcome::SetAside},
        {"a list of the game's", "reminders.json", Text(Reminder(kWellFormed)), Outcome::Plays},
        {"not JSON", "reminders.json", Text("\x1b[2J\x00garbage"), Outcome::SetAside},
        {"a folder", "reminders.json", Folder, Outcome::SetAside},
        {"a pipe", "reminders.json", Pipe, Outcome::SetAside},
        {"100 MB", "reminders.json", Huge, Outcome::SetAside},
        {"a link to an endless device", "reminders.json", EndlessDevice, Outcome::SetAside},
        {"a pipe", "services.toml", Pipe, Outcome::Refused, "services.toml is a pipe"},
        {"a folder", "services.toml", Folder, Outcome::Refused, "services.toml is a folder"},
        {"100 MB", "services.toml", Huge, Outcome::Refused,
         "services.toml is 104857600 bytes, more than the game ever writes"},
        {"a link to an endless device", "services.toml", EndlessDevice, Outcome::Refused,
         "services.toml is a device"},
        {"a number for an address", "services.toml", Text("[time]\nserver = 8080\n"),
         Outcome::Refused, "services.toml:2: 'time.server' must be text"},
        {"a key of control characters", "services.toml",
         Text("[time]\n\"\\u001b]0;x\\u0007\" = \"\"\n"), Outcome::Refused,
         "services.toml:2: \"time.\\x1b]0;x\\x07\" is not a setting"},
        {"a folder", "player.sdat", Folder, Outcome::SetAside},
        {"a pipe", "player.sdat", Pipe, Outcome::SetAside},
        {"not a save", "player.sdat", Text("\x1b[31mnot a save"), Outcome::SetAside},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.what);
        TempFolder data;
        c.spoil((data / c.file).string());
        const ProgramResult r =
            Start({"--headless", "--frames", "120", "--assets",
                   std::string(VELMORA_SOURCE_DIR) + "/assets", "--data-dir", data.str()});
        ExpectClean(r);
        if (c.outcome == Outcome::Refused) {
            EXPECT_EQ(r.status, 1) << r.err.substr(0, 2000);
            EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err.substr(0, 2000);
            EXPECT_EQ(r.err.find("velmora: "), r.err.rfind("velmora: ")) << "one message";
            continue;
        }
        EXPECT_EQ(r.status, 0) << r.err.substr(0, 2000);
        EXPECT_NE(r.out.find("velmora: ran 120 frames"), std::string::npos) << r.out;
        EXPECT_EQ(SetAsideExists(data, c.file), c.outcome == Outcome::SetAside);
        // The game goes on with a file of its own in the place of the one set aside.
        if (c.outcome == Outcome::SetAside) {
            struct stat st {};
            ASSERT_EQ(::lstat((data / c.file).c_str(), &st), 0) << "rewritten";
            EXPECT_TRUE(S_ISREG(st.st_mode));
            EXPECT_EQ(st.st_mode & 0777, 0600u) << "the player's alone";
        }
    }
}

// The simulation, too, plays on past a reminder list that is not the game's.
TEST(DamagedDataFiles, TheSimulationPlaysOnPastThem) {
    TempFolder data;
    Write((data / "reminders.json").string(), Reminder("\"title\": 5, \"fireTicks\": 1"));
    std::vector<std::string> words = {"-s",         "KILL",
                                      "120",        VELMORA_SIM_PROGRAM,
                                      "--runs",     "1",
                                      "--data-dir", data.str(),
                                      "--assets",   std::string(VELMORA_SOURCE_DIR) + "/assets"};
    const ProgramResult r = RunProgram("timeout", words);
    ExpectClean(r);
    EXPECT_EQ(r.status, 0) << r.err.substr(0, 2000);
    EXPECT_TRUE(SetAsideExists(data, "reminders.json"));
}

}  // namespace
}  // namespace velmora::test
