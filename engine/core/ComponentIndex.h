#pragma once
// ComponentIndex: the scene's components by type, in creation order, for Find and FindAll. The
// list of a type is made from all components the first time the type is asked about, and kept
// up to date from then on: a new component joins the lists of the types it is (worked out once
// per class, not per component), and destroyed ones leave them at the end of the frame. A
// question is then a walk over the few components of that type instead of a type check of every
// component of the screen.
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace velmora {

class Component;

class ComponentIndex {
  public:
    // The components that are a T (or derive from it), in creation order, destroyed ones
    // included until the end of the frame. `all` is every component of the scene, for the first
    // question about T.
    template <class T>
    const std::vector<Component*>& Of(const std::vector<Component*>& all) {
        const size_t slot = Slot<T>();
        if (slot < lists_.size() && lists_[slot]) return lists_[slot]->members;
        return Build(
            slot, all, +[](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; });
    }
    // A component that has just joined the scene.
    void Add(Component* c);
    // Lets go of the components of destroyed objects, given in creation order.
    void RemoveDestroyed(const std::vector<Component*>& destroyed);

  private:
    using Matcher = bool (*)(const Component*);
    struct List {
        Matcher matches;
        std::vector<Component*> members;
    };
    // The lists a class of component belongs to, worked out for the first `known` lists built.
    struct ClassLists {
        std::vector<uint32_t> slots;
        size_t known = 0;
    };
    template <class T>
    static size_t Slot() {
        static const size_t slot = NextSlot();
        return slot;
    }
    static size_t NextSlot();
    const std::vector<Component*>& Build(size_t slot, const std::vector<Component*>& all,
                                         Matcher matches);

    std::vector<std::unique_ptr<List>> lists_;  // by slot; null until asked about
    std::vector<uint32_t> built_;               // the slots with a list, in the order made
    std::unordered_map<const std::type_info*, ClassLists> classes_;
};

}  // namespace velmora
