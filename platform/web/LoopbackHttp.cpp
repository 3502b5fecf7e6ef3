/*
 * Makes plain http GET requests to this machine over a non-blocking socket. GetOverLoopback()
 * parses the address, checks that the host is loopback, fills in the socket address and hands the
 * request text to a LoopbackRequest. Done() calls Step(), which connects, sends and reads as far
 * as it can without waiting and picks up there on the next call. The request asks the server to
 * close the connection, and that close marks the answer as complete and ready for ReadReply().
 */
#include "platform/web/LoopbackHttp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "platform/web/AddressPolicy.h"

namespace velmora {

namespace {

// A time or version reply is a few bytes; anything far larger is not one of ours.
constexpr size_t kMaxReply = 64 * 1024;

// Only s is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(const std::string& s, const char* prefix) {
    const size_t n = std::strlen(prefix);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

std::shared_ptr<WebRequest> Failed(std::string why) {
    WebResponse failed;
    failed.error = std::move(why);
    return std::make_shared<FinishedWebRequest>(std::move(failed));
}

// The reply's status and body: the status line, the headers, then the body as the length, the
// chunks or the end of the connection give it. False when it is not an http reply.
bool ReadReply(const std::string& reply, WebResponse& out) {
    const size_t headEnd = reply.find("\r\n\r\n");
    if (headEnd == std::string::npos || !StartsWithNoCase(reply, "http/1.")) return false;
    const size_t space = reply.find(' ');
    // Three digits must fit before the end of the head. In "HTTP/1.1 200 OK" the space is at 8 and
    // the digits are at 9 to 11.
    if (space == std::string::npos || space + 4 > headEnd) return false;
    long status = 0;
    for (size_t i = space + 1; i < space + 4; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(reply[i]))) return false;
        status = status * 10 + (reply[i] - '0');
    }
    bool chunked = false;
    // Stays -1 when no length is given; the body then runs to the end of the connection.
    long length = -1;
    // headEnd is the line break of the last header, so the search for a line's end succeeds
    // throughout this loop. Without headers, at starts past headEnd and the loop is skipped.
    for (size_t at = reply.find("\r\n") + 2; at < headEnd;) {
        size_t end = reply.find("\r\n", at);
        std::string line = reply.substr(at, end - at);
        at = end + 2;
        for (char& c : line) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (line.rfind("content-length:", 0) == 0)
            length = std::strtol(line.c_str() + 15, nullptr, 10);
        else if (line.rfind("transfer-encoding:", 0) == 0 &&
                 line.find("chunked") != std::string::npos)
            chunked = true;
    }
    std::string body = reply.substr(headEnd + 4);
    if (chunked) {
        std::string joined;
        size_t at = 0;
        // A chunk is a hex size, a line break, the data and a line break. In
        // "5\r\nhello\r\n0\r\n\r\n" end is 1, the data starts at 3, and at moves to 1 + 2 + 5 + 2
        // = 10, where the "0" ends the body. A body that stops before its zero chunk is refused.
        while (true) {
            const size_t end = body.find("\r\n", at);
            if (end == std::string::npos) return false;
            char* after = nullptr;
            const unsigned long size = std::strtoul(body.c_str() + at, &after, 16);
            if (after == body.c_str() + at) return false;
            if (size == 0) break;
            // Compared without adding the size first, so no chunk size can wrap the sum.
            if (size > body.size() || end + 2 > body.size() - size) return false;
            joined.append(body, end + 2, size);
            at = end + 2 + size + 2;
        }
        body = std::move(joined);
    } else if (length >= 0) {
        if (static_cast<size_t>(length) > body.size()) return false;  // cut short
        body.resize(static_cast<size_t>(length));
    }
    out.status = status;
    out.body = std::move(body);
    return true;
}

class LoopbackRequest : public WebRequest {
  public:
    // Opens the socket and starts connecting. A failure here leaves the request done, so Step()
    // never runs without a socket.
    LoopbackRequest(const sockaddr_storage& peer, socklen_t size, std::string request,
                    double timeoutSeconds)
        : request_(std::move(request)),
          deadline_(std::chrono::steady_clock::now() +
                    std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                        std::chrono::duration<double>(timeoutSeconds))) {
        fd_ = ::socket(peer.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd_ < 0) {
            Finish(std::string("no socket: ") + std::strerror(errno));
            return;
        }
        if (::connect(fd_, reinterpret_cast<const sockaddr*>(&peer), size) != 0 &&
            errno != EINPROGRESS) {
            Finish(std::string("cannot connect: ") + std::strerror(errno));
            return;
        }
    }
    ~LoopbackRequest() override { Close(); }

    bool Done() override {
        if (!done_) Step();
        return done_;
    }
    const WebResponse& Response() const override { return response_; }

  private:
    void Step() {
        // One deadline spans connecting, sending and reading, and it is looked at only when Done()
        // is asked.
        if (std::chrono::steady_clock::now() >= deadline_) {
            Finish("timed out");
            return;
        }
        if (!connected_) {
            pollfd p{fd_, POLLOUT, 0};
            if (::poll(&p, 1, 0) <= 0) return;  // still connecting
            // Writable only says that the attempt has ended; SO_ERROR says whether it succeeded.
            int error = 0;
            socklen_t len = sizeof error;
            ::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &len);
            if (error != 0) {
                Finish(std::string("cannot connect: ") + std::strerror(error));
                return;
            }
            connected_ = true;
        }
        // send may take just part of the request, and sent_ keeps the position for the next call.
        // MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE, which by
        // default ends the process.
        while (sent_ < request_.size()) {
            const ssize_t n =
                ::send(fd_, request_.data() + sent_, request_.size() - sent_, MSG_NOSIGNAL);
            if (n < 0) {
                if (errno == EAGAIN || errno == EWOULDBLOCK) return;
                Finish(std::string("cannot send: ") + std::strerror(errno));
                return;
            }
            sent_ += static_cast<size_t>(n);
        }
        char buffer[4096];
        while (true) {
            const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
            if (n > 0) {
                if (reply_.size() + static_cast<size_t>(n) > kMaxReply) {
                    Finish("the answer is too large");
                    return;
                }
                reply_.append(buffer, static_cast<size_t>(n));
                continue;
            }
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
            if (n < 0) {
                Finish(std::string("cannot read: ") + std::strerror(errno));
                return;
            }
            break;  // the server closed the connection: the whole answer is here
        }
        Close();
        if (!ReadReply(reply_, response_)) {
            Finish("not an http answer");
            return;
        }
        response_.transferred = true;
        done_ = true;
    }
    void Finish(const std::string& error) {
        Close();
        response_ = WebResponse{};
        response_.error = error;
        done_ = true;
    }
    void Close() {
        if (fd_ >= 0) ::close(fd_);
        // Marks the descriptor as gone, so that a later Close() cannot close a number that has
        // since been reused.
        fd_ = -1;
    }

    int fd_ = -1;
    std::string request_, reply_;
    size_t sent_ = 0;
    bool connected_ = false, done_ = false;
    std::chrono::steady_clock::time_point deadline_;
    WebResponse response_;
};

}  // namespace

bool IsPlainHttp(const std::string& url) {
    return StartsWithNoCase(url, "http://");
}

// After the scheme, "localhost:8080/time?x=1#top" gives host "localhost", port 8080 and target
// "/time?x=1". A refusal may leave out partly filled, so it is to be used only after true.
bool ParseHttpAddress(const std::string& url, HttpAddress& out, std::string& why) {
    // Set in advance so that the refusals below carry it; cleared on success.
    why = "not a web address: " + url;
    if (!IsPlainHttp(url)) return false;
    // A space or line break would split the request line that the target is put into.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
    const std::string rest = url.substr(7);
    const size_t authorityEnd = rest.find_first_of("/?#");
    const std::string authority = rest.substr(0, authorityEnd);
    if (authority.empty() || authority.find('@') != std::string::npos) return false;
    std::string host, port;
    if (authority.front() == '[') {
        const size_t close = authority.find(']');
        if (close == std::string::npos) return false;
        host = authority.substr(1, close - 1);
        const std::string after = authority.substr(close + 1);
        if (!after.empty() && after.front() != ':') return false;
        if (!after.empty()) port = after.substr(1);
    } else {
        // An IPv6 address needs its brackets: a bare "::1" has its first colon at 0, which leaves
        // the host empty and is refused.
        const size_t colon = authority.find(':');
        host = authority.substr(0, colon);
        if (colon != std::string::npos) port = authority.substr(colon + 1);
    }
    if (host.empty()) return false;
    out.port = 80;
    if (!port.empty()) {
        // At most five digits keep p within 99999, so it cannot overflow before the range check.
        if (port.size() > 5) return false;
        int p = 0;
        for (char c : port) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
            p = p * 10 + (c - '0');
        }
        if (p < 1 || p > 65535) return false;
        out.port = p;
    }
    out.host = host;
    std::string target = authorityEnd == std::string::npos ? "" : rest.substr(authorityEnd);
    // A fragment is not sent to the server, and the target must start with a slash: "?x=1" becomes
    // "/?x=1".
    target = target.substr(0, target.find('#'));
    if (target.empty() || target.front() != '/') target = "/" + target;
    out.target = target;
    why.clear();
    return true;
}

std::shared_ptr<WebRequest> GetOverLoopback(const std::string& url, double timeoutSeconds) {
    HttpAddress a;
    std::string why;
    if (!ParseHttpAddress(url, a, why)) return Failed(why);
    if (!IsLoopbackHost(a.host))
        return Failed("plain http is only allowed to this machine; use https for " + a.host);
    sockaddr_storage peer{};
    socklen_t size = 0;
    std::string literal = a.host;
    for (char& c : literal) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Mapped by hand, so no name lookup, which could block, is needed; localhost is thus asked
    // over IPv4.
    if (literal == "localhost") literal = "127.0.0.1";
    auto* v4 = reinterpret_cast<sockaddr_in*>(&peer);
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&peer);
    if (inet_pton(AF_INET, literal.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(static_cast<uint16_t>(a.port));
        size = sizeof *v4;
    } else if (inet_pton(AF_INET6, literal.c_str(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(static_cast<uint16_t>(a.port));
        size = sizeof *v6;
    } else {
        return Failed("not a web address: " + url);
    }
    // The parser took the brackets off an IPv6 host, so they are put back here, with the address
    // size telling the two families apart. Host "::1" on port 8080 gives "[::1]:8080"; port 80 is
    // left out.
    const std::string hostHeader = (size == sizeof(sockaddr_in6) ? "[" + a.host + "]" : a.host) +
                                   (a.port == 80 ? "" : ":" + std::to_string(a.port));
    std::string request = "GET " + a.target + " HTTP/1.1\r\nHost: " + hostHeader +
                          "\r\nUser-Agent: velmora\r\nAccept: */*\r\nConnection: close\r\n\r\n";
    return std::make_shared<LoopbackRequest>(peer, size, std::move(request), timeoutSeconds);
}

}  // namespace velmora
