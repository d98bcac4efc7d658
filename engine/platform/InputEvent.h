#pragma once
// One thing the player did, as the frame's input phase took it: a pointer event, the back key, a new
// tilt reading or a request to quit. Recordings are lists of these; QueueInput gives one back to
// the engine through the same entries the platform uses, so a replayed frame sees what the recorded one saw.
#include "engine/core/Math.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

struct InputEvent {
  enum class Kind { Pointer, Back, Tilt, Quit };

  long frame = 0;  // Time::FrameCount() of the frame that took it
  Kind kind = Kind::Pointer;
  int pointerId = 0;                            // pointer: -1 the mouse, 0.. fingers
  ui::PointerPhase phase = ui::PointerPhase::Down;
  Vec2 position;                                // pointer: screen pixels, origin top-left
  Vec3 gravity;                                 // tilt: Tilt::Reading(), a unit vector
  bool operator==(const InputEvent&) const = default;
};

// Hands the event to the current engine for its next frame: a pointer to the UI's queue, the back
// key as a press, a tilt reading as the injected gravity, a quit as a quit request.
void QueueInput(const InputEvent& event);

}  // namespace engine
