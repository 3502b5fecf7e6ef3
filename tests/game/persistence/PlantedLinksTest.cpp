// A link planted at any name the game writes in its data folder (the save, its backup, their
// temporary files, the reminder list and its temporary file) never carries the game's bytes to
// the link's target: the name ends up a file of the game's own, readable by the player alone.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "game/persistence/SaveStore.h"
#include "platform/notify/DesktopNotifications.h"
#include "tests/game/persistence/SaveTestSupport.h"

namespace velmora::test {
namespace {

namespace fs = std::filesystem;

struct Planted {
    TempFolder data;
    TempFolder outside;
    fs::path target = outside / "someone-elses-file";

    explicit Planted(std::initializer_list<const char*> names) {
        std::ofstream(target) << "not the game's";
        for (const char* name : names) fs::create_symlink(target, data / name);
    }
    void ExpectUntouched() const { EXPECT_EQ(ReadText(target), "not the game's"); }
    void ExpectOwnFile(const char* name) const {
        struct stat st {};
        ASSERT_EQ(::lstat((data / name).c_str(), &st), 0) << name;
        EXPECT_TRUE(S_ISREG(st.st_mode)) << name << " is still a link";
        EXPECT_EQ(st.st_mode & 0777, 0600u) << name;
    }
    void ExpectGone(const char* name) const {
        struct stat st {};
        EXPECT_NE(::lstat((data / name).c_str(), &st), 0) << name << " was left behind";
    }
};

TEST(PlantedLinks, TheSaveIsNeverWrittenThroughOne) {
    // Every name a save writes, each in turn and all at once; the load's clean-up is not
    // relied on, so the links are planted after it.
    const std::vector<std::vector<const char*>> plantings = {
        {"player.sdat.tmp"},
        {"player.sdat.bak.tmp"},
        {"player.sdat"},
        {"player.sdat.tmp", "player.sdat.bak.tmp"},
    };
    for (const auto& names : plantings) {
        SCOPED_TRACE(names.front());
        Planted p({});
        SaveStore store(p.data.str());
        ASSERT_TRUE(store.Write(Save{}).ok);
        for (const char* name : names) {
            fs::remove(p.data / name);
            fs::create_symlink(p.target, p.data / name);
        }
        Save s;
        s.savedWapples = 77;
        const SaveStore::WriteResult w = store.Write(s);
        ASSERT_TRUE(w.ok) << w.error;
        p.ExpectUntouched();
        p.ExpectOwnFile("player.sdat");
        p.ExpectGone("player.sdat.tmp");
        p.ExpectGone("player.sdat.bak.tmp");
        SaveStore again(p.data.str());
        const SaveStore::LoadResult r = again.Load();
        ASSERT_TRUE(r.save);
        EXPECT_EQ(r.save->savedWapples, 77);
    }
}

TEST(PlantedLinks, AStaleTemporarySaveGoesAtTheLoad) {
    Planted p({"player.sdat.tmp"});
    SaveStore store(p.data.str());
    store.Load();
    p.ExpectGone("player.sdat.tmp");
    p.ExpectUntouched();
}

TEST(PlantedLinks, TheReminderListIsNeverWrittenThroughOne) {
    for (const char* name : {"reminders.json.tmp", "reminders.json"}) {
        SCOPED_TRACE(name);
        Planted p({name});
        DesktopNotifications n(p.data.str(), nullptr);
        n.RegisterChannel({"notification", "Regular Channel", ChannelImportance::High, "None"});
        LocalNotification reminder;
        reminder.title = "Please come back!";
        reminder.channel = "notification";
        n.Schedule(reminder);
        p.ExpectUntouched();
        p.ExpectOwnFile("reminders.json");
        p.ExpectGone("reminders.json.tmp");
    }
}

}  // namespace
}  // namespace velmora::test
