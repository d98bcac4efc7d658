#pragma once
// Box2D's heap, taken over: the system's Box2D is built with a fixed 100 KB step stack, and a full
// cup's island needs more, so every step spilled to malloc and freed again. Box2D's shared library
// calls its allocator through the dynamic linker, and the program's own b2Alloc_Default and
// b2Free_Default (Box2DMemory.cpp) take the calls: large blocks are kept when freed and handed out
// again, so the stack is sized by the worst step the game has run. Main thread only, as Box2D is.
namespace engine::detail {

class Box2DMemory final {
 public:
  // Blocks fetched from the system since the start; a steady game fetches none.
  static long SystemAllocations();
  // Bytes held for reuse.
  static long RetainedBytes();
};

}  // namespace engine::detail
