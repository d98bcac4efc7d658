/*
 * Computes a canvas's scale from the screen size, finds its root through the parents, and
 * registers it with the UI system while enabled. A nested canvas takes its scale from the root.
 * m_System is null while disabled, so a sorting order set then is only stored.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

Canvas::~Canvas() {
  // After OnDisable m_System is null, so the canvas is not unregistered a second time.
  if (m_System) m_System->Unregister(*this);
  detail::UnregisterPart(*this);
}

void Canvas::SetSortingOrder(int order) {
  m_SortingOrder = order;
  if (m_System) m_System->OrderCanvases();
}

void Canvas::SetMatchWidthOrHeight(float match) {
  if (std::isnan(match)) {
    Log::Error("[Canvas] refused NaN match on " + name());
    return;
  }
  m_Match = Clamp01(match);
}

float Canvas::ScaleFactorFor(float screenWidth, float screenHeight) const {
  // A 1080 x 2400 screen against a 1080 x 1920 reference gives sx = 1 and sy = 1.25: Expand
  // returns 1, Shrink 1.25.
  float sx = screenWidth / m_ReferenceResolution.x, sy = screenHeight / m_ReferenceResolution.y;
  switch (m_ScaleMode) {
    case ScaleMode::Expand: return std::min(sx, sy);
    case ScaleMode::Shrink: return std::max(sx, sy);
    case ScaleMode::MatchWidthOrHeight: break;
  }
  // Blending logarithms lets opposite ratios cancel: sx = 2 and sy = 0.5 at match 0.5 give 1,
  // where a plain average would give 1.25.
  return std::exp2(Lerp(std::log2(sx), std::log2(sy), m_Match));
}

float Canvas::scaleFactor() const {
  return rootCanvas().ScaleFactorFor(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

bool Canvas::isRootCanvas() const {
  Transform* parent = gameObject().transform().parent();
  // The search starts at the parent, since from its own object it would find this canvas.
  return !parent || !parent->gameObject().GetComponentInParent<Canvas>();
}

const Canvas& Canvas::rootCanvas() const {
  const Canvas* root = this;
  // The walk goes on past the first canvas found, so the topmost one wins.
  for (Transform* t = gameObject().transform().parent(); t; t = t->parent())
    if (const Canvas* c = t->gameObject().GetComponent<Canvas>()) root = c;
  return *root;
}

RectTransform& Canvas::rectTransform() const { return RectTransform::Ensure(gameObject()); }

void Canvas::Awake() { detail::RegisterPart(*this, true); }

void Canvas::OnEnable() {
  m_System = UiSystem::Current();
  if (!m_System) {
    Log::Error("[Canvas] no UI system in the engine; " + name() + " will not be drawn");
    return;
  }
  m_System->Register(*this);
}

void Canvas::OnDisable() {
  if (m_System) m_System->Unregister(*this);
  m_System = nullptr;
}

// Becoming or ceasing to be a root canvas changes what is drawn on its own.
void Canvas::OnTransformParentChanged() {
  if (m_System) m_System->OrderCanvases();
}

}  // namespace engine::ui
