#pragma once
// CurlWebClient: the real web client, on libcurl's multi interface. It has no thread: a request
// moves on when its Done() is asked (once a frame by the routine waiting for it). https checks
// the server's certificate and name; plain http goes only to this machine; redirects are not
// followed, so an answer cannot lead the game elsewhere.
#include <memory>
#include <string>

#include "platform/web/WebClient.h"

namespace velmora {

class CurlWebClient : public WebClient {
  public:
    CurlWebClient();
    ~CurlWebClient() override;
    CurlWebClient(const CurlWebClient&) = delete;
    CurlWebClient& operator=(const CurlWebClient&) = delete;

    std::shared_ptr<WebRequest> Get(const std::string& url, double timeoutSeconds) override;

    struct Multi;

  private:
    std::shared_ptr<Multi> multi_;
};

}  // namespace velmora
