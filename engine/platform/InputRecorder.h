#pragma once
// Taps the engine's input phase and hands every event it took to a sink, stamped with its frame:
// the pointers the UI took (from the window or the headless driver alike), the back key, each new
// tilt reading (while gravity can be read at all) and the quit request. Add it after the platform's
// own services, so its input hook sees what they took in the same frame.
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Subsystem.h"
#include "engine/core/fwd.h"
#include "engine/platform/InputEvent.h"

namespace engine {

class InputRecorder final : public Subsystem {
 public:
  using Sink = std::function<void(const InputEvent&)>;

  // The engine must have a UiSystem; the tilt reading at this moment counts as already seen.
  InputRecorder(Engine& engine, Sink sink);

  void OnInput() override;

 private:
  Engine& m_Engine;
  Sink m_Sink;
  Subscription m_Pointers;
  Subscription m_Back;
  Vec3 m_Tilt;
  bool m_QuitSeen = false;
};

}  // namespace engine
