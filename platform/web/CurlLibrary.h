#pragma once
// CurlLibrary: libcurl, loaded the first time the game asks the web for something. An offline
// player (no time server set) never loads it, and nobody pays at start for the thirty-odd
// libraries it brings (TLS, Kerberos, LDAP, SSH, HTTP/2). The header still gives the types; the
// few functions the web client calls are looked up once into a table, and curl's global set-up
// is done then.
#include <curl/curl.h>

#include <mutex>
#include <string>

#include "platform/loader/SharedLibrary.h"

namespace velmora {

// The libcurl functions the web client and the address check call.
struct CurlFunctions {
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;
    decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&curl_url) url = nullptr;
    decltype(&curl_url_set) url_set = nullptr;
    decltype(&curl_url_get) url_get = nullptr;
    decltype(&curl_url_cleanup) url_cleanup = nullptr;
    decltype(&curl_free) free = nullptr;
};

class CurlLibrary {
  public:
    static constexpr const char* kFileName = "libcurl.so.4";

    // Nothing is loaded until Functions() is first asked.
    explicit CurlLibrary(std::string file = kFileName, SharedLibrary::Opener open = nullptr);
    CurlLibrary(const CurlLibrary&) = delete;
    CurlLibrary& operator=(const CurlLibrary&) = delete;

    // The table, loading the library on the first call (from any thread); null when it cannot be
    // had, and then failure() says why. Later calls give the same answer without trying again,
    // so a missing library is logged once however often the game asks.
    const CurlFunctions* Functions();
    // Why the library cannot be used, once Functions() has answered null.
    std::string failure() const;

    // The game's one library: every web client shares it, so it is loaded once a process.
    static CurlLibrary& Process();

  private:
    void Load();

    std::string file_;
    SharedLibrary::Opener open_;
    std::once_flag once_;
    bool usable_ = false;
    CurlFunctions functions_;
    std::string failure_;
};

}  // namespace velmora
