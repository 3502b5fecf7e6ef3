/*
 * Fills a table of libcurl functions at first use and remembers whether that worked. Functions()
 * sends its callers through one Load(), which looks the functions up, runs curl's global set-up
 * and sets usable_ last. After that the members are only read, so a caller that got null may read
 * failure() without a lock.
 */
#include "platform/web/CurlLibrary.h"

#include "engine/core/Log.h"

namespace velmora {

CurlLibrary::CurlLibrary(std::string file, SharedLibrary::Opener open)
    : file_(std::move(file)), open_(open) {}

CurlLibrary& CurlLibrary::Process() {
    // Never destroyed: a web client kept by a long-lived object may be torn down after the
    // statics at exit, and still needs the functions to let go of its transfers.
    static CurlLibrary* process = new CurlLibrary();
    return *process;
}

const CurlFunctions* CurlLibrary::Functions() {
    // Threads that arrive during the first load wait here until it ends, so none of them sees a
    // half-filled table.
    std::call_once(once_, [this] { Load(); });
    return usable_ ? &functions_ : nullptr;
}

std::string CurlLibrary::failure() const {
    return failure_;
}

void CurlLibrary::Load() {
    // The table is used long after this local object is gone, so its pointers rely on the library
    // staying mapped.
    SharedLibrary library(file_, open_);
    CurlFunctions& f = functions_;
    library.Find("curl_global_init", f.global_init);
    library.Find("curl_easy_init", f.easy_init);
    library.Find("curl_easy_setopt", f.easy_setopt);
    library.Find("curl_easy_getinfo", f.easy_getinfo);
    library.Find("curl_easy_strerror", f.easy_strerror);
    library.Find("curl_easy_cleanup", f.easy_cleanup);
    library.Find("curl_multi_init", f.multi_init);
    library.Find("curl_multi_add_handle", f.multi_add_handle);
    library.Find("curl_multi_remove_handle", f.multi_remove_handle);
    library.Find("curl_multi_perform", f.multi_perform);
    library.Find("curl_multi_info_read", f.multi_info_read);
    library.Find("curl_multi_cleanup", f.multi_cleanup);
    library.Find("curl_url", f.url);
    library.Find("curl_url_set", f.url_set);
    library.Find("curl_url_get", f.url_get);
    library.Find("curl_url_cleanup", f.url_cleanup);
    library.Find("curl_free", f.free);
    // The lookups are checked first because global_init and easy_strerror are themselves called
    // through the table.
    if (!library.failure().empty()) {
        failure_ = "the web client's library is missing (" + library.failure() + ")";
    } else if (CURLcode code = f.global_init(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
        failure_ =
            "the web client's library could not start (" + std::string(f.easy_strerror(code)) + ")";
    } else {
        usable_ = true;
        Log::Info("Web client library {} loaded", file_);
        return;
    }
    Log::Warn("The web cannot be reached: {}; every request fails and the game plays offline",
              failure_);
}

}  // namespace velmora
