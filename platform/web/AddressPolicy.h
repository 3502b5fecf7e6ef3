#pragma once
// Which addresses the game may ask: https anywhere (with the server's certificate checked), plain
// http only to this machine (the local time server), nothing else.
#include <string>

#include "platform/web/CurlLibrary.h"

namespace velmora {

// Empty when the address may be asked; else why not, for the log. The address is read with
// libcurl's own parser, so that the host judged is the host it will connect to.
std::string RefuseAddress(const CurlFunctions& curl, const std::string& url);

// Whether a host name or address is this machine: localhost, 127.0.0.0/8, ::1.
bool IsLoopbackHost(const std::string& host);

}  // namespace velmora
