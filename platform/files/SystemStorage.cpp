#include "platform/files/SystemStorage.h"

namespace velmora {

// The save store's own writes are durable already (written to a new file, flushed, renamed).
void PersistDataFolder() {}

}  // namespace velmora
