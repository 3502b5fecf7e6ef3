#pragma once
// WebClient: GET requests with a timeout. A request is driven from the main loop by whoever waits
// for it: each look at Done() moves the transfer on without blocking, so a step routine that
// waits with `co_await WaitUntil{[r] { return r->Done(); }}` (r a plain pointer) drives its own
// request once a frame and no thread of ours is involved.
#include <memory>
#include <string>

namespace velmora {

struct WebResponse {
    bool transferred = false;  // an answer came back (no network error, no timeout, not refused)
    long status = 0;           // the HTTP status, when transferred
    std::string body;
    std::string error;  // what went wrong, for the log, when not transferred

    // The rule of the game's endpoints: an answer, no error status, and something in it.
    bool Succeeded() const { return transferred && status < 400 && !body.empty(); }
};

class WebRequest {
  public:
    virtual ~WebRequest() = default;
    // True once the request has finished, either way; moves the transfer on while it has not.
    virtual bool Done() = 0;
    // The outcome; meaningful once Done() is true.
    virtual const WebResponse& Response() const = 0;
};

class WebClient {
  public:
    virtual ~WebClient() = default;
    // Starts a GET of the address, given up after `timeoutSeconds`.
    virtual std::shared_ptr<WebRequest> Get(const std::string& url, double timeoutSeconds) = 0;
};

// A request that has already finished: refusals and test answers.
class FinishedWebRequest : public WebRequest {
  public:
    explicit FinishedWebRequest(WebResponse response) : response_(std::move(response)) {}
    bool Done() override { return true; }
    const WebResponse& Response() const override { return response_; }

  private:
    WebResponse response_;
};

}  // namespace velmora
