#pragma once
// Base of everything that lives in a scene. Each object owns a generational slot, so a Ref<T>
// to a destroyed object reads as null instead of pointing at freed memory.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Recycler.h"

namespace engine {

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // Objects come and go all through play (a piece every few frames of a pour): their memory is recycled.
  static void* operator new(std::size_t bytes) { return Recycler::Allocate(bytes); }
  static void operator delete(void* p, std::size_t bytes) noexcept { Recycler::Free(p, bytes); }

  std::uint32_t Slot() const { return m_Slot; }
  std::uint32_t Generation() const { return m_Generation; }

  // The live object in a slot of that generation, or null.
  static Object* Lookup(std::uint32_t slot, std::uint32_t generation);
  static std::size_t LiveCount();

 protected:
  Object();

 private:
  std::uint32_t m_Slot;
  std::uint32_t m_Generation;
};

// Weak handle: null once the object is destroyed.
template <class T>
class Ref final {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* obj) {  // NOLINT: implicit on purpose, as with a pointer
    if (obj) {
      m_Slot = obj->Slot();
      m_Generation = obj->Generation();
      m_Ptr = obj;
    }
  }
  T* Get() const { return m_Ptr && Object::Lookup(m_Slot, m_Generation) ? m_Ptr : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }
  void Reset() { *this = Ref(); }

 private:
  std::uint32_t m_Slot = 0;
  std::uint32_t m_Generation = 0;
  T* m_Ptr = nullptr;
};

}  // namespace engine
