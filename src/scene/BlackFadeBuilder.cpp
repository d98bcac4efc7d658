/*
 * Makes one black image stretched over its own canvas and returns it at rest, for the caller to
 * fade.
 */
#include "scene/BlackFadeBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scene/UiKit.h"

namespace quorvin::mox::scene {

engine::ui::Image& BlackFadeBuilder::Build(engine::Transform& uiRoot) {
  engine::ui::Canvas& canvas = UiKit::ScreenCanvas(uiRoot, "BlackOverlay", SORTING_ORDER);
  engine::ui::RectTransform& cover = UiKit::Stretch(canvas.transform(), "Black");
  auto& black = cover.gameObject().AddComponent<engine::ui::Image>();
  // Clear from the start, so enabling the image does not flash black; a fade must enable it and
  // raise alpha.
  black.SetColor(engine::Color::Black().WithAlpha(0));
  black.SetEnabled(false);
  return black;
}

}  // namespace quorvin::mox::scene
