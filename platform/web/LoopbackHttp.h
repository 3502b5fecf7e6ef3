#pragma once
// LoopbackHttp: a plain-http GET to this machine (the game's own time server, as it is played on
// one machine), over a socket of its own, without libcurl: libcurl and the TLS, Kerberos, LDAP and
// SSH libraries it brings cost the start a load on the main thread and most of the title's
// memory, and an http request to loopback needs none of them. Like the libcurl client it has no
// thread: each look at Done() moves the request on without waiting (connect, send, read), and it
// is given up after its timeout. Only http to a loopback address is taken; redirects are answers
// like any other (never followed).
#include <memory>
#include <string>

#include "platform/web/WebClient.h"

namespace velmora {

// The parts of an http address.
struct HttpAddress {
    std::string host;  // as written (without the brackets of an IPv6 address)
    int port = 80;
    std::string target;  // the path and query, "/" when none
};

// Reads "http://host[:port][/path][?query][#fragment]" (the scheme in any case). False, with the
// reason, for anything else: another scheme, a user name, a bad port, spaces or control
// characters anywhere.
bool ParseHttpAddress(const std::string& url, HttpAddress& out, std::string& why);

// Whether the address is a plain-http one (the scheme alone is looked at).
bool IsPlainHttp(const std::string& url);

// Starts the GET; refusals (not loopback, not an address) are requests already finished with
// their reason.
std::shared_ptr<WebRequest> GetOverLoopback(const std::string& url, double timeoutSeconds);

}  // namespace velmora
