#pragma once
// ComponentAs<T>: the component as a T, or null; what dynamic_cast answers, without its cost on
// every look. A failing dynamic_cast walks the class's bases comparing type names as strings,
// and the game asks "is this a T?" of many components every frame (a set's colliders, the
// interface's widgets). The answer depends only on the component's class, so it is worked out
// once per class and kept beside T (a handful of classes each); the exact class is a pointer
// comparison. The program is one executable, so each class has one type record. Components live
// on the main loop, which alone asks.
#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"

namespace velmora {

namespace detail {
// The classes already asked about for one T, and whether each is a T.
struct ClassAnswers {
    std::vector<const std::type_info*> classes;
    std::vector<bool> answers;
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
        static detail::ClassAnswers known;
        for (size_t i = 0; i < known.classes.size(); ++i)
            if (known.classes[i] == cls) return known.answers[i] ? static_cast<T*>(c) : nullptr;
        T* t = dynamic_cast<T*>(c);
        known.classes.push_back(cls);
        known.answers.push_back(t != nullptr);
        return t;
    }
}

}  // namespace velmora
