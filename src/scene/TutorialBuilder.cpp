#include "scene/TutorialBuilder.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "scene/InGameScreenBuilder.h"
#include "scene/Palette.h"
#include "scene/SkinShopBuilder.h"
#include "scene/UiKit.h"
#include "toolkit/localization/LocalizedText.h"
#include "ui/Canvas_InGame.h"
#include "ui/SkinAccessButton.h"
#include "ui/TutorialHole.h"
#include "ui/TutorialManager.h"

namespace quorvin::mox::scene {

using engine::Vec2;
using engine::ui::RectTransform;

namespace {

constexpr float HOLE_FEATHER = 70;  // UI units over which the hole's edge darkens
constexpr float COVER = 3000;       // how far the darkness reaches past the hole: past every screen edge
constexpr float ARROW_SIZE = 120;
constexpr float ARROW_BOB = 18;
constexpr float ARROW_BOB_DURATION = 0.45f;
constexpr Vec2 HOLD_TEXT_SIZE{520, 80};
constexpr float CLOSE_ARROW_GAP = -30;

RectTransform& BuildHole(engine::Transform& tutorial, ui::TutorialManager& manager) {
  // Nested in the tutorial's screen canvas, which stays fitted to the camera while the mask is off.
  RectTransform& mask = UiKit::Stretch(tutorial, "Mask");
  auto& canvas = mask.gameObject().AddComponent<engine::ui::Canvas>();
  manager.m_Canvas = &canvas;
  const float size = ui::TutorialManager::DEFAULT_HOLE_SIZE;
  RectTransform& hole = UiKit::Rect(canvas.transform(), "Hole", {.size = {size, size}});
  hole.gameObject().AddComponent<engine::ui::CanvasGroup>();
  auto& disc = hole.gameObject().AddComponent<ui::TutorialHole>();
  disc.SetColor(Palette::Overlay);
  disc.SetRaycastTarget(false);
  disc.m_ClearRadius = TutorialBuilder::HOLE_RADIUS / size;
  disc.m_Feather = HOLE_FEATHER / size;
  disc.m_Reach = COVER;
  return hole;
}

// Points down at its anchor, bobbing gently; the caption sits above it.
RectTransform& BuildArrow(engine::Transform& tutorial, const UiKit& kit, ui::TutorialManager& manager) {
  RectTransform& arrow = UiKit::Rect(tutorial, "TutorialArrow", {.size = {ARROW_SIZE, ARROW_SIZE}});
  engine::ui::Image& picture = kit.Icon(arrow, "Picture", "ui/Arrow", ARROW_SIZE, {0, ARROW_SIZE / 2});
  picture.SetRaycastTarget(false);
  engine::TransformTweens::MoveLocal(picture.transform(), {0, ARROW_SIZE / 2 + ARROW_BOB, 0}, ARROW_BOB_DURATION)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo);
  engine::ui::Label& hold =
      UiKit::Text(arrow, "HoldText",
                  {.rect = {.size = HOLD_TEXT_SIZE, .position = {0, ARROW_SIZE + ARROW_BOB + HOLD_TEXT_SIZE.y / 2}},
                   .fontSize = UiKit::BODY_SIZE,
                   .role = engine::FontRole::Bold,
                   .color = Palette::White,
                   .outlineColor = Palette::Ink,
                   .outline = 6});
  hold.SetRaycastTarget(false);
  hold.gameObject().AddComponent<nimbrel::localization::LocalizedText>("UI/Tutorial/Hold");
  manager.m_HoldText = &hold.gameObject();
  return arrow;
}

}  // namespace

engine::Transform& TutorialBuilder::PointerAnchor(RectTransform& target, Side side, float gap) {
  const Vec2 size = target.sizeDelta();
  if (side == Side::Above)
    return UiKit::Rect(target, "ArrowAnchor", {.size = {10, 10}, .position = {0, size.y / 2 + gap}});
  const float toRight = side == Side::Right ? 1.0f : -1.0f;
  RectTransform& anchor =
      UiKit::Rect(target, "ArrowAnchor", {.size = {10, 10}, .position = {toRight * (size.x / 2 + gap), 0}});
  anchor.SetLocalEulerAngles({0, 0, -90 * toRight});  // the arrow's downward point turned towards the target
  return anchor;
}

ui::TutorialManager& TutorialBuilder::Build(engine::Transform& uiRoot, const UiKit& kit, const InGameScreen& inGame,
                                            const SkinShop& shop) {
  engine::ui::Canvas& screen = UiKit::ScreenCanvas(uiRoot, "Tutorial", SORTING_ORDER);
  engine::Transform& tutorial = screen.transform();
  auto& manager = tutorial.gameObject().AddComponent<ui::TutorialManager>();
  manager.m_Hole = &BuildHole(tutorial, manager);
  manager.m_Arrow = &BuildArrow(tutorial, kit, manager);

  manager.m_LevelValidationButton = inGame.validationButton;
  manager.m_LevelValidationAnchor = &PointerAnchor(*inGame.validationButton, Side::Above);
  RectTransform& access = *RectTransform::Of(inGame.screen->m_SkinAccessButton->gameObject());
  manager.m_ShopButton = &access;
  // From the side: the hint button stands right above the shop's.
  manager.m_ShopButtonAnchor = &PointerAnchor(access, Side::Right);
  // From the left: the unlock button's instructions lie right above it.
  manager.m_UnlockRandom = shop.unlockRandom;
  manager.m_UnlockRandomAnchor = &PointerAnchor(*shop.unlockRandom, Side::Left);
  // The close button sits at the top beside the title: the arrow's tip rests on its edge, so the
  // arrow stays on screen and clear of a long title.
  manager.m_CloseShop = shop.closeShop;
  manager.m_CloseShopAnchor = &PointerAnchor(*shop.closeShop, Side::Above, CLOSE_ARROW_GAP);
  return manager;
}

}  // namespace quorvin::mox::scene
