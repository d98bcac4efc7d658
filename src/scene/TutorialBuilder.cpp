/*
 * Assembles the tutorial's own canvas and wires the pieces into one TutorialManager through its
 * pointer members. Build makes the canvas and the manager first, because the hole and arrow
 * helpers both write into the manager as they go, then adds arrow anchors to buttons of the
 * in-game screen and the shop. Both of those must already be built, since their button pointers
 * are dereferenced here.
 */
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
#include "scene/TutorialLayout.h"
#include "scene/UiKit.h"
#include "toolkit/localization/LocalizedText.h"
#include "ui/Canvas_InGame.h"
#include "ui/SkinAccessButton.h"
#include "ui/TutorialHole.h"
#include "ui/TutorialManager.h"

namespace quorvin::mox::scene {

using engine::Vec2;
using engine::ui::RectTransform;

using L = TutorialLayout;

namespace {

// Besides returning the hole, this sets manager.m_Canvas to the nested mask canvas, not to the
// tutorial's screen canvas.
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
  // Radius and feather become fractions of the hole's side: a side of 1000 would give 0.3 and
  // 0.07. The reach goes in undivided.
  disc.m_ClearRadius = L::HOLE_RADIUS / size;
  disc.m_Feather = L::HOLE_FEATHER / size;
  disc.m_Reach = L::COVER;
  return hole;
}

// Points down at its anchor, bobbing gently; the caption sits above it.
RectTransform& BuildArrow(engine::Transform& tutorial, const UiKit& kit, ui::TutorialManager& manager) {
  RectTransform& arrow = UiKit::Rect(tutorial, "TutorialArrow", L::ARROW);
  engine::ui::Image& picture = kit.Icon(arrow, "Picture", "ui/Arrow", L::ARROW_SIZE, L::ARROW_PICTURE);
  picture.SetRaycastTarget(false);
  // Only the picture moves, from y 60 to 72 and back, 0.45 seconds each way without end. The
  // caption is its sibling, so it stays still; its lower edge at 132 is where the picture's top
  // arrives at the height of the bob.
  engine::TransformTweens::MoveLocal(picture.transform(), {0, L::ARROW_PICTURE.y + L::ARROW_BOB, 0},
                                     L::ARROW_BOB_DURATION)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo);
  engine::ui::Label& hold =
      UiKit::Text(arrow, "HoldText",
                  {.rect = L::HOLD_TEXT,
                   .fontSize = L::HOLD_TEXT_FONT_SIZE,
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

// The anchor is a child of the target, so it follows the button. sizeDelta equals the real size
// only while the target's two anchors coincide, as UiKit::Rect sets them; one made by
// UiKit::Stretch would measure 0.
engine::Transform& TutorialBuilder::PointerAnchor(RectTransform& target, Side side, float gap) {
  const Vec2 size = target.sizeDelta();
  if (side == Side::Above)
    return UiKit::Rect(target, "ArrowAnchor", {.size = L::ANCHOR_SIZE, .position = {0, size.y / 2 + gap}});
  // A target 200 wide with a gap of 20 gets its anchor at x 120 on the right, turned by -90
  // degrees, or at x -120 on the left, turned by 90.
  const float toRight = side == Side::Right ? 1.0f : -1.0f;
  RectTransform& anchor =
      UiKit::Rect(target, "ArrowAnchor", {.size = L::ANCHOR_SIZE, .position = {toRight * (size.x / 2 + gap), 0}});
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
  manager.m_LevelValidationAnchor = &PointerAnchor(*inGame.validationButton, Side::Above, L::ARROW_GAP);
  RectTransform& access = *RectTransform::Of(inGame.screen->m_SkinAccessButton->gameObject());
  manager.m_ShopButton = &access;
  // From the side: the hint button stands right above the shop's.
  manager.m_ShopButtonAnchor = &PointerAnchor(access, Side::Right, L::ARROW_GAP);
  // From the left: the unlock button's instructions lie right above it.
  manager.m_UnlockRandom = shop.unlockRandom;
  manager.m_UnlockRandomAnchor = &PointerAnchor(*shop.unlockRandom, Side::Left, L::ARROW_GAP);
  manager.m_CloseShop = shop.closeShop;
  // The negative gap puts this anchor inside the button: on one 100 high it would stand 20 above
  // the centre.
  manager.m_CloseShopAnchor = &PointerAnchor(*shop.closeShop, Side::Above, L::CLOSE_ARROW_GAP);
  return manager;
}

}  // namespace quorvin::mox::scene
