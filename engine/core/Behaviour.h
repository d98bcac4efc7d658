#pragma once
// Base of the game's scripts: a component that can run resumable routines. Routines end when the
// object is deactivated or destroyed (disabling the behaviour alone leaves them running).
#include "engine/core/Component.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

class Behaviour : public Component {
 public:
  // Runs the first step now. Refused (logged) while the object is inactive.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();
  bool IsRoutineRunning(RoutineId id) const;
};

}  // namespace engine
