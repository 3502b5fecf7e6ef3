// libcurl is loaded at the first request, once for all the game's web clients; without it (or
// with something else under its name) every request fails at once with the reason, logged once,
// and the game goes on as for any failed fetch.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <atomic>

#include "engine/core/Log.h"
#include "platform/web/CurlLibrary.h"
#include "platform/web/CurlWebClient.h"

using namespace velmora;

namespace {

std::atomic<int> openings{0};

void* CountedOpen(const char* file, int flags) {
    ++openings;
    return dlopen(file, flags);
}

int LinesWith(const LogCapture& log, const std::string& part) {
    int n = 0;
    for (const auto& line : log.Lines()) n += line.text.find(part) != std::string::npos;
    return n;
}

TEST(CurlLibrary, IsLoadedAtTheFirstRequestAndOnceForEveryClient) {
    openings = 0;
    CurlLibrary library(CurlLibrary::kFileName, &CountedOpen);
    CurlWebClient first(library);
    CurlWebClient second(library);
    EXPECT_EQ(openings, 0) << "a client that has asked nothing loads nothing";

    // Plain http (to this machine only) never needs it.
    auto plain = first.Get("http://time.example.com/ServerTimeET.php", 5);
    ASSERT_TRUE(plain->Done());
    EXPECT_NE(plain->Response().error.find("use https"), std::string::npos);
    EXPECT_EQ(openings, 0);
    // Refused addresses: the check reads them with libcurl, and no network is needed.
    for (CurlWebClient* web : {&first, &second, &first}) {
        auto r = web->Get("ftp://time.example.com/ServerTimeET.php", 5);
        ASSERT_TRUE(r->Done());
        EXPECT_NE(r->Response().error.find("only http and https"), std::string::npos)
            << r->Response().error;
    }
    EXPECT_EQ(openings, 1);
    EXPECT_TRUE(library.Functions());
}

TEST(CurlLibrary, WithoutItEveryRequestFailsAtOnceWithTheReasonLoggedOnce) {
    struct Case {
        const char* file;
        const char* reason;
    } cases[] = {
        {"libvelmora-no-such-curl.so.4", "libvelmora-no-such-curl.so.4 could not be loaded"},
        // A library is there, but not the one asked for.
        {"libz.so.1", "libz.so.1 has no curl_global_init"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        CurlLibrary library(c.file);
        CurlWebClient a(library);
        CurlWebClient b(library);
        for (auto* web : {&a, &b, &a}) {
            for (const char* url : {"https://127.0.0.1:1/ServerTimeET.php", "https://example.com/",
                                    "ftp://time.example.com/"}) {
                auto r = web->Get(url, 5);
                ASSERT_TRUE(r->Done()) << c.file << " " << url;
                EXPECT_FALSE(r->Response().transferred);
                EXPECT_FALSE(r->Response().Succeeded());
                EXPECT_NE(r->Response().error.find(c.reason), std::string::npos)
                    << r->Response().error;
            }
        }
        EXPECT_EQ(LinesWith(log, "The web cannot be reached"), 1) << c.file;
        // Plain http to this machine goes on without it (here to a port nobody listens on).
        auto plain = a.Get("http://127.0.0.1:1/ServerTimeET.php", 5);
        while (!plain->Done()) {
        }
        EXPECT_EQ(plain->Response().error.find(c.reason), std::string::npos)
            << plain->Response().error;
        EXPECT_FALSE(library.Functions());
    }
}

}  // namespace
