#include "platform/web/CurlWebClient.h"

#include <curl/curl.h>

#include <mutex>

#include "platform/web/AddressPolicy.h"

namespace velmora {

struct CurlWebClient::Multi {
    CURLM* handle = nullptr;
    Multi() : handle(curl_multi_init()) {}
    ~Multi() { curl_multi_cleanup(handle); }

    // Moves every transfer on and marks the ones that have ended.
    void Pump();
};

namespace {

class CurlRequest : public WebRequest {
  public:
    CurlRequest(std::shared_ptr<CurlWebClient::Multi> multi, const std::string& url,
                double timeoutSeconds)
        : multi_(std::move(multi)), easy_(curl_easy_init()) {
        if (!easy_ || !multi_->handle) {
            Finish("the web client could not be set up");
            return;
        }
        curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy_, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
        curl_easy_setopt(easy_, CURLOPT_USERAGENT, "velmora");
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlRequest::Write);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorText_);
        if (curl_multi_add_handle(multi_->handle, easy_) != CURLM_OK) {
            Finish("the request could not be started");
            return;
        }
        added_ = true;
    }

    ~CurlRequest() override {
        if (added_) curl_multi_remove_handle(multi_->handle, easy_);
        if (easy_) curl_easy_cleanup(easy_);
    }

    bool Done() override {
        if (!done_) multi_->Pump();
        return done_;
    }
    const WebResponse& Response() const override { return response_; }

    // Called by the pump when libcurl reports the transfer over.
    void Ended(CURLcode code) {
        curl_multi_remove_handle(multi_->handle, easy_);
        added_ = false;
        if (code != CURLE_OK) {
            Finish(errorText_[0] ? errorText_ : curl_easy_strerror(code));
            return;
        }
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &response_.status);
        response_.transferred = true;
        done_ = true;
    }

  private:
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
    CURL* easy_ = nullptr;
    bool added_ = false;
    bool done_ = false;
    WebResponse response_;
    char errorText_[CURL_ERROR_SIZE] = {};
};

}  // namespace

void CurlWebClient::Multi::Pump() {
    int running = 0;
    curl_multi_perform(handle, &running);
    int left = 0;
    while (CURLMsg* m = curl_multi_info_read(handle, &left)) {
        if (m->msg != CURLMSG_DONE) continue;
        char* owner = nullptr;
        curl_easy_getinfo(m->easy_handle, CURLINFO_PRIVATE, &owner);
        // The message is read before Ended removes the handle, which frees the message.
        CURLcode code = m->data.result;
        if (owner) reinterpret_cast<CurlRequest*>(owner)->Ended(code);
    }
}

CurlWebClient::CurlWebClient() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = std::make_shared<Multi>();
}

CurlWebClient::~CurlWebClient() = default;

std::shared_ptr<WebRequest> CurlWebClient::Get(const std::string& url, double timeoutSeconds) {
    if (std::string why = RefuseAddress(url); !why.empty()) {
        WebResponse refused;
        refused.error = why;
        return std::make_shared<FinishedWebRequest>(std::move(refused));
    }
    return std::make_shared<CurlRequest>(multi_, url, timeoutSeconds);
}

}  // namespace velmora
