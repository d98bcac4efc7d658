#include "scene/MysteryCupBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedRect.h"
#include "scene/Palette.h"
#include "scene/ScreenParts.h"
#include "scene/UiKit.h"
#include "ui/Canvas_MysteryCup.h"
#include "ui/PointerUpDownButton.h"

namespace quorvin::mox::scene {

using engine::Color;
using engine::FontRole;
using engine::Vec2;
using engine::ui::RectTransform;

namespace {

constexpr Vec2 PANEL_SIZE{900, 1040};
constexpr float SKIN_UNITS = 440;
constexpr Color DIMMER = Color::FromHex(0x2B2D5C, 0.9f);

// A panel with its caption and the skin on a violet halo; returns the skin's image.
engine::ui::Image& SkinPanel(RectTransform& panel, const UiKit& kit, const char* captionID) {
  UiKit::Panel(panel).SetRaycastTarget(false);
  RectTransform& halo = UiKit::Rect(panel, "Halo", {.size = {520, 520}, .position = {0, 110}});
  UiKit::Rounded(halo, Palette::Special.WithAlpha(0.18f), 260).SetRaycastTarget(false);
  kit.Icon(panel, "Badge", "ui/MysteryCup", 120, {-PANEL_SIZE.x / 2 + 90, PANEL_SIZE.y / 2 - 90});
  engine::ui::Label& caption =
      ScreenParts::Body(panel, captionID, {.size = {660, 160}, .position = {60, PANEL_SIZE.y / 2 - 110}});
  caption.SetFontRole(FontRole::Bold);
  caption.SetFontSize(60);
  caption.SetColor(Palette::SpecialShadow);
  engine::ui::Image& skin = kit.Icon(panel, "Skin", "ui/MysteryCup", SKIN_UNITS, {0, 110});
  return skin;
}

}  // namespace

ui::Canvas_MysteryCup& MysteryCupBuilder::Build(engine::Transform& uiRoot, const UiKit& kit) {
  engine::Scene::BuildScope build(uiRoot.gameObject().scene());
  engine::ui::Canvas& canvas = UiKit::ScreenCanvas(uiRoot, "Canvas_MysteryCup", SORTING_ORDER);
  auto& screen = canvas.gameObject().AddComponent<ui::Canvas_MysteryCup>();
  RectTransform& dimmer = UiKit::Stretch(canvas.transform(), "Background");
  screen.m_Background = &dimmer.gameObject().AddComponent<engine::ui::Image>();
  screen.m_Background->SetColor(DIMMER);
  RectTransform& safe = UiKit::SafeArea(canvas);

  RectTransform& content =
      UiKit::Rect(safe, "MainContent", {.size = {PANEL_SIZE.x, PANEL_SIZE.y + 300}, .position = {0, 40}});
  screen.m_MainContentPanel = &content;
  ScreenParts::Title(content, "UI/MysteryCup/Title", {.size = {900, 150}, .position = {0, PANEL_SIZE.y / 2 + 110}},
                     Palette::SpecialShadow);

  RectTransform& primary = UiKit::Rect(content, "PrimaryPanel", {.size = PANEL_SIZE, .position = {0, -40}});
  screen.m_LidSkinImage = &SkinPanel(primary, kit, "UI/MysteryCup/NewSkin");
  screen.m_GreatButton = ScreenParts::Pill(primary, kit, "GreatButton",
                                           {.rect = {.size = {520, 170}, .position = {0, -PANEL_SIZE.y / 2 + 150}},
                                            .face = Palette::Primary,
                                            .slab = Palette::PrimaryShadow},
                                           "UI/MysteryCup/Great", "ui/Check")
                             .button;
  screen.m_PrimaryLidPanel = &primary;

  RectTransform& secondary = UiKit::Rect(content, "SecondaryPanel", {.size = PANEL_SIZE, .position = {0, -40}});
  screen.m_CupSkinImage = &SkinPanel(secondary, kit, "UI/MysteryCup/BonusOffer");
  screen.m_SecondaryRewardButton =
      ScreenParts::Pill(secondary, kit, "BonusButton",
                        {.rect = {.size = {520, 170}, .position = {0, -PANEL_SIZE.y / 2 + 230}},
                         .face = Palette::Reward,
                         .slab = Palette::RewardShadow},
                        "UI/MysteryCup/GetBonus", "ui/Video")
          .button;
  screen.m_LoseSecondaryRewardButton =
      &ScreenParts::TextButton(secondary, "NoThanksButton",
                               {.size = {380, 90}, .position = {0, -PANEL_SIZE.y / 2 + 80}}, "UI/MysteryCup/NoThanks");
  screen.m_SecondaryCupPanel = &secondary;
  secondary.gameObject().SetActive(false);

  screen.m_SkinSprites = ScreenParts::SkinPictures(kit, SKIN_UNITS);
  return screen;
}

}  // namespace quorvin::mox::scene
