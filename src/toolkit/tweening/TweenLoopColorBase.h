#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/core/fwd.h"
#include "engine/render/fwd.h"
#include "engine/ui/fwd.h"
#include "toolkit/tweening/ITweenLoopable.h"

namespace nimbrel::tweening {

// The colour that colour and gradient loops drive, looked for on the object in this order: a UI
// graphic, a sprite, a canvas group (its alpha), any other tinted renderer.
class TweenLoopColorBase : public ITweenLoopable {
 public:
  void Reset(engine::Transform& transform) final;

 protected:
  // Both throw std::logic_error naming the object when it has none of the four.
  engine::Color GetColor(engine::Transform& transform) const;
  void SetColor(engine::Transform& transform, engine::Color color) const;

  // A UI graphic, else a sprite; null when it has neither.
  static engine::Tintable* GraphicOrSprite(const engine::GameObject& object);
  static engine::ui::CanvasGroup* Group(const engine::GameObject& object);
  static engine::Tintable* AnyTint(const engine::GameObject& object);
  static std::string NoColorMessage(const engine::GameObject& object);

  engine::Color m_InitialColor;
};

}  // namespace nimbrel::tweening
