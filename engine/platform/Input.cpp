/*
 * Turns pending back presses into one frame's state, raising the event once however many there
 * were.
 */
#include "engine/platform/Input.h"

namespace engine {

Event<>& Input::BackPressed() {
  static Event<> pressed;
  return pressed;
}

void Input::EndInput() {
  s_BackDown = s_Pending;
  s_Pending = false;
  if (s_BackDown) BackPressed().Raise();
}

}  // namespace engine
