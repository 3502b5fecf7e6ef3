// Plain-http addresses to this machine are read without libcurl: what is taken, and what is
// refused before anything is sent (other machines, user names, bad ports, characters that could
// change the request).
#include "platform/web/LoopbackHttp.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

using namespace velmora;

TEST(LoopbackHttp, AddressesAreReadStrictly) {
    // A missing port means 80 and a missing path means "/". The query stays in the target, the
    // part after # is dropped, and an IPv6 host loses its brackets. Port 65536 is one past the
    // largest, and a space or line break would let an address alter the request line or add
    // headers.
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
        // A refusal must give its reason; the address fields are not looked at then.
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
        // No waiting loop here: the refusal is already the finished answer when the call returns.
        ASSERT_TRUE(r->Done()) << url;
        EXPECT_FALSE(r->Response().transferred) << url;
        EXPECT_FALSE(r->Response().error.empty()) << url;
    }
}

TEST(LoopbackHttp, ANoOneListeningPortFailsWithoutWaitingForTheTimeout) {
    // Nothing is expected to listen on port 1, so the system turns the connection down. The error
    // must speak of connecting, not of the 30 seconds running out.
    auto r = GetOverLoopback("http://127.0.0.1:1/ServerTimeET.php", 30);
    while (!r->Done()) {
    }
    EXPECT_FALSE(r->Response().transferred);
    EXPECT_NE(r->Response().error.find("connect"), std::string::npos) << r->Response().error;
}

namespace {

// A one-shot server on this machine that answers the first request with `reply` and closes.
class OneReplyServer {
  public:
    // Binds to port 0, so the system picks a free port and getsockname reads it back. The socket
    // listens before the thread starts, so a client may connect as soon as the constructor
    // returns, even if accept has not been reached.
    explicit OneReplyServer(std::string reply) : reply_(std::move(reply)) {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), len);
        ::listen(fd_, 1);
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] {
            const int peer = ::accept(fd_, nullptr, nullptr);
            if (peer < 0) return;
            char buffer[1024];
            std::string request;
            // Reads up to the blank line that ends the request's headers. Closing with request
            // bytes still unread could reset the connection and lose the reply.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = ::recv(peer, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                request.append(buffer, static_cast<size_t>(n));
            }
            ::send(peer, reply_.data(), reply_.size(), MSG_NOSIGNAL);
            ::close(peer);
        });
    }
    ~OneReplyServer() {
        // Waits for the one exchange to end before closing the socket the thread accepts on. A
        // client must have connected by then, or accept keeps the thread waiting.
        thread_.join();
        ::close(fd_);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/v"; }

  private:
    std::string reply_;
    int fd_ = -1;
    int port_ = 0;
    // Uses the reply and the socket above, so it has to be joined before they go.
    std::thread thread_;
};

// Runs one request against a server of its own and returns a copy of the response, since the
// request and the server both end with this function.
WebResponse Fetch(const std::string& reply) {
    OneReplyServer server(reply);
    auto r = GetOverLoopback(server.Url(), 10);
    while (!r->Done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return r->Response();
}

}  // namespace

TEST(LoopbackHttp, AnswersAreReadAsTheirHeadersSayAndDamagedOnesFail) {
    // A length of 5 cuts "1.2.3xyz" to "1.2.3", and chunks of 2 and 3 bytes join to the same text.
    // With neither header the body runs to the close. A promise of 50 bytes or a chunk of ff (255)
    // exceeds what arrives, and sixteen f's are the largest 64-bit number, where adding to a
    // position would wrap round and slip past a simple bounds check.
    struct Case {
        const char* name;
        std::string reply;
        bool transferred;
        const char* body;
    } cases[] = {
        {"length", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n1.2.3xyz", true, "1.2.3"},
        {"chunks",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n1.\r\n3\r\n2.3\r\n0\r\n\r\n",
         true, "1.2.3"},
        {"to the close", "HTTP/1.0 200 OK\r\n\r\n1.2.3", true, "1.2.3"},
        {"cut short", "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\n1.2.3", false, ""},
        {"a chunk longer than the answer",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nff\r\n1.2\r\n0\r\n\r\n", false, ""},
        {"a chunk size that wraps",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: "
         "chunked\r\n\r\nffffffffffffffff\r\n1.2.3\r\n0\r\n\r\n",
         false, ""},
        {"not http", "SSH-2.0-x\r\n\r\n", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WebResponse r = Fetch(c.reply);
        EXPECT_EQ(r.transferred, c.transferred);
        // A failed answer must leave the body empty, so the part that did arrive is not taken for
        // a version or a time.
        EXPECT_EQ(r.body, c.body);
        if (!c.transferred) {
            EXPECT_FALSE(r.error.empty());
        }
    }
}
