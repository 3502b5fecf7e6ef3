#pragma once
// The web client of the machine the game runs on: libcurl on the desktop, the page's fetch in
// the browser. Each build links one of the two.
#include <memory>

#include "platform/web/WebClient.h"

namespace velmora {

std::shared_ptr<WebClient> MakeSystemWebClient();

}  // namespace velmora
