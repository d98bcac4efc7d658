/*
 * Pointers and back presses reach the sink through subscriptions, while tilt and quit are polled
 * in OnInput against what was seen before. Both paths build their events with Taken, which stamps
 * the current frame number.
 */
#include "engine/platform/InputRecorder.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/Tilt.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
InputEvent Taken(InputEvent::Kind kind) {
  InputEvent e;
  e.frame = Time::FrameCount();
  e.kind = kind;
  return e;
}
}  // namespace

InputRecorder::InputRecorder(Engine& engine, Sink sink) : m_Engine(engine), m_Sink(std::move(sink)), m_Tilt(Tilt::Reading()) {
  auto* ui = engine.GetSubsystem<ui::UiSystem>();
  if (!ui) throw std::logic_error("InputRecorder needs an engine with a UiSystem");
  // The handler captures this, so the recorder must stay at the same address while subscribed.
  m_Pointers = ui->PointerTaken().Subscribe([this](int id, ui::PointerPhase phase, Vec2 at) {
    InputEvent e = Taken(InputEvent::Kind::Pointer);
    e.pointerId = id;
    e.phase = phase;
    e.position = at;
    m_Sink(e);
  });
  m_Back = Input::BackPressed().Subscribe([this] { m_Sink(Taken(InputEvent::Kind::Back)); });
}

void InputRecorder::OnInput() {
  // The comparison is exact, so the smallest change is recorded and a steady reading adds nothing.
  if (Tilt::IsSupported() && !(Tilt::Reading() == m_Tilt)) {
    m_Tilt = Tilt::Reading();
    InputEvent e = Taken(InputEvent::Kind::Tilt);
    e.gravity = m_Tilt;
    m_Sink(e);
  }
  // The request can still be set on later frames; the flag keeps it to one event.
  if (m_Engine.QuitRequested() && !m_QuitSeen) {
    m_QuitSeen = true;
    m_Sink(Taken(InputEvent::Kind::Quit));
  }
}

}  // namespace engine
