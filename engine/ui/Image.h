#pragma once
// Shows a sprite (or plain colour without one) over its rectangle: stretched (simple), nine-sliced by
// the sprite's borders (sliced), or partly drawn by a fill amount (filled: horizontal, vertical, or
// radial over 360 degrees from an origin, clockwise or not). Preserve aspect fits the sprite's shape
// inside the rectangle. Its preferred layout size is the sprite's size in UI units.
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutSource.h"

namespace engine::ui {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where the fill starts: Left or Right for horizontal fills, Bottom or Top for vertical ones,
// any of the four (the direction the sweep starts towards) for radial ones.
enum class FillOrigin { Bottom, Right, Top, Left };

class Image : public Graphic, public ILayoutSource {
 public:
  const SpritePtr& sprite() const { return m_Sprite; }
  void SetSprite(SpritePtr sprite) { m_Sprite = std::move(sprite); }
  ImageType type() const { return m_Type; }
  void SetType(ImageType type) { m_Type = type; }
  FillMethod fillMethod() const { return m_FillMethod; }
  void SetFillMethod(FillMethod method) { m_FillMethod = method; }
  FillOrigin fillOrigin() const { return m_FillOrigin; }
  void SetFillOrigin(FillOrigin origin) { m_FillOrigin = origin; }
  bool fillClockwise() const { return m_FillClockwise; }
  void SetFillClockwise(bool clockwise) { m_FillClockwise = clockwise; }
  float fillAmount() const { return m_FillAmount; }
  void SetFillAmount(float amount);  // clamped to 0..1; NaN is refused
  bool preserveAspect() const { return m_PreserveAspect; }
  void SetPreserveAspect(bool on) { m_PreserveAspect = on; }

  // The sprite's size in UI units (100 units per world unit, as sprites count them); zero without a sprite.
  Vec2 NativeSize() const;

  void PopulateMesh(UiMesh& mesh) const override;
  void Draw(UiDrawContext& context) const override;
  LayoutSizes LayoutSizesAlong(Axis axis) const override;

 private:
  // The part of the rectangle the sprite is drawn over (smaller than it with preserve aspect).
  Rect DrawingRect() const;
  void PopulateFill(UiMesh& mesh, const Rect& r, const Rect& uv) const;

  SpritePtr m_Sprite;
  ImageType m_Type = ImageType::Simple;
  FillMethod m_FillMethod = FillMethod::Radial360;
  FillOrigin m_FillOrigin = FillOrigin::Bottom;
  bool m_FillClockwise = true;
  float m_FillAmount = 1;
  bool m_PreserveAspect = false;
};

}  // namespace engine::ui
