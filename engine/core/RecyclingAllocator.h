#pragma once
// A standard allocator on the Recycler, for the lists a scene object keeps (its components, a
// body's colliders): they live and die with objects that come and go all through play.
#include <cstddef>

#include "engine/core/Recycler.h"

namespace engine {

template <class T>
struct RecyclingAllocator {
  using value_type = T;
  RecyclingAllocator() = default;
  template <class U>
  RecyclingAllocator(const RecyclingAllocator<U>&) {}  // NOLINT: rebinding is implicit
  T* allocate(std::size_t n) { return static_cast<T*>(Recycler::Allocate(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { Recycler::Free(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const RecyclingAllocator<U>&) const { return true; }
};

}  // namespace engine
