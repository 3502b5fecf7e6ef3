/*
 * Runs web requests on libcurl's multi interface without a thread. Get() hands plain http to
 * LoopbackHttp; for other addresses it fetches the function table, checks the address and adds a
 * CurlRequest to the shared Multi. Done() on an unfinished request pumps that Multi, which moves
 * its transfers on and calls Ended() on the finished ones, so one request may be completed by
 * another's Done(). Get() reports a failure as a request that is already done, not as null.
 */
#include "platform/web/CurlWebClient.h"

#include "platform/web/AddressPolicy.h"
#include "platform/web/CurlLibrary.h"
#include "platform/web/LoopbackHttp.h"

namespace velmora {

// Shared by the client and its requests, so the multi handle is cleaned up only after the last
// request has removed its transfer, even if the client goes first.
struct CurlWebClient::Multi {
    const CurlFunctions& curl;
    CURLM* handle = nullptr;
    explicit Multi(const CurlFunctions& functions)
        : curl(functions), handle(functions.multi_init()) {}
    ~Multi() {
        if (handle) curl.multi_cleanup(handle);
    }

    // Moves every transfer on and marks the ones that have ended.
    void Pump();
};

namespace {

class CurlRequest : public WebRequest {
  public:
    CurlRequest(std::shared_ptr<CurlWebClient::Multi> multi, const std::string& url,
                double timeoutSeconds)
        : multi_(std::move(multi)), curl_(multi_->curl), easy_(curl_.easy_init()) {
        // Finish() marks the request done, so its Done() never pumps a null multi handle.
        if (!easy_ || !multi_->handle) {
            Finish("the web client could not be set up");
            return;
        }
        curl_.easy_setopt(easy_, CURLOPT_URL, url.c_str());
        curl_.easy_setopt(easy_, CURLOPT_HTTPGET, 1L);
        curl_.easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_.easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 0L);
        curl_.easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_.easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_.easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        // The limit covers the whole transfer, in whole milliseconds: 2.5 seconds become 2500.
        // libcurl reads 0 as no limit.
        curl_.easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
        curl_.easy_setopt(easy_, CURLOPT_USERAGENT, "velmora");
        curl_.easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlRequest::Write);
        // libcurl keeps raw pointers to this object and to its error buffer, so the request must
        // stay at one address until its transfer is removed.
        curl_.easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        curl_.easy_setopt(easy_, CURLOPT_PRIVATE, this);
        curl_.easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorText_);
        if (curl_.multi_add_handle(multi_->handle, easy_) != CURLM_OK) {
            Finish("the request could not be started");
            return;
        }
        added_ = true;
    }

    ~CurlRequest() override {
        // A transfer has to leave the multi handle before it is cleaned up; after Ended() it has
        // already left.
        if (added_) curl_.multi_remove_handle(multi_->handle, easy_);
        if (easy_) curl_.easy_cleanup(easy_);
    }

    bool Done() override {
        if (!done_) multi_->Pump();
        return done_;
    }
    const WebResponse& Response() const override { return response_; }

    // Called by the pump when libcurl reports the transfer over.
    void Ended(CURLcode code) {
        curl_.multi_remove_handle(multi_->handle, easy_);
        added_ = false;
        if (code != CURLE_OK) {
            Finish(errorText_[0] ? errorText_ : curl_.easy_strerror(code));
            return;
        }
        // A reply with an error status such as 404 still counts as transferred, so the caller has
        // to look at the status too.
        curl_.easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &response_.status);
        response_.transferred = true;
        done_ = true;
    }

  private:
    // Returning 0 for data that was offered makes libcurl abort the transfer, which then reaches
    // Ended() as an error.
    static size_t Write(char* data, size_t size, size_t count, void* self) {
        auto* r = static_cast<CurlRequest*>(self);
        // A time or version reply is a few bytes; anything far larger is not one of ours.
        if (r->response_.body.size() + size * count > kMaxBody) return 0;
        r->response_.body.append(data, size * count);
        return size * count;
    }

    void Finish(const std::string& error) {
        response_.transferred = false;
        response_.error = error;
        done_ = true;
    }

    static constexpr size_t kMaxBody = 64 * 1024;
    std::shared_ptr<CurlWebClient::Multi> multi_;
    const CurlFunctions& curl_;
    CURL* easy_ = nullptr;
    bool added_ = false;
    bool done_ = false;
    WebResponse response_;
    char errorText_[CURL_ERROR_SIZE] = {};
};

}  // namespace

void CurlWebClient::Multi::Pump() {
    int running = 0;
    curl.multi_perform(handle, &running);
    int left = 0;
    // Several transfers can end in one multi_perform, so the message queue is read until it is
    // empty.
    while (CURLMsg* m = curl.multi_info_read(handle, &left)) {
        if (m->msg != CURLMSG_DONE) continue;
        char* owner = nullptr;
        curl.easy_getinfo(m->easy_handle, CURLINFO_PRIVATE, &owner);
        // The message is read before Ended removes the handle, which frees the message.
        CURLcode code = m->data.result;
        if (owner) reinterpret_cast<CurlRequest*>(owner)->Ended(code);
    }
}

namespace {

std::shared_ptr<WebRequest> Failed(std::string why) {
    WebResponse failed;
    failed.error = std::move(why);
    return std::make_shared<FinishedWebRequest>(std::move(failed));
}

}  // namespace

CurlWebClient::CurlWebClient() : CurlWebClient(CurlLibrary::Process()) {}

CurlWebClient::CurlWebClient(CurlLibrary& library) : library_(library) {}

CurlWebClient::~CurlWebClient() = default;

std::shared_ptr<WebRequest> CurlWebClient::Get(const std::string& url, double timeoutSeconds) {
    // Plain http goes only to this machine, where libcurl is not needed.
    if (IsPlainHttp(url)) return GetOverLoopback(url, timeoutSeconds);
    const CurlFunctions* curl = library_.Functions();
    if (!curl) return Failed(library_.failure());
    if (std::string why = RefuseAddress(*curl, url); !why.empty()) return Failed(why);
    if (!multi_) multi_ = std::make_shared<Multi>(*curl);
    return std::make_shared<CurlRequest>(multi_, url, timeoutSeconds);
}

}  // namespace velmora
