// Only web and store addresses leave the game, each as one whole address.
#include <gtest/gtest.h>

#include "engine/input/Application.h"

namespace velmora {
namespace {

// Puts each address of a table through OpenURL on a fresh Application whose urlOpener only notes
// what it was handed. An accepted address must reach the opener unchanged and be listed once in
// openedUrls; a refused one must do neither.
TEST(OpenAddress, OnlyWebAndStoreAddressesAreOpened) {
    struct Case {
        const char* address;
        bool opened;
    };
    // Capitals in the scheme are accepted, while a space or line break inside an otherwise good
    // address refuses the whole.
    const Case cases[] = {
        {"https://velmora.example/donate", true},
        {"http://127.0.0.1:8080/", true},
        {"market://details?id=game.velmora", true},
        {"HTTPS://velmora.example", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"/usr/bin/xterm", false},
        {"", false},
        {"https:", false},
        {"https://a.example/ --help", false},
        {"https:--version", false},
        {"https://a.example/\nrm", false},
        {"steam://run/1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        Application app;
        std::string handed;
        app.urlOpener = [&](const std::string& u) { handed = u; };
        EXPECT_EQ(app.OpenURL(c.address), c.opened);
        EXPECT_EQ(handed, c.opened ? c.address : "");
        EXPECT_EQ(app.openedUrls().size(), c.opened ? 1u : 0u);
    }
}

}  // namespace
}  // namespace velmora
