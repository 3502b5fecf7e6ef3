#pragma once
// Counts every heap allocation of the benchmark program, so a benchmark can show that a steady
// frame allocates nothing. Include it in exactly one file of a benchmark program.
#include <atomic>
#include <cstdlib>
#include <new>

inline std::atomic<long> gAllocations{0};

// All kept out of line: inlined into a caller, the compiler sees `malloc` paired with `delete`
// (or `new` with `free`) and warns.
[[gnu::noinline]] void* operator new(std::size_t n) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
