// The settings of the outside services: the game's defaults, the player's file over them key by
// key, and a bad file named with its line and key.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/settings/ServiceSettings.h"
#include "tests/harness/GameHarness.h"
#include "tests/harness/TempFolder.h"

using namespace velmora;
using namespace velmora::test;

namespace {

// The stream is a temporary, so it is flushed and closed at the end of its statement. The file is
// therefore complete before its path reaches Load().
std::string Write(const TempFolder& f, const std::string& name, const std::string& text) {
    std::ofstream(f / name) << text;
    return (f / name).string();
}

// The lowest layer for the tests that bring their own files. The empty [ads] section is accepted
// as it stands.
const char* kDefaults =
    "[time]\nserver = \"\"\n[store]\naddress = \"market://details?id=\"\n[ads]\n";

TEST(ServiceSettings, TheGamesOwnFileIsReadable) {
    ServiceSettings s;
    std::string error;
    // An empty second path means that there is no player's file, so what is read back comes from
    // the defaults alone.
    ASSERT_TRUE(s.Load(GameHarness::DefaultAssetFolder() + "/services.toml", "", error)) << error;
    EXPECT_EQ(s.timeServer(), "") << "the game ships without a server: offline";
    EXPECT_EQ(s.storeAddress(), "market://details?id=");
}

TEST(ServiceSettings, ThePlayersFileOverridesKeyByKey) {
    TempFolder f;
    const std::string defaults = Write(f, "defaults.toml", kDefaults);
    const std::string mine = Write(f, "services.toml", "[time]\nserver = \"https://t.example\"\n");
    ServiceSettings s;
    std::string error;
    ASSERT_TRUE(s.Load(defaults, mine, error)) << error;
    EXPECT_EQ(s.timeServer(), "https://t.example");
    EXPECT_EQ(s.storeAddress(), "market://details?id=") << "keys not given keep their defaults";
    // The same object is loaded a second time on purpose: the address from the first load must not
    // linger. A player's file that does not exist is no error, unlike missing defaults.
    ASSERT_TRUE(s.Load(defaults, (f / "none.toml").string(), error)) << "no file of one's own";
    EXPECT_EQ(s.timeServer(), "");
}

TEST(ServiceSettings, ABadFileIsNamedWithItsLineAndKey) {
    struct Case {
        const char* what;
        const char* mine;
        const char* expected;  // part of the message
    } cases[] = {
        {"a key the game does not have", "[time]\n\nsevrer = \"x\"\n",
         "services.toml:3: 'time.sevrer'"},
        {"a number for an address", "[time]\nserver = 8080\n",
         "services.toml:2: 'time.server' must be text"},
        {"broken syntax", "[time\nserver = \"x\"\n", "services.toml:1:"},
        {"a value outside a section", "server = \"x\"\n", "services.toml:1: 'server'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder f;
        ServiceSettings s;
        std::string error;
        EXPECT_FALSE(
            s.Load(Write(f, "defaults.toml", kDefaults), Write(f, "services.toml", c.mine), error));
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
    TempFolder f;
    ServiceSettings s;
    std::string error;
    EXPECT_FALSE(s.Load((f / "missing.toml").string(), "", error));
    EXPECT_NE(error.find("missing.toml: the file is missing"), std::string::npos) << error;
}

}  // namespace
