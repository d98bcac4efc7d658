/*
 * Each input phase refreshes the screen mapping, drains SDL's queue through Handle, closes the
 * phase with Input::EndInput and then reads the tilt. Mouse and finger events go through
 * m_Pointers, which numbers them and calls ToUi to queue them on the current UiSystem. The
 * constructor settles on one tilt source, an accelerometer if one opens and otherwise the
 * keyboard, and the destructor withdraws both. Without a window neither source is offered, but
 * events are still drained.
 */
#include "engine/platform/EventPump.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/platform/Input.h"
#include "engine/platform/Tilt.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

void ToUi(int pointerId, ui::PointerPhase phase, Vec2 screen) {
  // With no current UiSystem the pointer event is dropped.
  if (auto* system = ui::UiSystem::Current()) system->QueuePointer(pointerId, phase, screen);
}

SDL_Sensor* OpenAccelerometer() {
  // SDL counts subsystem inits, so a success here is paired with one SDL_QuitSubSystem: below if
  // no accelerometer opens, or in the destructor if one does.
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return nullptr;
  for (int i = 0; i < SDL_NumSensors(); ++i)
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL)
      if (SDL_Sensor* s = SDL_SensorOpen(i)) return s;
  SDL_QuitSubSystem(SDL_INIT_SENSOR);
  return nullptr;
}

}  // namespace

EventPump::EventPump(Engine& engine, SDL_Window* window) : m_Engine(engine), m_Window(window), m_Pointers(ToUi) {
  if (window) m_Sensor = OpenAccelerometer();
  Tilt::SetSensorAvailable(m_Sensor != nullptr);
  // A desktop without a sensor leans with the arrow keys.
  Tilt::SetKeyboardAvailable(window && !m_Sensor);
}

EventPump::~EventPump() {
  if (m_Sensor) {
    SDL_SensorClose(m_Sensor);
    SDL_QuitSubSystem(SDL_INIT_SENSOR);
  }
  // These flags are static and outlive the pump, so they are cleared here; an injected gravity is
  // left as it was.
  Tilt::SetSensorAvailable(false);
  Tilt::SetKeyboardAvailable(false);
}

void EventPump::UpdateScreen() {
  // Starting from the pixel size gives a scale of 1 when there is no window. With a window 540
  // points wide and a screen 1080 pixels wide, sx is 2, so a mouse at x = 100 lands on pixel 200.
  int pointsW = Screen::width(), pointsH = Screen::height();
  if (m_Window) SDL_GetWindowSize(m_Window, &pointsW, &pointsH);
  float sx = pointsW > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(pointsW) : 1;
  float sy = pointsH > 0 ? static_cast<float>(Screen::height()) / static_cast<float>(pointsH) : 1;
  m_Pointers.SetScreen({sx, sy}, {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

void EventPump::OnInput() {
  // Comes before the drain because each pointer event is converted with the scale and size set
  // here.
  UpdateScreen();
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
  // Comes after the drain so that a back press among this frame's events counts for this frame.
  Input::EndInput();
  ReadTilt();
}

void EventPump::ReadTilt() {
  if (!Tilt::IsEnabled()) return;
  if (m_Sensor) {
    float a[3] = {0, 0, 0};
    // A failed read leaves the previous gravity in place.
    if (SDL_SensorGetData(m_Sensor, a, 3) == 0) Tilt::SetAcceleration({a[0], a[1], a[2]});
  } else if (m_Window) {
    // SDL owns this array and updates it as events are pumped, so after the drain it holds this
    // frame's keys.
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    Tilt::SetKeys(keys[SDL_SCANCODE_LEFT] != 0, keys[SDL_SCANCODE_RIGHT] != 0);
  }
}

void EventPump::Handle(const SDL_Event& e) {
  using ui::PointerPhase;
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      m_Engine.RequestQuit();
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      m_InBackground = true;
      // The release of a held pointer may not arrive once the app has left the screen, so pointers
      // are ended here, before the pause is passed on.
      m_Pointers.CancelAll();
      m_Engine.ApplicationPause(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      m_InBackground = false;
      m_Engine.ApplicationPause(false);
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) m_Engine.ApplicationFocus(true);
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        m_Pointers.CancelAll();
        m_Engine.ApplicationFocus(false);
      }
      break;
    case SDL_KEYDOWN:
      // Repeats are skipped so that holding the key counts as one press.
      if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) Input::PressBack();
      break;
    // Touches also arrive as made-up mouse events; the finger events already carry them.
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        m_Pointers.Mouse(e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                         {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        m_Pointers.Mouse(PointerPhase::Move, {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                           : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                    : PointerPhase::Move;
      // Finger positions are passed as SDL gives them, 0..1 over the window, and are scaled by the
      // screen size rather than by the points-to-pixels factor.
      m_Pointers.Finger(e.tfinger.fingerId, phase, {e.tfinger.x, e.tfinger.y});
      break;
    }
    default:
      break;
  }
}

}  // namespace engine
