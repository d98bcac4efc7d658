#pragma once
// Shows a whole texture (or a region of it) over its rectangle: a camera's target texture, a picture
// made in code. Without a texture it is a plain rectangle of its colour.
#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class RawImage final : public Graphic {
 public:
  const std::shared_ptr<Texture>& texture() const { return m_Texture; }
  void SetTexture(std::shared_ptr<Texture> texture) { m_Texture = std::move(texture); }
  // The region shown, in texture coordinates 0..1 with the origin at the top-left.
  Rect uvRect() const { return m_UvRect; }

  void Draw(UiDrawContext& context) const override;

 private:
  std::shared_ptr<Texture> m_Texture;
  Rect m_UvRect{0, 0, 1, 1};
};

}  // namespace engine::ui
