/*
 * Serves small allocations from per-thread free lists, one for each 16-byte size class, and passes
 * the rest to the global operator new and delete. Free pushes a block on the list for its size and
 * Allocate pops the latest one.
 */
#include "engine/core/Recycler.h"

#include <array>
#include <new>

namespace engine {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Recycling = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool Recycling = false;
#else
constexpr bool Recycling = true;
#endif
#else
constexpr bool Recycling = true;
#endif

constexpr std::size_t Granule = 16;  // the system heap's alignment, kept by every class
constexpr std::size_t Classes = Recycler::LargestBlock / Granule;

// The link lies in the freed block's own memory, so keeping a block costs nothing extra.
struct Block {
  Block* next;
};

struct Kept {
  std::array<Block*, Classes> heads{};
  std::size_t bytes = 0;
  ~Kept();
};

// Trivially destructible, so it still reads true while the thread's last objects go after its classes.
thread_local bool t_Gone = false;
thread_local Kept t_Kept;

Kept::~Kept() {
  t_Gone = true;
  for (Block* b : heads)
    while (b) {
      Block* next = b->next;
      ::operator delete(b);
      b = next;
    }
}

// Sizes 1 to 16 give class 0, 17 gives 1 and 1024 gives 63, the last.
std::size_t ClassOf(std::size_t bytes) { return bytes == 0 ? 0 : (bytes - 1) / Granule; }

bool Recycled(std::size_t bytes) { return Recycling && bytes <= Recycler::LargestBlock && !t_Gone; }

}  // namespace

void* Recycler::Allocate(std::size_t bytes) {
  if (!Recycled(bytes)) return ::operator new(bytes);
  const std::size_t c = ClassOf(bytes);
  if (Block* b = t_Kept.heads[c]) {
    t_Kept.heads[c] = b->next;
    t_Kept.bytes -= (c + 1) * Granule;
    return b;
  }
  // Fetches the full class size, so the block fits any later request of its class.
  return ::operator new((c + 1) * Granule);
}

void Recycler::Free(void* block, std::size_t bytes) noexcept {
  if (!block) return;
  if (!Recycled(bytes)) {
    ::operator delete(block);
    return;
  }
  const std::size_t c = ClassOf(bytes);
  auto* b = static_cast<Block*>(block);
  b->next = t_Kept.heads[c];
  t_Kept.heads[c] = b;
  t_Kept.bytes += (c + 1) * Granule;
}

std::size_t Recycler::KeptBytes() { return t_Gone ? 0 : t_Kept.bytes; }

}  // namespace engine
