#pragma once
// Draws a sprite at its object's transform: the sprite's size in world units around its pivot, tinted,
// optionally mirrored. A full 3D rotation projects orthographically (turned about y it looks narrower).
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"
#include "engine/render/Tintable.h"

namespace engine {

class SpriteRenderer final : public Drawable, public Tintable {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(SpritePtr sprite) : m_Sprite(std::move(sprite)) {}

  const SpritePtr& sprite() const { return m_Sprite; }
  void SetSprite(SpritePtr sprite) { m_Sprite = std::move(sprite); }  // null draws nothing
  Color color() const override { return m_Color; }
  void SetColor(Color color) override { m_Color = color; }
  bool flipX() const { return m_FlipX; }
  void SetFlipX(bool flip) { m_FlipX = flip; }
  bool flipY() const { return m_FlipY; }
  // The sprite's rectangle in local units (pivot at the origin); empty without a sprite.
  Rect LocalBounds() const;

  void Draw(DrawList& list, const Mat4& worldToPixel) const override;

 private:
  SpritePtr m_Sprite;
  Color m_Color = Color::White();
  bool m_FlipX = false;
  bool m_FlipY = false;
};

}  // namespace engine
