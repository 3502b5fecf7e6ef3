#pragma once
// CurlWebClient: the real web client, on libcurl's multi interface for https. It has no thread: a
// request moves on when its Done() is asked (once a frame by the routine waiting for it). https
// checks the server's certificate and name; plain http goes only to this machine, over a socket
// of the game's own (LoopbackHttp), so a game played with its local time server never loads
// libcurl; redirects are not followed, so an answer cannot lead the game elsewhere. libcurl is
// loaded at the first https request (see CurlLibrary); without it every such request fails at
// once with the reason, as any failed fetch does, and the game takes its offline road.
#include <memory>
#include <string>

#include "platform/web/WebClient.h"

namespace velmora {

class CurlLibrary;

class CurlWebClient : public WebClient {
  public:
    // On the process's one libcurl.
    CurlWebClient();
    // On the given library, which must outlive the client and its requests.
    explicit CurlWebClient(CurlLibrary& library);
    ~CurlWebClient() override;
    CurlWebClient(const CurlWebClient&) = delete;
    CurlWebClient& operator=(const CurlWebClient&) = delete;

    std::shared_ptr<WebRequest> Get(const std::string& url, double timeoutSeconds) override;

    struct Multi;

  private:
    CurlLibrary& library_;
    std::shared_ptr<Multi> multi_;  // made with the first request
};

}  // namespace velmora
