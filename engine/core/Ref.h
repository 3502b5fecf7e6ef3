#pragma once
// Ref<T>: a weak, generation-checked handle to a GameObject or Component. It reads as empty once
// its target is destroyed, so holders never touch freed memory.
#include "engine/core/Object.h"

namespace velmora {

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target)
        : ptr_(target),
          handle_(target ? static_cast<const Object*>(target)->handle() : ObjectHandle{}) {}
    template <class U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    [[gnu::always_inline]] T* Get() const {
        return ObjectRegistry::Resolve(handle_) ? ptr_ : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return handle_ == o.handle_; }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { *this = Ref(); }
    // True when this ever named an object (that may since have been destroyed).
    bool WasSet() const { return handle_.generation != 0; }

  private:
    T* ptr_ = nullptr;
    ObjectHandle handle_;
};

}  // namespace velmora
