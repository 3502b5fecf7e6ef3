// Which addresses the web client may ask: https anywhere, plain http only to this machine.
#include <gtest/gtest.h>

#include "platform/web/AddressPolicy.h"
#include "platform/web/CurlWebClient.h"

using namespace velmora;

TEST(AddressPolicy, PlainHttpOnlyToThisMachine) {
    // All of 127.x.x.x, localhost and ::1 count as this machine. 127.0.0.1.example.com only begins
    // like it and is refused, so matching the host by its first characters would not do.
    struct Case {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://time.example.com/ServerTimeET.php", true},
        {"http://127.0.0.1:8080/ServerTimeET.php", true},
        {"http://127.8.9.10/x", true},
        {"http://localhost:99/x", true},
        {"http://[::1]:99/x", true},
        {"http://time.example.com/ServerTimeET.php", false},
        {"http://127.0.0.1.example.com/x", false},
        {"http://10.0.0.1/x", false},
        {"ftp://127.0.0.1/x", false},
        {"file:///etc/passwd", false},
        {"not an address", false},
        {"", false},
    };
    const CurlFunctions* curl = CurlLibrary::Process().Functions();
    // The check itself needs libcurl's functions, so the test stops here rather than dereference
    // null in the loop.
    ASSERT_TRUE(curl) << CurlLibrary::Process().failure();
    // RefuseAddress returns the reason for a refusal; an empty text means the address may be
    // asked.
    for (const Case& c : cases) EXPECT_EQ(RefuseAddress(*curl, c.url).empty(), c.allowed) << c.url;
}

TEST(AddressPolicy, ARefusedAddressIsAFinishedFailureWithItsReason) {
    CurlWebClient web;
    auto r = web.Get("http://time.example.com/ServerTimeET.php", 5);
    // Finished as soon as Get returns, with no waiting loop.
    ASSERT_TRUE(r->Done());
    EXPECT_FALSE(r->Response().transferred);
    EXPECT_NE(r->Response().error.find("https"), std::string::npos) << r->Response().error;
}
