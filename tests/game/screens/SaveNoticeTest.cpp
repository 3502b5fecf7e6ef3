// A damaged save file is set aside, the backup is loaded, and the title screen says so.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/SaveNoticeBanner.h"
#include "game/session/SessionManager.h"
#include "tests/harness/GameHarness.h"

using namespace velmora;
using namespace velmora::test;

namespace {
// Damages a real save between two launches and checks what the player gets back. The first game
// saves twice, so a good record lies behind the newest one. The file is then overwritten with text
// that is no record, and a second game on the same folder has to load the backup, keep the bad
// file under another name and show a notice that a press closes.
constexpr const char* kNotice = "Canvas/Title/SaveNotice";

int CountAside(const std::string& folder) {
    int n = 0;
    for (auto& e : std::filesystem::directory_iterator(folder))
        if (e.path().filename().string().rfind("player.sdat.corrupt-", 0) == 0) ++n;
    return n;
}
}  // namespace

TEST(SaveNotice, ADamagedFileIsRecoveredFromTheBackupAndThePlayerIsTold) {
    TempFolder folder;
    {
        GameHarness first({.dataFolder = folder.str()});
        first.Settle();
        first.ses().CupcakeAdjust(25);  // a save: the previous record becomes the backup
        first.ses().CupcakeAdjust(5);
        EXPECT_FALSE(first.Shown(kNotice)) << "nothing to say after a good load";
    }
    // The temporary stream closes at the end of this statement, so the damage is on disk before
    // the second game reads it; the first game is gone by now and can't save over it.
    std::ofstream(folder.path() / "player.sdat", std::ios::binary | std::ios::trunc)
        << "not a record";

    GameHarness second({.dataFolder = folder.str()});
    second.Settle();
    EXPECT_TRUE(second.Shown(kNotice));
    EXPECT_FALSE(second.Label(kNotice).empty());
    // The notice is broken into lines that fit the banner, and the banner holds them all.
    GameObject* banner = second.run().Find(kNotice);
    auto* bannerText = banner->GetComponentInChildren<Text>();
    const auto* saveNotice = second.run().Find("Canvas/Title")->GetComponent<SaveNoticeBanner>();
    size_t lines = 0;
    for (std::string_view rest = bannerText->text; !rest.empty(); ++lines) {
        // Without a newline find gives npos, which min turns into the remaining length; the min
        // below keeps remove_prefix from running past the end. Two characters, a newline and two
        // more drop 3, then 2, and count as 2 lines.
        const size_t end = std::min(rest.find('\n'), rest.size());
        EXPECT_LE(end, static_cast<size_t>(saveNotice->charsPerLine)) << rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    EXPECT_GE(lines, 2u);
    EXPECT_GE(banner->GetComponent<RectTransform>()->sizeDelta.y,
              static_cast<float>(lines) * saveNotice->lineHeight);
    EXPECT_EQ(CountAside(folder.str()), 1) << "the damaged file is kept for support";
    EXPECT_GT(second.ses().cupcake, 0) << "the backup's progress, not a fresh player";
    EXPECT_TRUE(second.Click(kNotice));
    EXPECT_FALSE(second.Shown(kNotice));
}
