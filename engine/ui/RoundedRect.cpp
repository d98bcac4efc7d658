/*
 * Draws a panel from back to front as shadow, slab and face, each faded by the alpha of the draw
 * context. The setters refuse bad numbers with a logged error and keep the earlier values, so Draw
 * works from the stored fields without checking them again.
 */
#include "engine/ui/RoundedRect.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace engine::ui {

namespace {
Color Faded(Color c, float alpha) { return c.WithAlpha(c.a * alpha); }
}  // namespace

void RoundedRect::SetCornerRadius(float radius) {
  if (!std::isfinite(radius) || radius < 0) {
    Log::Error("[RoundedRect] refused corner radius on " + name());
    return;
  }
  m_CornerRadius = radius;
}

void RoundedRect::SetSlab(Color color, float depth) {
  // Checked before either field is written, so a refused depth leaves the old colour in place too.
  if (!std::isfinite(depth) || depth < 0) {
    Log::Error("[RoundedRect] refused slab depth on " + name());
    return;
  }
  m_SlabColor = color;
  m_SlabDepth = depth;
}

void RoundedRect::Draw(UiDrawContext& context) const {
  Rect r = rectTransform()->rect();
  DrawList& list = context.list;
  if (m_Shadow.color.a > 0) {
    // The shadow covers face and slab together: with y 0, height 100, depth 10 and offset -12 it
    // runs from -22 to 88.
    Rect s{r.x + m_Shadow.offset.x, r.y + m_Shadow.offset.y - m_SlabDepth, r.width, r.height + m_SlabDepth};
    list.AddRoundedRectShadow(s, m_CornerRadius, m_Shadow.blur, Faded(m_Shadow.color, context.alpha));
  }
  if (m_SlabDepth > 0 && m_SlabColor.a > 0)
    list.AddRoundedRect({r.x, r.y - m_SlabDepth, r.width, r.height}, m_CornerRadius, Faded(m_SlabColor, context.alpha));
  list.AddRoundedRect(r, m_CornerRadius, Faded(color(), context.alpha));
}

}  // namespace engine::ui
