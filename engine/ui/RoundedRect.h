#pragma once
// The studio's pills and panels: a rectangle with round corners in the graphic's colour, optionally on
// a solid "slab" of a darker shade showing below it (a button's depth) and over a soft drop shadow.
#include "engine/ui/Graphic.h"

namespace engine::ui {

struct DropShadow {
  Color color = Color::Clear();  // clear: no shadow
  Vec2 offset{0, -12};           // UI units
  float blur = 24;               // UI units over which it fades out
};

class RoundedRect final : public Graphic {
 public:
  // UI units, clamped when drawn to half the shorter side (a pill).
  float cornerRadius() const { return m_CornerRadius; }
  void SetCornerRadius(float radius);
  // The slab shows `depth` units below the face; depth 0 hides it (a pressed button).
  Color slabColor() const { return m_SlabColor; }
  float slabDepth() const { return m_SlabDepth; }
  void SetSlab(Color color, float depth);
  void SetSlabDepth(float depth) { SetSlab(m_SlabColor, depth); }
  const DropShadow& dropShadow() const { return m_Shadow; }
  void SetDropShadow(const DropShadow& shadow) { m_Shadow = shadow; }

  void Draw(UiDrawContext& context) const override;

 private:
  float m_CornerRadius = 24;
  Color m_SlabColor = Color::Clear();
  float m_SlabDepth = 0;
  DropShadow m_Shadow;
};

}  // namespace engine::ui
