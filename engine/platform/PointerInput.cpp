/*
 * Converts mouse points and normalised finger positions to pixels and passes them to m_Sink. The
 * held state in m_MouseDown and m_Touches filters out repeated presses, and moves or releases that
 * have no press before them. SetScreen has to run before events arrive for the conversion to match
 * the screen.
 */
#include "engine/platform/PointerInput.h"

#include <algorithm>

namespace engine {

using ui::PointerPhase;

void PointerInput::SetScreen(Vec2 pixelsPerPoint, Vec2 sizePixels) {
  m_PixelsPerPoint = pixelsPerPoint;
  m_Size = sizePixels;
}

void PointerInput::Mouse(PointerPhase phase, Vec2 points) {
  Vec2 pixels{points.x * m_PixelsPerPoint.x, points.y * m_PixelsPerPoint.y};
  if (phase == PointerPhase::Down) {
    if (m_MouseDown) return;
    m_MouseDown = true;
  } else if (!m_MouseDown) {
    return;
  } else if (phase == PointerPhase::Up || phase == PointerPhase::Cancel) {
    m_MouseDown = false;
  }
  m_MousePosition = pixels;
  m_Sink(MousePointer, phase, pixels);
}

int PointerInput::FreeId() const {
  // Counts up until no touch holds the id: with 0 and 2 in use it gives 1.
  int id = 0;
  while (std::any_of(m_Touches.begin(), m_Touches.end(), [&](const Touch& t) { return t.id == id; })) ++id;
  return id;
}

void PointerInput::Finger(std::int64_t finger, PointerPhase phase, Vec2 normalized) {
  Vec2 pixels{Clamp01(normalized.x) * m_Size.x, Clamp01(normalized.y) * m_Size.y};
  auto it = std::find_if(m_Touches.begin(), m_Touches.end(), [&](const Touch& t) { return t.finger == finger; });
  if (phase == PointerPhase::Down) {
    if (it != m_Touches.end()) return;
    // FreeId is evaluated before the push, so the new touch is not among those it checks.
    m_Touches.push_back({finger, FreeId(), pixels});
    m_Sink(m_Touches.back().id, phase, pixels);
    return;
  }
  if (it == m_Touches.end()) return;  // a finger that went down before we listened
  int id = it->id;
  it->position = pixels;
  // Erasing invalidates the iterator, which is why the id was copied first.
  if (phase == PointerPhase::Up || phase == PointerPhase::Cancel) m_Touches.erase(it);
  m_Sink(id, phase, pixels);
}

void PointerInput::CancelAll() {
  // Divides back to points because Mouse multiplies by the same scale: at scale 2, pixel 200 goes
  // in as 100 and comes out as 200.
  if (m_MouseDown) Mouse(PointerPhase::Cancel, {m_MousePosition.x / m_PixelsPerPoint.x, m_MousePosition.y / m_PixelsPerPoint.y});
  while (!m_Touches.empty()) {
    Touch t = m_Touches.back();
    // The touch leaves the list before the sink runs, so the loop works from a copy.
    m_Touches.pop_back();
    m_Sink(t.id, PointerPhase::Cancel, t.position);
  }
}

}  // namespace engine
