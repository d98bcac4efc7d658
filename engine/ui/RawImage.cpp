/*
 * Draws the chosen texture region tinted by the graphic's colour, its alpha multiplied by the
 * context's, or the base graphic when no texture is set.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/DrawList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace engine::ui {

void RawImage::Draw(UiDrawContext& context) const {
  if (!m_Texture) {
    Graphic::Draw(context);
    return;
  }
  Color tint = color();
  tint.a *= context.alpha;
  context.list.AddTexture(*m_Texture, rectTransform()->rect(), tint, m_UvRect);
}

}  // namespace engine::ui
