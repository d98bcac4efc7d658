#pragma once
// Keys the game asks about. Escape on desktop and the system back button on phones are the back key.
#include "engine/core/Event.h"

namespace engine {

class Input final {
 public:
  // True during the frame in which the back key went down.
  static bool GetBackKeyDown() { return s_BackDown; }
  // Raised when the back key goes down, during the input phase.
  static Event<>& BackPressed();
  // The back key goes down: seen by the frame whose input phase comes next (the event pump calls it
  // while draining events; headless runs may call it between frames).
  static void PressBack() { s_Pending = true; }
  // Ends the input phase: presses since the last call become this frame's, the rest are forgotten.
  static void EndInput();

 private:
  static inline bool s_BackDown = false;
  static inline bool s_Pending = false;
};

}  // namespace engine
