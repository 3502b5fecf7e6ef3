/*
 * Builds a new CurlWebClient on each call, handed out as a shared WebClient.
 */
#include "platform/web/SystemWebClient.h"

#include "platform/web/CurlWebClient.h"

namespace velmora {

std::shared_ptr<WebClient> MakeSystemWebClient() {
    return std::make_shared<CurlWebClient>();
}

}  // namespace velmora
