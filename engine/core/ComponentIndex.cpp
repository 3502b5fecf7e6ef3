#include "engine/core/ComponentIndex.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/CreationOrder.h"
#include "engine/core/GameObject.h"

namespace velmora {

size_t ComponentIndex::NextSlot() {
    static size_t next = 0;
    return next++;
}

const std::vector<Component*>& ComponentIndex::Build(size_t slot,
                                                     const std::vector<Component*>& all,
                                                     Matcher matches) {
    if (slot >= lists_.size()) lists_.resize(slot + 1);
    auto list = std::make_unique<List>();
    list->matches = matches;
    // One type check per class, not per component: a screen holds thousands of components of a
    // few dozen classes, and each type asked about first at the start walked them all with a
    // dynamic_cast (a failing one compares type names as strings).
    std::unordered_map<const std::type_info*, bool> isOfType;
    const std::type_info* lastClass = nullptr;
    bool lastIs = false;
    for (Component* c : all) {
        const std::type_info* cls = &typeid(*c);
        if (cls != lastClass) {
            lastClass = cls;
            auto [it, added] = isOfType.try_emplace(cls, false);
            if (added) it->second = matches(c);
            lastIs = it->second;
        }
        if (lastIs) list->members.push_back(c);
    }
    lists_[slot] = std::move(list);
    built_.push_back(static_cast<uint32_t>(slot));
    return lists_[slot]->members;
}

void ComponentIndex::Add(Component* c) {
    if (built_.empty()) return;
    ClassLists& cl = classes_[&typeid(*c)];
    // Lists made since this class was last seen: one type check each, with this component.
    for (; cl.known < built_.size(); ++cl.known) {
        uint32_t slot = built_[cl.known];
        if (lists_[slot]->matches(c)) cl.slots.push_back(slot);
    }
    for (uint32_t slot : cl.slots) lists_[slot]->members.push_back(c);
}

void ComponentIndex::RemoveDestroyed(const std::vector<Component*>& destroyed) {
    for (uint32_t slot : built_)
        DropInCreationOrder(lists_[slot]->members, destroyed,
                            [](const Component* c) { return c->creationOrder(); });
}

}  // namespace velmora
