#pragma once
// ComponentAs<T>: the component as a T, or null; what dynamic_cast answers, without its cost on
// every look. A failing dynamic_cast walks the class's bases comparing type names as strings,
// and the game asks "is this a T?" of many components every frame (a set's colliders, the
// interface's widgets). The answer depends only on the component's class, so it is worked out
// once per class and kept beside T (a handful of classes each); the exact class is a pointer
// comparison. The program is one executable, so each class has one type record. Components live
// on the main loop, which alone asks.
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"

namespace velmora {

namespace detail {
// A class already asked about for one T, and whether it is a T. Kept side by side in one plain
// array: a std::vector<bool> beside the classes cost a bit-iterator step on every look.
struct ClassAnswer {
    const std::type_info* cls;
    bool isTarget;
};
}  // namespace detail

template <class T, class C>
T* ComponentAs(C* c) {
    using Target = std::remove_const_t<T>;
    if constexpr (!std::is_base_of_v<Component, Target> || std::is_same_v<Component, Target>) {
        return dynamic_cast<T*>(c);
    } else {
        if (!c) return nullptr;
        const std::type_info* cls = &typeid(*c);
        if (cls == &typeid(Target)) return static_cast<T*>(c);
        static std::vector<detail::ClassAnswer> known;
        for (const detail::ClassAnswer& k : known)
            if (k.cls == cls) return k.isTarget ? static_cast<T*>(c) : nullptr;
        T* t = dynamic_cast<T*>(c);
        known.push_back({cls, t != nullptr});
        return t;
    }
}

}  // namespace velmora
