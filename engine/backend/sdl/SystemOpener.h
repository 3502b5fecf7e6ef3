#pragma once
// Opening an address on the desktop: the system's handler (xdg-open) is started directly, with
// the address as its one argument and no shell between, so nothing in the address can become a
// command. The handler runs on its own; a thread waits for it so it leaves no zombie behind.
#include <string>

namespace velmora {

// False when the handler could not be started (logged).
bool OpenWithSystemHandler(const std::string& address);

}  // namespace velmora
