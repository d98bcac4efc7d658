/*
 * Checks that the recycler hands a freed block to the next request of the same size class, and
 * that a Ref is not fooled when a new object takes a destroyed one's address. Both tests first
 * probe whether blocks are kept at all and skip if not.
 */
#include <gtest/gtest.h>

#include <cstddef>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Recycler.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

bool Recycling() {
  void* a = Recycler::Allocate(48);
  Recycler::Free(a, 48);
  void* b = Recycler::Allocate(48);
  Recycler::Free(b, 48);
  return a == b && Recycler::KeptBytes() > 0;
}

}  // namespace

TEST(RecyclerTest, AFreedBlockServesTheNextRequestOfItsClassOnly) {
  if (!Recycling()) GTEST_SKIP() << "an address-sanitized build hands every block to the system";
  struct Case {
    std::size_t freed, asked;
    bool reused;
  };
  // The expected results fit classes 16 bytes wide: 33 and 48 share one, 16 and 17 do not, and a
  // freed 64 does not serve a request for 32.
  const Case cases[] = {
      {40, 40, true},  {33, 48, true},   {48, 33, true},  {16, 17, false},
      {64, 32, false}, {1024, 1010, true}, {1025, 1025, false},
  };
  for (const Case& c : cases) {
    void* first = Recycler::Allocate(c.freed);
    // Read after Allocate, which may itself have taken a kept block and lowered the count.
    const std::size_t kept = Recycler::KeptBytes();
    Recycler::Free(first, c.freed);
    EXPECT_EQ(Recycler::KeptBytes() > kept, c.freed <= Recycler::LargestBlock) << c.freed;
    void* second = Recycler::Allocate(c.asked);
    // A block past the classes went back to the system, which may well hand it out again.
    if (c.freed <= Recycler::LargestBlock) {
      EXPECT_EQ(second == first, c.reused) << c.freed << " then " << c.asked;
    }
    Recycler::Free(second, c.asked);
  }
}

// Recycled memory must not bring a destroyed object back to a handle that pointed at it.
TEST(RecyclerTest, AnObjectInTheMemoryOfADestroyedOneIsNotTheOneARefHolds) {
  if (!Recycling()) GTEST_SKIP() << "an address-sanitized build hands every block to the system";
  Engine engine({::testing::TempDir() + "/mox-recycler"});
  GameObject* first = GameObject::Create("Piece");
  Ref<GameObject> ref(first);
  const void* memory = first;
  engine.scene().DestroyImmediate(first);
  GameObject* second = GameObject::Create("Piece");
  // Without the same address the checks below would prove nothing, hence ASSERT.
  ASSERT_EQ(static_cast<const void*>(second), memory) << "the new object should reuse the freed block";
  EXPECT_FALSE(ref);
  EXPECT_TRUE(Ref<GameObject>(second));
}
