/*
 * Routes one event by its kind to the UI's pointer queue, the back key, the tilt injection or the
 * engine's quit request.
 */
#include "engine/platform/InputEvent.h"

#include "engine/core/Engine.h"
#include "engine/platform/Input.h"
#include "engine/platform/Tilt.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void QueueInput(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::Pointer:
      // The event is dropped when there is no current UiSystem, as a quit is without a current
      // Engine.
      if (auto* ui = ui::UiSystem::Current()) ui->QueuePointer(event.pointerId, event.phase, event.position);
      break;
    case InputEvent::Kind::Back:
      Input::PressBack();
      break;
    case InputEvent::Kind::Tilt:
      Tilt::Inject(event.gravity);
      break;
    case InputEvent::Kind::Quit:
      if (Engine* engine = Engine::Current()) engine->RequestQuit();
      break;
  }
}

}  // namespace engine
