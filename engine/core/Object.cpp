/*
 * Gives each live object a numbered slot and takes it back at the end, raising the slot's
 * generation at release so that handles to the earlier occupant stop resolving.
 */
#include "engine/core/Object.h"

namespace velmora {

ObjectHandle ObjectRegistry::Register(Object* object) {
    auto& s = slots();
    auto& f = freeList();
    uint32_t index;
    if (!f.empty()) {
        index = f.back();
        f.pop_back();
    } else {
        index = static_cast<uint32_t>(s.size());
        s.push_back({});
    }
    s[index].object = object;
    return {index, s[index].generation};
}

void ObjectRegistry::Unregister(ObjectHandle handle) {
    auto& s = slots();
    // A stale or repeated release ends here, so no slot enters the free list twice.
    if (handle.index >= s.size() || s[handle.index].generation != handle.generation) return;
    s[handle.index].object = nullptr;
    // Skip 0 on wrap-around: 0 is reserved for "no object".
    if (++s[handle.index].generation == 0) s[handle.index].generation = 1;
    freeList().push_back(handle.index);
}

size_t ObjectRegistry::LiveCount() { return slots().size() - freeList().size(); }

}  // namespace velmora
