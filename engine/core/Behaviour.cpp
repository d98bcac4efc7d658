/*
 * Passes routine calls on to the scheduler of the object's scene, naming this behaviour as the
 * owner of what it starts.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

RoutineId Behaviour::StartRoutine(Routine routine) {
  if (!gameObject().activeInHierarchy() || gameObject().IsDestroying()) {
    Log::Error("Routine couldn't be started because the game object '" + name() + "' is inactive");
    return {};
  }
  // StopAllRoutines names its owner by the same pointer, so the two calls must keep passing the
  // same one.
  return gameObject().scene().Routines().Start(std::move(routine), this);
}

void Behaviour::StopRoutine(RoutineId id) { gameObject().scene().Routines().Stop(id); }
void Behaviour::StopAllRoutines() { gameObject().scene().Routines().StopAll(this); }
bool Behaviour::IsRoutineRunning(RoutineId id) const { return gameObject().scene().Routines().IsRunning(id); }

}  // namespace engine
