// Plain-http addresses to this machine are read without libcurl: what is taken, and what is
// refused before anything is sent (other machines, user names, bad ports, characters that could
// change the request).
#include "platform/web/LoopbackHttp.h"

#include <gtest/gtest.h>

using namespace velmora;

TEST(LoopbackHttp, AddressesAreReadStrictly) {
    struct Case {
        const char* url;
        bool read;
        const char* host;
        int port;
        const char* target;
    } cases[] = {
        {"http://127.0.0.1:8080/ServerTimeET.php", true, "127.0.0.1", 8080, "/ServerTimeET.php"},
        {"HTTP://localhost/Version.php?x=1#top", true, "localhost", 80, "/Version.php?x=1"},
        {"http://[::1]:9/a", true, "::1", 9, "/a"},
        {"http://127.0.0.1", true, "127.0.0.1", 80, "/"},
        {"http://127.0.0.1?q", true, "127.0.0.1", 80, "/?q"},
        {"http://user@127.0.0.1/", false, "", 0, ""},
        {"http://127.0.0.1:0/", false, "", 0, ""},
        {"http://127.0.0.1:65536/", false, "", 0, ""},
        {"http://127.0.0.1:80a/", false, "", 0, ""},
        {"http://127.0.0.1/a b", false, "", 0, ""},
        {"http://127.0.0.1/a\r\nHost: evil", false, "", 0, ""},
        {"http://[::1/", false, "", 0, ""},
        {"http:///x", false, "", 0, ""},
        {"https://127.0.0.1/", false, "", 0, ""},
    };
    for (const Case& c : cases) {
        HttpAddress a;
        std::string why;
        ASSERT_EQ(ParseHttpAddress(c.url, a, why), c.read) << c.url;
        if (!c.read) {
            EXPECT_FALSE(why.empty());
            continue;
        }
        EXPECT_EQ(a.host, c.host) << c.url;
        EXPECT_EQ(a.port, c.port) << c.url;
        EXPECT_EQ(a.target, c.target) << c.url;
    }
}

TEST(LoopbackHttp, OtherMachinesAndBadAddressesAreRefusedAtOnce) {
    for (const char* url : {"http://10.0.0.1/x", "http://time.example.com/",
                            "http://127.0.0.1.example.com/", "http://u@127.0.0.1/"}) {
        auto r = GetOverLoopback(url, 5);
        ASSERT_TRUE(r->Done()) << url;
        EXPECT_FALSE(r->Response().transferred) << url;
        EXPECT_FALSE(r->Response().error.empty()) << url;
    }
}

TEST(LoopbackHttp, ANoOneListeningPortFailsWithoutWaitingForTheTimeout) {
    auto r = GetOverLoopback("http://127.0.0.1:1/ServerTimeET.php", 30);
    while (!r->Done()) {
    }
    EXPECT_FALSE(r->Response().transferred);
    EXPECT_NE(r->Response().error.find("connect"), std::string::npos) << r->Response().error;
}
