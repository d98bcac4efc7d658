#include "scene/RateScreenBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedRect.h"
#include "scene/Palette.h"
#include "scene/UiKit.h"
#include "toolkit/localization/LocalizedText.h"
#include "ui/Canvas_Rate.h"
#include "ui/PointerUpDownButton.h"

namespace quorvin::mox::scene {

using engine::Color;
using engine::FontRole;
using engine::Vec2;
using engine::ui::RectTransform;
using nimbrel::localization::LocalizedText;

namespace {

constexpr Vec2 DIALOG_SIZE{880, 720};
constexpr Vec2 ANSWER_SIZE{360, 140};
constexpr float ANSWER_Y = -230;

ui::PointerUpDownButton& Answer(RectTransform& dialog, const char* name, const char* textID, float x, Color face,
                                Color slab) {
  PushButtonParts parts = UiKit::PushButton(dialog, name,
                                            {.rect = {.size = ANSWER_SIZE, .position = {x, ANSWER_Y}},
                                             .face = face,
                                             .slab = slab,
                                             .radius = ANSWER_SIZE.y * 0.4f});
  UiKit::Text(*parts.face, "Text",
              {.rect = {.size = ANSWER_SIZE},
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
  engine::Scene::BuildScope build(uiRoot.gameObject().scene());
  engine::ui::Canvas& canvas = UiKit::ScreenCanvas(uiRoot, "Canvas_Rate", SORTING_ORDER);
  auto& screen = canvas.gameObject().AddComponent<ui::Canvas_Rate>();

  // The backdrop catches every touch meant for the screen below.
  UiKit::Rounded(UiKit::Stretch(canvas.transform(), "Backdrop"), Palette::Overlay, 0);
  RectTransform& dialog = UiKit::Rect(canvas.transform(), "Content", {.size = DIALOG_SIZE});
  UiKit::Panel(dialog);
  kit.Icon(dialog, "Heart", "ui/Heart", 170, {0, 220});
  UiKit::Text(dialog, "Title",
              {.rect = {.size = {DIALOG_SIZE.x - 80, 120}, .position = {0, 60}},
               .fontSize = UiKit::TITLE_SIZE - 16,
               .role = FontRole::Bold,
               .color = Palette::Ink})
      .gameObject()
      .AddComponent<LocalizedText>("UI/Rate/Title");
  UiKit::Text(dialog, "Message",
              {.rect = {.size = {DIALOG_SIZE.x - 120, 130}, .position = {0, -70}},
               .fontSize = UiKit::BODY_SIZE,
               .role = FontRole::Medium,
               .color = Palette::Ink})
      .gameObject()
      .AddComponent<LocalizedText>("UI/Rate/Message");
  screen.m_Content = &dialog;
  screen.m_DontRateButton =
      &Answer(dialog, "NotNowButton", "UI/Rate/NotNow", -200, Palette::Secondary, Palette::SecondaryShadow);
  screen.m_RateButton = &Answer(dialog, "RateButton", "UI/Rate/Rate", 200, Palette::Primary, Palette::PrimaryShadow);
  return screen;
}

}  // namespace quorvin::mox::scene
