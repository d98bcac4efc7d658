#pragma once
// A rectangle centred on its object, covered by a texture repeated `textureScale` times that slides by
// `textureOffset` (in repeats): a conveyor belt advances the offset every frame.
#include <memory>

#include "engine/render/Drawable.h"
#include "engine/render/Texture.h"
#include "engine/render/Tintable.h"

namespace engine {

class ScrollingTextureRenderer final : public Drawable, public Tintable {
 public:
  static constexpr int MaxTiles = 64;  // repeats per axis; more is clamped (it would only be noise)

  const std::shared_ptr<Texture>& texture() const { return m_Texture; }
  void SetTexture(std::shared_ptr<Texture> texture) { m_Texture = std::move(texture); }
  Vec2 size() const { return m_Size; }          // world units before the transform
  void SetSize(Vec2 size);                       // negative or non-finite refused
  Vec2 textureScale() const { return m_Scale; } // repeats across the rectangle
  void SetTextureScale(Vec2 scale);              // each in (0, MaxTiles]
  // In repeats; kept as its fraction, since whole repeats look the same.
  Vec2 textureOffset() const { return m_Offset; }
  void SetTextureOffset(Vec2 offset);            // non-finite refused
  Color color() const override { return m_Color; }
  void SetColor(Color color) override { m_Color = color; }

  void Draw(DrawList& list, const Mat4& worldToPixel) const override;

 private:
  std::shared_ptr<Texture> m_Texture;
  Vec2 m_Size{1, 1};
  Vec2 m_Scale{1, 1};
  Vec2 m_Offset;
  Color m_Color = Color::White();
};

}  // namespace engine
