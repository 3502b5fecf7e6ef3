#pragma once
// ComponentAs<T>: the component as a T, or null; what dynamic_cast answers, without its cost on
// every look. A failing dynamic_cast walks the class's bases comparing type names as strings,
// and the game asks "is this a T?" of many components every frame (a set's colliders, the
// interface's widgets). The answer depends only on the component's class, so it is worked out
// once per class and kept beside T; the exact class is a pointer comparison. The program is one
// executable, so each class has one type record. Components live on the main loop, which alone
// asks.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Component.h"

namespace velmora {

namespace detail {
// The classes already asked about for one T, and whether each is a T: an open-addressed table
// keyed by the class's type record, so a look costs a probe or two however many classes have been
// asked about (a list walked in turn cost a hundred instructions a look once the animators and
// the interface's walk had asked about every widget class). A slot holds the type record's
// address with its lowest bit set for a T (type records are aligned); slots are never emptied,
// as a class's answer never changes.
class ClassAnswers {
  public:
    static constexpr size_t kSlots = 128;  // more than the game has component classes

    // 1: a T, 0: not one, -1: not asked yet (or, never in practice, the table full).
    int Look(const std::type_info* cls, size_t& slot) const {
        const uintptr_t key = reinterpret_cast<uintptr_t>(cls);
        size_t i = Home(key);
        for (size_t probes = 0; probes < kSlots; ++probes, i = (i + 1) & (kSlots - 1)) {
            const uintptr_t s = slots_[i];
            if ((s & ~uintptr_t{1}) == key) return static_cast<int>(s & 1);
            if (s == 0) {
                slot = i;
                return -1;
            }
        }
        slot = kSlots;
        return -1;
    }
    void Keep(size_t slot, const std::type_info* cls, bool isTarget) {
        if (slot < kSlots) slots_[slot] = reinterpret_cast<uintptr_t>(cls) | (isTarget ? 1 : 0);
    }

  private:
    static size_t Home(uintptr_t key) {
        // Fibonacci hashing spreads the records' addresses over the table.
        return static_cast<size_t>(((key >> 3) * 0x9E3779B97F4A7C15ull) >> 57);
    }
    uintptr_t slots_[kSlots] = {};
};
static_assert(alignof(std::type_info) >= 2);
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
        size_t slot = 0;
        if (const int answer = known.Look(cls, slot); answer >= 0)
            return answer ? static_cast<T*>(c) : nullptr;
        T* t = dynamic_cast<T*>(c);
        known.Keep(slot, cls, t != nullptr);
        return t;
    }
}

}  // namespace velmora
