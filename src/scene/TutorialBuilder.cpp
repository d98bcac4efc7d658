#include "scene/TutorialBuilder.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "scene/InGameScreenBuilder.h"
#include "scene/Palette.h"
#include "scene/PixelCanvas.h"
#include "scene/UiKit.h"
#include "toolkit/localization/LocalizedText.h"
#include "ui/Canvas_InGame.h"
#include "ui/SkinAccessButton.h"
#include "ui/TutorialManager.h"

namespace quorvin::mox::scene {

using engine::Vec2;
using engine::ui::RectTransform;

namespace {

constexpr float HOLE_FEATHER = 70;   // UI units over which the hole's edge darkens
constexpr float HOLE_PIXEL_SCALE = 0.25f;  // a soft edge needs few pixels
constexpr float COVER = 4000;        // reach of the dark bands around the hole: past every screen edge
constexpr float ARROW_SIZE = 120;
constexpr float ARROW_GAP = 20;      // between the target's edge and the arrow's tip
constexpr float ARROW_BOB = 18;
constexpr float ARROW_BOB_DURATION = 0.45f;
constexpr Vec2 HOLD_TEXT_SIZE{520, 80};

engine::ui::Image& Dark(RectTransform& rect) {
  auto& image = rect.gameObject().AddComponent<engine::ui::Image>();
  image.SetColor(Palette::Overlay);
  image.SetRaycastTarget(false);  // the mask guides; it never takes a touch
  return image;
}

// The hole's square: dark, with a clear disc in its middle that fades out at its edge.
engine::SpritePtr HoleSprite(const UiKit& kit) {
  const float pixelsPerUnit = kit.PixelsPerUnit() * HOLE_PIXEL_SCALE;
  const int side = static_cast<int>(std::ceil(ui::TutorialManager::DEFAULT_HOLE_SIZE * pixelsPerUnit));
  PixelCanvas canvas(side, side);
  canvas.FillVerticalGradient(engine::Color::White(), engine::Color::White());
  const float half = static_cast<float>(side) / 2;
  canvas.CutCircle({half, half}, (TutorialBuilder::HOLE_RADIUS + HOLE_FEATHER / 2) * pixelsPerUnit,
                   HOLE_FEATHER * pixelsPerUnit);
  return engine::Sprite::Create({canvas.ToTexture("TutorialHole"), {}, {0.5f, 0.5f}, 100 * pixelsPerUnit, {}, "TutorialHole"});
}

// A dark band along one edge of the hole, reaching far past it.
void Band(RectTransform& hole, std::string name, Vec2 anchorMin, Vec2 anchorMax, Vec2 size, Vec2 position) {
  RectTransform& band = RectTransform::Create(std::move(name), &hole);
  band.SetAnchors(anchorMin, anchorMax);
  band.SetSizeDelta(size);
  band.SetAnchoredPosition(position);
  Dark(band);
}

RectTransform& BuildHole(engine::Transform& tutorial, const UiKit& kit, ui::TutorialManager& manager) {
  engine::ui::Canvas& canvas = UiKit::ScreenCanvas(tutorial, "Mask", TutorialBuilder::SORTING_ORDER);
  manager.m_Canvas = &canvas;
  const float size = ui::TutorialManager::DEFAULT_HOLE_SIZE;
  RectTransform& hole = UiKit::Rect(canvas.transform(), "Hole", {size, size});
  hole.gameObject().AddComponent<engine::ui::CanvasGroup>();
  Dark(hole).SetSprite(HoleSprite(kit));
  Band(hole, "Above", {0, 1}, {1, 1}, {2 * COVER, COVER}, {0, COVER / 2});
  Band(hole, "Below", {0, 0}, {1, 0}, {2 * COVER, COVER}, {0, -COVER / 2});
  Band(hole, "Left", {0, 0}, {0, 1}, {COVER, 0}, {-COVER / 2, 0});
  Band(hole, "Right", {1, 0}, {1, 1}, {COVER, 0}, {COVER / 2, 0});
  return hole;
}

// Points down at its anchor, bobbing gently; the caption sits above it.
RectTransform& BuildArrow(engine::Transform& tutorial, const UiKit& kit, ui::TutorialManager& manager) {
  RectTransform& arrow = UiKit::Rect(tutorial, "TutorialArrow", {ARROW_SIZE, ARROW_SIZE});
  engine::ui::Image& picture = kit.Icon(arrow, "Picture", "ui/Arrow", ARROW_SIZE, {0, ARROW_SIZE / 2});
  picture.SetRaycastTarget(false);
  engine::TransformTweens::MoveLocal(picture.transform(), {0, ARROW_SIZE / 2 + ARROW_BOB, 0}, ARROW_BOB_DURATION)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo);
  engine::ui::Label& hold =
      UiKit::Text(arrow, "HoldText", HOLD_TEXT_SIZE, {0, ARROW_SIZE + ARROW_BOB + HOLD_TEXT_SIZE.y / 2},
                  UiKit::BODY_SIZE, engine::FontRole::Bold, Palette::White, Palette::Ink, 6);
  hold.SetRaycastTarget(false);
  hold.gameObject().AddComponent<nimbrel::localization::LocalizedText>("UI/Tutorial/Hold");
  manager.m_HoldText = &hold.gameObject();
  return arrow;
}

}  // namespace

engine::Transform& TutorialBuilder::PointerAnchor(RectTransform& target, Side side) {
  const Vec2 size = target.sizeDelta();
  if (side == Side::Above) return UiKit::Rect(target, "ArrowAnchor", {10, 10}, {0, size.y / 2 + ARROW_GAP});
  RectTransform& anchor = UiKit::Rect(target, "ArrowAnchor", {10, 10}, {size.x / 2 + ARROW_GAP, 0});
  anchor.SetLocalEulerAngles({0, 0, -90});  // the arrow's downward point turned to the left
  return anchor;
}

ui::TutorialManager& TutorialBuilder::Build(engine::Transform& uiRoot, const UiKit& kit, const InGameScreen& inGame) {
  RectTransform& tutorial = RectTransform::Create("Tutorial", &uiRoot);
  auto& manager = tutorial.gameObject().AddComponent<ui::TutorialManager>();
  manager.m_Hole = &BuildHole(tutorial, kit, manager);
  manager.m_Arrow = &BuildArrow(tutorial, kit, manager);

  manager.m_LevelValidationButton = inGame.validationButton;
  manager.m_LevelValidationAnchor = &PointerAnchor(*inGame.validationButton, Side::Above);
  RectTransform& shop = *RectTransform::Of(inGame.screen->m_SkinAccessButton->gameObject());
  manager.m_ShopButton = &shop;
  // From the side: the hint button stands right above the shop's.
  manager.m_ShopButtonAnchor = &PointerAnchor(shop, Side::Right);
  return manager;
}

}  // namespace quorvin::mox::scene
