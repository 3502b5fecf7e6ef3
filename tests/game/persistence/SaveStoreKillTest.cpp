// A real game process killed at random moments while it saves over and over: the file it leaves
// always loads.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <thread>

#include "engine/core/Log.h"
#include "game/persistence/SaveStore.h"
#include "tests/game/persistence/SaveTestSupport.h"

namespace velmora {
namespace {

TEST(SaveStoreKill, AKilledGameLeavesAFileThatLoads) {
    test::TempFolder folder;
    ASSERT_TRUE(SaveStore(folder.str()).Write(test::SampleSave(0)).ok);
    std::mt19937 random(5);
    int32_t highest = 0;
    for (int round = 0; round < 20; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            spdlog::set_level(spdlog::level::off);
            SaveStore store(folder.str());
            for (int32_t w = highest + 1;; ++w) store.Write(test::SampleSave(w));
        }
        // Not a timing test: the pause only spreads the kills over the steps of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        const auto level = spdlog::get_level();
        spdlog::set_level(spdlog::level::off);
        const SaveStore::LoadResult r = SaveStore(folder.str()).Load();
        spdlog::set_level(level);
        ASSERT_TRUE(r.save) << "round " << round;
        EXPECT_TRUE(r.setAside.empty());
        EXPECT_GE(r.save->savedWapples, highest) << "went back more than one save";
        highest = r.save->savedWapples;
    }
}

}  // namespace
}  // namespace velmora
