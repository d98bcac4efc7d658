#include "engine/render/ScrollingTextureRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"

namespace engine {

namespace {

// Splits [start, start + span) of texture repeats at whole repeats; calls cell(from, to) with the
// part of the rectangle (0..1) and the texture coordinate where each piece starts and ends.
template <class F>
void ForEachTile(float start, float span, F&& cell) {
  float end = start + span;
  for (float t = start; t < end - 1e-6f;) {
    float next = std::min(std::floor(t) + 1, end);
    float tile = std::floor(t);
    cell((t - start) / span, (next - start) / span, t - tile, next - tile);
    t = next;
  }
}

}  // namespace

void ScrollingTextureRenderer::SetSize(Vec2 size) {
  if (!IsFinite(size) || size.x < 0 || size.y < 0) {
    Log::Error("[ScrollingTextureRenderer] size must be finite and not negative");
    return;
  }
  m_Size = size;
}

void ScrollingTextureRenderer::SetTextureScale(Vec2 scale) {
  if (!IsFinite(scale) || scale.x <= 0 || scale.y <= 0) {
    Log::Error("[ScrollingTextureRenderer] texture scale must be finite and > 0");
    return;
  }
  m_Scale = {std::min(scale.x, static_cast<float>(MaxTiles)), std::min(scale.y, static_cast<float>(MaxTiles))};
}

void ScrollingTextureRenderer::SetTextureOffset(Vec2 offset) {
  if (!IsFinite(offset)) {
    Log::Error("[ScrollingTextureRenderer] texture offset must be finite");
    return;
  }
  // Only the fraction matters; keeping it small keeps float precision for a belt that runs for hours.
  m_Offset = {offset.x - std::floor(offset.x), offset.y - std::floor(offset.y)};
}

void ScrollingTextureRenderer::Draw(DrawList& list, const Mat4& worldToPixel) const {
  if (!m_Texture || m_Size.x <= 0 || m_Size.y <= 0) return;
  list.SetTransform(worldToPixel * transform().localToWorldMatrix());
  float x0 = -m_Size.x / 2, y1 = m_Size.y / 2;
  ForEachTile(m_Offset.x, m_Scale.x, [&](float ax, float bx, float u0, float u1) {
    // Down the rectangle from its top edge, as v runs down the texture.
    ForEachTile(m_Offset.y, m_Scale.y, [&](float ay, float by, float v0, float v1) {
      Rect cell{x0 + ax * m_Size.x, y1 - by * m_Size.y, (bx - ax) * m_Size.x, (by - ay) * m_Size.y};
      list.AddTexture(*m_Texture, cell, m_Color, {u0, v0, u1 - u0, v1 - v0});
    });
  });
}

}  // namespace engine
