/*
 * Finds the component that holds an object's colour and reads or writes it, so colour and gradient
 * loops share one lookup and one Reset. GetColor and SetColor walk the same order and must be
 * changed together, or a value read from one component would be written to another.
 */
#include "toolkit/tweening/TweenLoopColorBase.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tintable.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace nimbrel::tweening {

engine::Tintable* TweenLoopColorBase::GraphicOrSprite(const engine::GameObject& object) {
  if (auto* graphic = object.GetComponent<engine::ui::Graphic>()) return graphic;
  return object.GetComponent<engine::SpriteRenderer>();
}

engine::ui::CanvasGroup* TweenLoopColorBase::Group(const engine::GameObject& object) {
  return object.GetComponent<engine::ui::CanvasGroup>();
}

engine::Tintable* TweenLoopColorBase::AnyTint(const engine::GameObject& object) {
  return object.GetComponent<engine::Tintable>();
}

std::string TweenLoopColorBase::NoColorMessage(const engine::GameObject& object) {
  return "[TweenLoop] Could not find a color property on object " + object.name();
}

engine::Color TweenLoopColorBase::GetColor(engine::Transform& transform) const {
  const engine::GameObject& object = transform.gameObject();
  if (engine::Tintable* tint = GraphicOrSprite(object)) return tint->color();
  // A group has only alpha, so white fills the other channels; SetColor ignores them on the way
  // back.
  if (engine::ui::CanvasGroup* group = Group(object)) return engine::Color(1, 1, 1, group->alpha());
  if (engine::Tintable* tint = AnyTint(object)) return tint->color();
  throw std::logic_error(NoColorMessage(object));
}

void TweenLoopColorBase::SetColor(engine::Transform& transform, engine::Color color) const {
  const engine::GameObject& object = transform.gameObject();
  if (engine::Tintable* tint = GraphicOrSprite(object))
    tint->SetColor(color);
  else if (engine::ui::CanvasGroup* group = Group(object))
    group->SetAlpha(color.a);
  else if (engine::Tintable* anyTint = AnyTint(object))
    anyTint->SetColor(color);
  else
    throw std::logic_error(NoColorMessage(object));
}

// Writes the whole recorded colour, not a difference, so changes another tween made to it
// meanwhile are overwritten. The lookup runs again here and throws if the colour component has
// gone since the build.
void TweenLoopColorBase::Reset(engine::Transform& transform) { SetColor(transform, m_InitialColor); }

}  // namespace nimbrel::tweening
