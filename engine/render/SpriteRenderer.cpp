/*
 * Lays the sprite's rectangle around its pivot in local units and hands it to the draw list under
 * the object's transform. Drawing uses the same LocalBounds that callers see, so both agree.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"

namespace engine {

Rect SpriteRenderer::LocalBounds() const {
  if (!m_Sprite) return {};
  Vec2 size = m_Sprite->size();
  Vec2 pivot = m_Sprite->pivot();
  // Mirroring swaps which side of the pivot each edge lies on.
  float x = m_FlipX ? -(1 - pivot.x) * size.x : -pivot.x * size.x;
  // Height 2 with pivot y 0.25 spans -0.5 to 1.5, or -1.5 to 0.5 when mirrored.
  float y = m_FlipY ? -(1 - pivot.y) * size.y : -pivot.y * size.y;
  return {x, y, size.x, size.y};
}

void SpriteRenderer::Draw(DrawList& list, const Mat4& worldToPixel) const {
  if (!m_Sprite) return;
  list.SetTransform(worldToPixel * transform().localToWorldMatrix());
  list.AddSprite(*m_Sprite, LocalBounds(), m_Color, m_FlipX, m_FlipY);
}

}  // namespace engine
