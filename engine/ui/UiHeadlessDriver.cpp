/*
 * Turns actions on UI elements into pointer events queued with the engine's UiSystem. Presses,
 * moves and releases only queue, so the caller must step the driver for them to take effect; TapOn
 * does its own stepping.
 */
#include "engine/ui/UiHeadlessDriver.h"

#include <stdexcept>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

namespace {
UiSystem& UiOf(Engine& engine) {
  UiSystem* ui = engine.GetSubsystem<UiSystem>();
  // m_Ui is a reference and must be bound at construction, so an engine without a UiSystem fails
  // here with an exception.
  if (!ui) throw std::logic_error("UiHeadlessDriver needs an engine with a UiSystem");
  return *ui;
}
}  // namespace

UiHeadlessDriver::UiHeadlessDriver(Engine& engine, float frameTime) : HeadlessDriver(engine, frameTime), m_Ui(UiOf(engine)) {}

Vec2 UiHeadlessDriver::ScreenPointOf(const RectTransform& element) const {
  Vec3 corners[4];
  element.GetWorldCorners(corners);
  // Corners 0 and 2 are opposite, so their midpoint is the centre even when the element is
  // rotated.
  return m_Ui.WorldToScreen(((corners[0] + corners[2]) * 0.5f).xy());
}

void UiHeadlessDriver::PressOn(const RectTransform& element, int pointerId) { PressAt(ScreenPointOf(element), pointerId); }

void UiHeadlessDriver::ReleaseOn(const RectTransform& element, int pointerId) { ReleaseAt(ScreenPointOf(element), pointerId); }

void UiHeadlessDriver::PressAt(Vec2 screen, int pointerId) { m_Ui.QueuePointer(pointerId, PointerPhase::Down, screen); }

void UiHeadlessDriver::MoveTo(Vec2 screen, int pointerId) { m_Ui.QueuePointer(pointerId, PointerPhase::Move, screen); }

void UiHeadlessDriver::ReleaseAt(Vec2 screen, int pointerId) { m_Ui.QueuePointer(pointerId, PointerPhase::Up, screen); }

void UiHeadlessDriver::TapOn(const RectTransform& element, int pointerId) {
  // Taken once, so the release lands on the same pixel even if the press moves or resizes the
  // element.
  Vec2 at = ScreenPointOf(element);
  PressAt(at, pointerId);
  Step();
  ReleaseAt(at, pointerId);
  Step();
}

}  // namespace engine::ui
