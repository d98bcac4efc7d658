/*
 * Puts together the rating overlay and returns its screen component with the fields filled in.
 * Build makes the canvas, then the backdrop, then the dialog, and that order matters because later
 * siblings are drawn on top. Both answers come from one helper, which pairs a push button with a
 * localized label. The texts are given as localization keys, so no wording is fixed here.
 */
#include "scene/RateScreenBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedRect.h"
#include "scene/Palette.h"
#include "scene/RateLayout.h"
#include "scene/UiKit.h"
#include "toolkit/localization/LocalizedText.h"
#include "ui/Canvas_Rate.h"
#include "ui/PointerUpDownButton.h"

namespace quorvin::mox::scene {

using engine::Color;
using engine::FontRole;
using engine::ui::RectTransform;
using nimbrel::localization::LocalizedText;

namespace {

using L = RateLayout;

ui::PointerUpDownButton& Answer(RectTransform& dialog, const char* name, const char* textID, const RectDef& rect,
                                Color face, Color slab) {
  PushButtonParts parts = UiKit::PushButton(dialog, name, {.rect = rect, .face = face, .slab = slab});
  // The label hangs on the button's face, not its root, so it moves with the face when pressed.
  // Its outline takes the slab colour to match the button's edge.
  UiKit::Text(*parts.face, "Text",
              {.rect = {.size = rect.size},
               .fontSize = UiKit::BUTTON_TEXT_SIZE,
               .role = FontRole::Bold,
               .color = Palette::White,
               .outlineColor = slab,
               .outline = 4})
      .gameObject()
      .AddComponent<LocalizedText>(textID);
  return *parts.button;
}

}  // namespace

ui::Canvas_Rate& RateScreenBuilder::Build(engine::Transform& uiRoot, const UiKit& kit) {
  // Named so that it lives until Build returns and spans every object created below; an unnamed
  // temporary would end on this line.
  engine::Scene::BuildScope build(uiRoot.gameObject().scene());
  engine::ui::Canvas& canvas = UiKit::ScreenCanvas(uiRoot, "Canvas_Rate", SORTING_ORDER);
  auto& screen = canvas.gameObject().AddComponent<ui::Canvas_Rate>();

  // The backdrop catches every touch meant for the screen below.
  UiKit::Rounded(UiKit::Stretch(canvas.transform(), "Backdrop"), Palette::Overlay, 0);
  RectTransform& dialog = UiKit::Rect(UiKit::SafeArea(canvas), "Content", L::DIALOG);
  UiKit::Panel(dialog);
  kit.Icon(dialog, "Heart", "ui/Heart", L::HEART_SIZE, L::HEART);
  UiKit::Text(dialog, "Title",
              {.rect = L::TITLE,
               .fontSize = L::TITLE_SIZE,
               .role = FontRole::Bold,
               .color = Palette::Ink})
      .gameObject()
      .AddComponent<LocalizedText>("UI/Rate/Title");
  UiKit::Text(dialog, "Message",
              {.rect = L::MESSAGE,
               .fontSize = UiKit::BODY_SIZE,
               .role = FontRole::Medium,
               .color = Palette::Ink})
      .gameObject()
      .AddComponent<LocalizedText>("UI/Rate/Message");
  // Points at the dialog alone, so whatever the screen does to its content leaves the backdrop as
  // it is.
  screen.m_Content = &dialog;
  // The field speaks of not rating, while the button reads as "not now"; it takes the secondary
  // colours, and the rate button the primary ones.
  screen.m_DontRateButton =
      &Answer(dialog, "NotNowButton", "UI/Rate/NotNow", L::NOT_NOW, Palette::Secondary, Palette::SecondaryShadow);
  screen.m_RateButton = &Answer(dialog, "RateButton", "UI/Rate/Rate", L::RATE, Palette::Primary, Palette::PrimaryShadow);
  return screen;
}

}  // namespace quorvin::mox::scene
