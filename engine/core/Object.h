#pragma once
// Every scene object and component is an Object: it has a name and a slot in the registry that
// weak references (Ref<T>) check, so a reference to something destroyed reads as empty.
#include <cstdint>
#include <string>
#include <vector>

// A standard library whose empty vector is a constant makes the tables below before any code
// runs; the browser toolchain's (libc++ 13) makes them at start-up, before the game's own code.
#if defined(__cpp_lib_constexpr_vector)
#define VELMORA_TABLE_CONSTINIT constinit
#else
#define VELMORA_TABLE_CONSTINIT
#endif

namespace velmora {

struct ObjectHandle {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never names a live object
    bool operator==(const ObjectHandle&) const = default;
};

class Object;

// Process-wide table of live objects. Single-threaded, like the main loop that uses it.
class ObjectRegistry {
  public:
    static ObjectHandle Register(Object* object);
    static void Unregister(ObjectHandle handle);
    // Always inlined: every Ref check is this, and a call costs more than the look.
    [[gnu::always_inline]] static Object* Resolve(ObjectHandle handle) {
        if (handle.generation == 0 || handle.index >= slots().size()) return nullptr;
        const Slot& s = slots()[handle.index];
        return s.generation == handle.generation ? s.object : nullptr;
    }
    static size_t LiveCount();

  private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    // Plain statics, made before any code runs (the vector's empty state is a constant): every
    // Ref check reads the table, so it is not behind a call and a first-use guard.
    static std::vector<Slot>& slots() { return slots_; }
    static std::vector<uint32_t>& freeList() { return freeList_; }
    static inline VELMORA_TABLE_CONSTINIT std::vector<Slot> slots_;
    static inline VELMORA_TABLE_CONSTINIT std::vector<uint32_t> freeList_;
};

class Object {
  public:
    Object() : handle_(ObjectRegistry::Register(this)) {}
    virtual ~Object() { ObjectRegistry::Unregister(handle_); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectHandle handle() const { return handle_; }

  private:
    ObjectHandle handle_;
};

}  // namespace velmora
