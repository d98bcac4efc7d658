/*
 * Gives each live object a slot and a generation, a pair that can be kept in place of a pointer
 * and resolved with Lookup. Construction reuses a freed slot or grows the table; destruction
 * empties the slot and frees it. The tables and the live count are shared without a lock, so all
 * this must happen on one thread.
 */
#include "engine/core/Object.h"

#include <vector>

namespace engine {

namespace {
struct SlotEntry {
  Object* object = nullptr;
  std::uint32_t generation = 1;
};
std::vector<SlotEntry>& Slots() {
  static std::vector<SlotEntry> slots(1);  // slot 0 is never used, so a default Ref finds nothing
  return slots;
}
std::vector<std::uint32_t>& FreeSlots() {
  static std::vector<std::uint32_t> free;
  return free;
}
std::size_t g_Live = 0;
}  // namespace

Object::Object() {
  auto& slots = Slots();
  auto& free = FreeSlots();
  if (!free.empty()) {
    m_Slot = free.back();
    free.pop_back();
  } else {
    m_Slot = static_cast<std::uint32_t>(slots.size());
    slots.emplace_back();
  }
  slots[m_Slot].object = this;
  m_Generation = slots[m_Slot].generation;
  ++g_Live;
}

Object::~Object() {
  auto& e = Slots()[m_Slot];
  e.object = nullptr;
  // Makes old pairs stale before the slot is reused: a pair (5, 1) finds nothing once the next
  // object in slot 5 has generation 2.
  ++e.generation;
  FreeSlots().push_back(m_Slot);
  --g_Live;
}

Object* Object::Lookup(std::uint32_t slot, std::uint32_t generation) {
  auto& slots = Slots();
  // The slot may be any number a caller kept, so it is checked before indexing.
  if (slot == 0 || slot >= slots.size()) return nullptr;
  const auto& e = slots[slot];
  return e.generation == generation ? e.object : nullptr;
}

std::size_t Object::LiveCount() { return g_Live; }

}  // namespace engine
