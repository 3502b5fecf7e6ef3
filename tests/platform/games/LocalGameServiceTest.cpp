// The local game service: its records kept in the data folder across starts of the game, the
// answers of its sign-in, and a damaged, locked or unwritable database that the game plays on
// beside.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/MainLoopQueue.h"
#include "platform/games/LocalGameService.h"
#include "tests/harness/TempFolder.h"

using namespace velmora;
using namespace velmora::test;

namespace {

// Both boards are named in the settings, so the records list them even while they hold no scores.
constexpr const char* kRegular = "board_regular";
constexpr const char* kExtreme = "board_extreme";

// One start of the game: the service on the folder's database, bound to a main loop the test
// runs by hand.
struct Session {
    // Declared before the service and so destroyed after it, because the service is bound to this
    // loop by pointer.
    MainLoopQueue loop;
    std::unique_ptr<LocalGameService> service;
    std::vector<std::string> notes;
    GameRecords shown;
    int screens = 0;
    // Seconds, moved only by the tests. The service reads it through a callback, so a change
    // applies to the reports that follow and the stored times can be compared exactly.
    int64_t clock = 1'800'000'000;

    explicit Session(const std::string& path,
                     LocalGameService::SignIn signIn = LocalGameService::SignIn::Succeed,
                     bool signInNow = true) {
        // The callbacks here and below hold this object's address, so a Session must stay where it
        // was built.
        service = std::make_unique<LocalGameService>(
            LocalGameService::Settings{.databasePath = path,
                                       .signIn = signIn,
                                       .slowSignIn = std::chrono::milliseconds(30),
                                       .leaderboards = {kRegular, kExtreme},
                                       .now = [this] { return clock; }});
        service->BindMainLoop(&loop);
        // Both screens write to the same place and share one counter, so a test sees the records
        // last shown and how many screens opened, whichever they were.
        service->SetScreens([this](const GameRecords& r) { shown = r, ++screens; },
                            [this](const GameRecords& r) { shown = r, ++screens; });
        service->SetProblemNote([this](const std::string& m) { notes.push_back(m); });
        service->Activate();
        // Most tests start with a signed-in player, since the screens do not open without one. The
        // sign-in test turns this off to watch the answer itself.
        if (signInNow) {
            service->Authenticate([](bool) {});
            Settle();
        }
    }
    ~Session() { service->Detach(); }
    // Lets the worker finish and runs its answers, as the next frame would.
    void Settle() {
        // The order matters: the worker has to finish first so that its answers are in the queue.
        // Run the other way round, they would wait there until the next Settle().
        service->Flush();
        loop.RunPending();
    }
    bool Score(const char* board, int64_t score) {
        // Starts as false, so a report that is never answered counts as refused. The callback
        // refers to this local, which is why the answer must arrive in Settle(), before the
        // return.
        bool ok = false;
        service->ReportScore(board, score, [&](bool s) { ok = s; });
        Settle();
        return ok;
    }
    bool Unlock(const std::string& id) {
        bool ok = false;
        // Only 100 percent completes an achievement; a lower value is kept as progress.
        service->ReportProgress(id, 100.0, [&](bool s) { ok = s; });
        Settle();
        return ok;
    }
    GameRecords Records() {
        // The records are read the way a player would see them. One GameRecords carries the
        // leaderboards and the achievements, so this screen serves for both. Without a signed-in
        // player no screen opens and the previous records would be returned.
        service->ShowLeaderboardsUI();
        Settle();
        return shown;
    }
};

TEST(LocalGameService, ScoresAndRanksAreReadBackAfterARestart) {
    TempFolder f;
    const std::string db = (f / "gameservice.db").string();
    {
        // The block ends the first session, so all that is checked afterwards must have come from
        // the database file.
        Session first(db);
        for (int64_t s : {120, 4500, 300, 4500, 9}) ASSERT_TRUE(first.Score(kRegular, s));
        first.clock += 86400;
        ASSERT_TRUE(first.Score(kExtreme, 777));
        // Adds 10, 20 and so on up to 120. With 120, 4500, 300, 4500 and 9 from before, the best
        // ten are 4500, 4500, 300, 120, 120, 110, 100, 90, 80 and 70. Equal scores each keep a
        // place of their own.
        for (int64_t s = 1; s <= 12; ++s) ASSERT_TRUE(first.Score(kRegular, s * 10));
    }
    Session again(db);
    const GameRecords r = again.Records();
    const LeaderboardRecord* regular = r.Leaderboard(kRegular);
    ASSERT_NE(regular, nullptr);
    ASSERT_EQ(regular->top.size(), 10u) << "the ten best only";
    EXPECT_EQ(regular->top[0].score, 4500);
    EXPECT_EQ(regular->top[1].score, 4500);
    EXPECT_EQ(regular->top[2].score, 300);
    EXPECT_EQ(regular->top[3].score, 120);
    EXPECT_EQ(regular->top[4].score, 120) << "the twelfth score of ten points ties 120";
    EXPECT_EQ(regular->top[9].score, 70);
    // The best scores came before the clock was moved on, so they carry the first day's time.
    EXPECT_EQ(regular->top[0].reportedAt, 1'800'000'000);
    EXPECT_TRUE(regular->hasBest);
    EXPECT_EQ(regular->best, 4500);
    EXPECT_EQ(regular->rank, 1);
    const LeaderboardRecord* extreme = r.Leaderboard(kExtreme);
    ASSERT_NE(extreme, nullptr);
    ASSERT_EQ(extreme->top.size(), 1u);
    EXPECT_EQ(extreme->top[0].score, 777);
    EXPECT_EQ(extreme->top[0].reportedAt, 1'800'000'000 + 86400);
    EXPECT_TRUE(again.notes.empty());
}

TEST(LocalGameService, AnAchievementKeepsTheTimeItWasFirstCompleted) {
    TempFolder f;
    const std::string db = (f / "gameservice.db").string();
    {
        Session s(db);
        ASSERT_TRUE(s.Unlock("level_2"));
        // The second report succeeds as well but must leave the stored time alone; otherwise each
        // start of the game would move the date of the unlock.
        s.clock += 1000;
        ASSERT_TRUE(s.Unlock("level_2")) << "every start sends the unlocks again";
        bool ok = false;
        s.service->ReportProgress("half", 50.0, [&](bool v) { ok = v; });
        // Increments add up: 3 and then 4 are read back as 7 steps after the restart.
        s.service->IncrementAchievement("steps", 3, [](bool) {});
        s.service->IncrementAchievement("steps", 4, [](bool) {});
        s.Settle();
        EXPECT_TRUE(ok);
    }
    Session again(db);
    again.service->ShowAchievementsUI();
    again.Settle();
    const GameRecords& r = again.shown;
    ASSERT_NE(r.Achievement("level_2"), nullptr);
    EXPECT_EQ(r.Achievement("level_2")->completedAt, 1'800'000'000);
    EXPECT_EQ(r.Achievement("level_2")->percent, 100.0);
    ASSERT_NE(r.Achievement("half"), nullptr);
    // Zero stands for "not completed", so a time is stored only with the full 100 percent.
    EXPECT_EQ(r.Achievement("half")->completedAt, 0) << "half done is not unlocked";
    ASSERT_NE(r.Achievement("steps"), nullptr);
    EXPECT_EQ(r.Achievement("steps")->steps, 7);
    // An identifier that was never reported has no record and gives a null pointer, so callers
    // must check before they read.
    EXPECT_EQ(r.Achievement("level_3"), nullptr);
}

TEST(LocalGameService, IdentifiersAreBoundAsDataNeverSplicedIntoTheQuery) {
    TempFolder f;
    Session s((f / "gameservice.db").string());
    // Pasted into a statement, this text would close the string and drop a table. Bound as a value
    // it is an ordinary name: it is found again letter for letter, and the score reported next is
    // still kept.
    const std::string sly = "x'); DROP TABLE scores; --";
    ASSERT_TRUE(s.Unlock(sly));
    ASSERT_TRUE(s.Score(kRegular, 5));
    const GameRecords r = s.Records();
    EXPECT_NE(r.Achievement(sly), nullptr);
    ASSERT_NE(r.Leaderboard(kRegular), nullptr);
    EXPECT_EQ(r.Leaderboard(kRegular)->top.size(), 1u);
}

TEST(LocalGameService, SignInAnswersAsTheSettingsSay) {
    TempFolder f;
    struct Case {
        LocalGameService::SignIn how;
        bool signedIn;
    };
    for (Case c : {Case{LocalGameService::SignIn::Succeed, true},
                   Case{LocalGameService::SignIn::Fail, false},
                   Case{LocalGameService::SignIn::Slow, true}}) {
        Session s((f / "gameservice.db").string(), c.how, false);
        int answers = 0;
        // Starts as the opposite of what is expected, so a callback that never sets it cannot pass
        // for a right answer.
        bool answer = !c.signedIn;
        s.service->Authenticate([&](bool ok) { answer = ok, ++answers; });
        EXPECT_FALSE(s.service->IsAuthenticated()) << "the answer comes on a later frame";
        // Settling also waits out the slow sign-in, which the Session sets to 30 ms, so one call
        // is enough for all three ways.
        s.Settle();
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(answer, c.signedIn);
        EXPECT_EQ(s.service->IsAuthenticated(), c.signedIn);
        s.service->ShowLeaderboardsUI();
        s.Settle();
        EXPECT_EQ(s.screens, c.signedIn ? 1 : 0) << "its screens are for a signed-in player";
    }
    LocalGameService::SignIn parsed{};
    EXPECT_TRUE(LocalGameService::ParseSignIn("slow", parsed));
    EXPECT_EQ(parsed, LocalGameService::SignIn::Slow);
    // An unknown word is reported by the return value and does not fall back to some default way
    // of signing in.
    EXPECT_FALSE(LocalGameService::ParseSignIn("maybe", parsed));
}

// How many of this process's open files are `path`.
int OpenedTimes(const std::filesystem::path& path) {
    int n = 0;
    std::error_code ec;
    for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd", ec))
        if (std::filesystem::read_symlink(fd.path(), ec) == path) ++n;
    return n;
}

TEST(LocalGameService, AServiceNeverAskedAnythingOpensNoDatabase) {
    TempFolder f;
    {
        LocalGameService unused(LocalGameService::Settings{
            .databasePath = (f / "gameservice.db").string(), .leaderboards = {kRegular}});
        // With no work ever queued, flushing must return at once and must not create the file.
        unused.Flush();
    }
    EXPECT_FALSE(std::filesystem::exists(f / "gameservice.db"));
    {
        Session signedIn((f / "gameservice.db").string());
        EXPECT_TRUE(signedIn.service->IsAuthenticated());
    }
    EXPECT_FALSE(std::filesystem::exists(f / "gameservice.db"))
        << "activating the service and signing in need no records";
}

TEST(LocalGameService, TheRecordsAreClosedWhileNothingIsAskedOfThem) {
    TempFolder f;
    // The folder is resolved because OpenedTimes() compares resolved paths. The file's name is
    // added afterwards, since canonical() needs a path that exists and the database does not yet.
    const auto db = std::filesystem::canonical(f.path()) / "gameservice.db";
    Session s(db.string());
    ASSERT_TRUE(s.Unlock("level_1"));
    // Shows that the path is the right one; with a wrong one the count of zero below would prove
    // nothing.
    ASSERT_TRUE(std::filesystem::exists(db));
    EXPECT_EQ(OpenedTimes(db), 0) << "closed once the report is written";
    ASSERT_TRUE(s.Score(kRegular, 12)) << "opened again for the next report";
    EXPECT_EQ(OpenedTimes(db), 0);
    EXPECT_EQ(s.Records().Leaderboard(kRegular)->best, 12);
    EXPECT_NE(s.Records().Achievement("level_1"), nullptr);
    EXPECT_TRUE(s.notes.empty());
}

TEST(LocalGameService, ADamagedDatabaseIsSetAsideAndANewOneBegins) {
    TempFolder f;
    const auto db = f / "gameservice.db";
    // A page of plain letters lacks the header with which an SQLite file begins, so it cannot be
    // opened as a database.
    std::ofstream(db) << std::string(4096, 'z');
    Session s(db.string());
    // The very report that meets the damage already succeeds: the old file is moved aside and the
    // score goes into the new one.
    ASSERT_TRUE(s.Score(kRegular, 42)) << "the game plays on with new records";
    ASSERT_EQ(s.notes.size(), 1u);
    EXPECT_NE(s.notes[0].find("damaged"), std::string::npos) << s.notes[0];
    ASSERT_TRUE(std::filesystem::exists(f / "gameservice.db.damaged"));
    EXPECT_EQ(std::filesystem::file_size(f / "gameservice.db.damaged"), 4096u)
        << "the damaged file is kept as it was";
    EXPECT_EQ(s.Records().Leaderboard(kRegular)->best, 42);
}

TEST(LocalGameService, ALockedDatabaseIsLeftAloneAndUsedAgainOnceFree) {
    TempFolder f;
    const std::string db = (f / "gameservice.db").string();
    {
        // Leaves a sound database with one score, so that the lock below falls on a real file and
        // the final count can show that nothing was lost.
        Session first(db);
        ASSERT_TRUE(first.Score(kRegular, 10));
    }
    // Another program holds the file in a write of its own.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &other), SQLITE_OK);
    // An exclusive transaction keeps other connections from reading and writing until it ends.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        Session s(db);
        EXPECT_FALSE(s.Score(kRegular, 20)) << "refused, not reported as kept";
        ASSERT_FALSE(s.notes.empty());
        EXPECT_NE(s.notes[0].find("in\nuse elsewhere"), std::string::npos) << s.notes[0];
        EXPECT_FALSE(std::filesystem::exists(db + ".damaged")) << "a locked file is not damaged";
        // Gives the lock up without having changed anything, while the same session stays open.
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        // A refusal is not final, as the service tries the file again with the next report. The
        // refused 20 is not made up for later, which leaves 10 and 30.
        EXPECT_TRUE(s.Score(kRegular, 30)) << "the next report tries again";
        EXPECT_EQ(s.Records().Leaderboard(kRegular)->top.size(), 2u) << "10 and 30 are kept";
    }
    sqlite3_close(other);
}

TEST(LocalGameService, ADatabaseThatCannotBeWrittenRefusesTheReportsWithANote) {
    TempFolder f;
    // The data folder's place is taken by a file: nothing can be made under it (even by root).
    std::ofstream(f / "taken") << "x";
    Session s((f / "taken" / "gameservice.db").string());
    EXPECT_FALSE(s.Unlock("level_2"));
    // Fails like the first, but adds no second note, so a player is not told the same thing at
    // each report.
    EXPECT_FALSE(s.Unlock("level_3"));
    ASSERT_EQ(s.notes.size(), 1u) << "said once, however many reports fail";
    EXPECT_NE(s.notes[0].find("cannot be kept"), std::string::npos) << s.notes[0];
    // The two boards come from the settings and not from the database, so they are listed even
    // though nothing could be stored.
    EXPECT_TRUE(s.Records().leaderboards.size() == 2) << "the screens still open, empty";
}

}  // namespace
