/*
 * Decides from the scheme, and for plain http also from the host, whether an address may be asked.
 * Names other than localhost are not looked up, they simply do not count as this machine.
 */
#include "platform/web/AddressPolicy.h"

#include <arpa/inet.h>

#include <algorithm>
#include <memory>

namespace velmora {

bool IsLoopbackHost(const std::string& hostIn) {
    std::string host = hostIn;
    std::transform(host.begin(), host.end(), host.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // inet_pton takes an IPv6 address only without brackets, so "[::1]" becomes "::1".
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    if (host == "localhost") return true;
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, host.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
    return false;
}

std::string RefuseAddress(const CurlFunctions& curl, const std::string& url) {
    std::unique_ptr<CURLU, decltype(curl.url_cleanup)> u(curl.url(), curl.url_cleanup);
    if (!u || curl.url_set(u.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return "not a web address: " + url;
    char* scheme = nullptr;
    char* host = nullptr;
    curl.url_get(u.get(), CURLUPART_SCHEME, &scheme, 0);
    curl.url_get(u.get(), CURLUPART_HOST, &host, 0);
    const std::string s = scheme ? scheme : "";
    const std::string h = host ? host : "";
    // libcurl allocated these strings, so they are copied first and then go back to libcurl's own
    // free.
    curl.free(scheme);
    curl.free(host);
    if (s == "https") return "";
    if (s == "http") {
        if (IsLoopbackHost(h)) return "";
        return "plain http is only allowed to this machine; use https for " + h;
    }
    return "only http and https addresses are asked: " + url;
}

}  // namespace velmora
