#include "engine/physics/detail/Box2DMemory.h"

#include <box2d/b2_settings.h>

#include <array>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// Blocks go in power-of-two classes; only the large ones are kept (the stack's spills and the
// island's arrays): small ones come from Box2D's own block allocator and are never freed in play.
constexpr std::size_t KeptFromClass = 12;  // 4 KB
constexpr std::size_t Classes = 28;        // up to 128 MB
constexpr std::size_t HeaderSize = alignof(std::max_align_t);

struct Header {
  std::size_t sizeClass;
  Header* next;  // while kept
};
static_assert(sizeof(Header) <= HeaderSize);

std::array<Header*, Classes> g_Kept{};
std::array<int, Classes> g_KeptCount{};
long g_SystemAllocations = 0;
long g_RetainedBytes = 0;

std::size_t ClassOf(std::size_t size) {
  std::size_t c = 0;
  while ((std::size_t{1} << c) < size) ++c;
  return c;
}

// A new block of class c (or of exactly `size` bytes past the classes) from the system.
void* Fetch(std::size_t c, std::size_t size) {
  ++g_SystemAllocations;
  const std::size_t bytes = c < Classes ? std::size_t{1} << c : size;
  void* p = std::malloc(HeaderSize + bytes);
  if (!p) throw std::bad_alloc();
  auto* h = static_cast<Header*>(p);
  h->sizeClass = c;
  return static_cast<char*>(p) + HeaderSize;
}

void Keep(Header* h, std::size_t c) {
  h->next = g_Kept[c];
  g_Kept[c] = h;
  ++g_KeptCount[c];
  g_RetainedBytes += static_cast<long>(std::size_t{1} << c);
}

}  // namespace

// Box2D's allocator hooks (b2_settings.h); C++ linkage, as Box2D declares them.
void* b2Alloc_Default(int32 size) {
  const std::size_t bytes = size > 0 ? static_cast<std::size_t>(size) : 1;
  const std::size_t c = ClassOf(bytes);
  if (c < Classes && g_Kept[c]) {
    Header* h = g_Kept[c];
    g_Kept[c] = h->next;
    --g_KeptCount[c];
    g_RetainedBytes -= static_cast<long>(std::size_t{1} << c);
    return reinterpret_cast<char*>(h) + HeaderSize;
  }
  return Fetch(c, bytes);
}

void b2Free_Default(void* mem) {
  if (!mem) return;
  auto* h = reinterpret_cast<Header*>(static_cast<char*>(mem) - HeaderSize);
  const std::size_t c = h->sizeClass;
  if (c >= KeptFromClass && c < Classes) {
    Keep(h, c);
    return;
  }
  std::free(h);
}

namespace engine::detail {

long Box2DMemory::SystemAllocations() { return g_SystemAllocations; }
long Box2DMemory::RetainedBytes() { return g_RetainedBytes; }

void Box2DMemory::Reserve(std::size_t bytes, int count) {
  const std::size_t c = ClassOf(bytes);
  if (c < KeptFromClass || c >= Classes) return;
  while (g_KeptCount[c] < count) Keep(reinterpret_cast<Header*>(static_cast<char*>(Fetch(c, bytes)) - HeaderSize), c);
}

void Box2DMemory::ReserveForWorstCup() {
  // Measured on a cup of 251 pieces through pour and shake: about 70 chunks and spills up to 130 KB;
  // the rest is headroom. Blocks held but never written cost address space, not resident memory.
  constexpr std::size_t ChunkSize = 16 * 1024;  // Box2D's block allocator takes chunks of this size
  Reserve(ChunkSize, 96);
  constexpr std::size_t KB = 1024;
  for (std::size_t spill : {64 * KB, 128 * KB, 256 * KB}) Reserve(spill, 4);
}

}  // namespace engine::detail
