#pragma once
// Box2D's heap, taken over: the system's Box2D is built with a fixed 100 KB step stack, and a full
// cup's island needs more, so every step spilled to malloc and freed again. Box2D's shared library
// calls its allocator through the dynamic linker, and the program's own b2Alloc_Default and
// b2Free_Default (Box2DMemory.cpp) take the calls: large blocks are kept when freed and handed out
// again, so the stack is sized by the worst step the game has run. Main thread only, as Box2D is.
// A world's growth past what the game has run so far would still fetch in the middle of play (a
// fuller cup, a harder shake), so a world starts with blocks for the cup's worst case in hand.
#include <cstddef>

namespace engine::detail {

class Box2DMemory final {
 public:
  // Blocks fetched from the system since the start; a steady game fetches none.
  static long SystemAllocations();
  // Bytes held for reuse.
  static long RetainedBytes();
  // Tops the blocks held for reuse of the size class of `bytes` up to `count`.
  static void Reserve(std::size_t bytes, int count);
  // What a world of a full cup, shaken, fetches at most: Box2D's 16 KB chunks (bodies, fixtures,
  // contacts) and its step stack's spills (the island's constraint arrays).
  static void ReserveForWorstCup();
};

}  // namespace engine::detail
