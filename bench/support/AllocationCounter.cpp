#include "bench/support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> g_Allocations{0};
}

long bench::Allocations() { return g_Allocations.load(std::memory_order_relaxed); }

// The replaced global allocation functions; the array and nothrow forms of the standard
// library call these. Kept out of line: inlined, g++ takes the malloc/free pair for a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
  g_Allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
