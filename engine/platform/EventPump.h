#pragma once
// The engine's input phase on SDL: drains the event queue each frame and hands on what it means:
// pointers to the UI, the back key, focus and pause to the scene, quit to the engine; then reads the tilt.
#include "engine/core/Subsystem.h"
#include "engine/core/fwd.h"
#include "engine/platform/PointerInput.h"

struct SDL_Window;
struct _SDL_Sensor;
typedef struct _SDL_Sensor SDL_Sensor;
union SDL_Event;

namespace engine {

class EventPump final : public Subsystem {
 public:
  // window may be null (headless: only the queue and injected input).
  EventPump(Engine& engine, SDL_Window* window);
  ~EventPump() override;
  EventPump(const EventPump&) = delete;
  EventPump& operator=(const EventPump&) = delete;

  void OnInput() override;
  // Between the system's "entering background" and "back in the foreground" (phones).
  bool InBackground() const { return m_InBackground; }

 private:
  void Handle(const SDL_Event& event);
  void UpdateScreen();
  void ReadTilt();

  Engine& m_Engine;
  SDL_Window* m_Window;
  SDL_Sensor* m_Sensor = nullptr;
  PointerInput m_Pointers;
  bool m_InBackground = false;
};

}  // namespace engine
