#pragma once
#include <concepts>
#include <string_view>
#include <type_traits>

namespace nimbrel::sound {

// A value of a game's own event enumeration: the number indexes the sound table, the name is for
// messages. Any enumeration with a ToString found next to it converts implicitly, so callers
// write SoundEngine::PlayEvent(MyEvents::Click).
struct SoundEvent {
  int value = 0;
  std::string_view name;

  SoundEvent(int eventValue, std::string_view eventName) : value(eventValue), name(eventName) {}
  // ToString must hand back a name that outlives the call (a literal), as the view keeps it.
  template <class E>
  requires std::is_enum_v<E> && requires(E e) {
    { ToString(e) } -> std::same_as<const char*>;
  }
  SoundEvent(E event)  // NOLINT: implicit on purpose
      : value(static_cast<int>(event)), name(ToString(event)) {}
};

}  // namespace nimbrel::sound
