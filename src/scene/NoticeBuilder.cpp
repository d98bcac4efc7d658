/*
 * Builds a single notice, a rounded pill with a text label, on a canvas of its own and hands its
 * parts to ui::ErrorDisplayer, which is returned. Its sorting order of 50 is above the lose
 * screen's 20 and the mystery cup's 30.
 */
#include "scene/NoticeBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedRect.h"
#include "scene/NoticeLayout.h"
#include "scene/Palette.h"
#include "scene/UiKit.h"
#include "ui/ErrorDisplayer.h"

namespace quorvin::mox::scene {

ui::ErrorDisplayer& NoticeBuilder::Build(engine::Transform& uiRoot) {
  engine::Scene::BuildScope build(uiRoot.gameObject().scene());
  engine::ui::Canvas& canvas = UiKit::ScreenCanvas(uiRoot, "Notices", SORTING_ORDER);
  // With the canvas's raycaster off, touches go on to the screens beneath. The result is used
  // unchecked, so ScreenCanvas has to supply this component.
  canvas.gameObject().GetComponent<engine::ui::GraphicRaycaster>()->SetEnabled(false);
  auto& notices = canvas.gameObject().AddComponent<ui::ErrorDisplayer>();

  engine::ui::RectTransform& notice =
      UiKit::Rect(UiKit::SafeArea(canvas), "Notice", NoticeLayout::NOTICE);
  // The corner radius is 130 * 0.4 = 52, a little short of the 65 that would make the ends fully
  // round.
  auto& pill = UiKit::Rounded(notice, Palette::Secondary, NoticeLayout::NOTICE.size.y * 0.4f);
  pill.SetSlab(Palette::SecondaryShadow, UiKit::SLAB_DEPTH);
  pill.SetDropShadow({Palette::SoftShadow, {0, -10}, 18});
  pill.SetRaycastTarget(false);
  notices.m_ErrorObject = &notice;
  // The group sits on the notice itself, so it covers the pill and its text together.
  notices.m_CanvasGroup = &notice.gameObject().AddComponent<engine::ui::CanvasGroup>();
  notices.m_TextMessage = &UiKit::Text(notice, "Text",
                                       {.rect = NoticeLayout::TEXT,
                                        .fontSize = UiKit::BODY_SIZE,
                                        .role = engine::FontRole::Bold,
                                        .color = Palette::White,
                                        .outlineColor = Palette::SecondaryShadow,
                                        .outline = 4});
  return notices;
}

}  // namespace quorvin::mox::scene
