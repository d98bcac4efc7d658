#pragma once
// Small blocks kept when freed and handed out again. Scene objects (game objects, transforms,
// components) and their short lists come and go all through play, a piece every few frames of a
// pour, and the system heap is the slow, fragmenting part of that on a phone: freed blocks wait in
// size classes for the next object of their size, so a steady game fetches nothing. Blocks over
// the largest class, and every block in an address-sanitized build (so it still catches a use after
// free), go straight to the system. Each thread keeps its own classes.
#include <cstddef>

namespace engine {

class Recycler final {
 public:
  static constexpr std::size_t LargestBlock = 1024;

  static void* Allocate(std::size_t bytes);
  // bytes as given to Allocate.
  static void Free(void* block, std::size_t bytes) noexcept;
  // Bytes waiting for reuse on this thread.
  static std::size_t KeptBytes();
};

}  // namespace engine
