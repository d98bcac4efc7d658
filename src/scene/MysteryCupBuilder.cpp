/*
 * Builds the mystery cup screen: a dimmer over the whole canvas, then a title and two panels
 * inside one content rectangle. SkinPanel gives both panels the same face, caption, badge and
 * skin, and Build adds the buttons that set them apart. The pieces are stored in
 * ui::Canvas_MysteryCup, which is returned. The first panel starts visible and the second hidden,
 * since they share one place.
 */
#include "scene/MysteryCupBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedRect.h"
#include "scene/MysteryCupLayout.h"
#include "scene/Palette.h"
#include "scene/ScreenParts.h"
#include "scene/UiKit.h"
#include "ui/Canvas_MysteryCup.h"
#include "ui/PointerUpDownButton.h"

namespace quorvin::mox::scene {

using engine::Color;
using engine::FontRole;
using engine::ui::RectTransform;

namespace {

using L = MysteryCupLayout;
// At 0.9 opacity a tenth of the screen beneath still shows through.
constexpr Color DIMMER = Color::FromHex(0x2B2D5C, 0.9f);

// A panel with its caption and the skin on a violet halo; returns the skin's image.
engine::ui::Image& SkinPanel(RectTransform& panel, const UiKit& kit, const char* captionID) {
  // Badge and caption sit side by side: the badge spans x from -420 to -300 and the caption from
  // -270 to 390.
  engine::ui::RoundedRect& face = UiKit::Panel(panel);
  face.SetRaycastTarget(false);
  face.SetColor(Palette::White);  // opaque: the win screen's rank and coins lie right under it
  RectTransform& halo = UiKit::Rect(panel, "Halo", L::HALO);
  // A radius of half the width turns the 520 square into a circle. The 440 skin shares its centre,
  // which leaves 40 of halo on each side.
  UiKit::Rounded(halo, Palette::Special.WithAlpha(0.18f), L::HALO.size.x / 2).SetRaycastTarget(false);
  kit.Icon(panel, "Badge", "ui/MysteryCup", L::BADGE_SIZE, L::BADGE);
  engine::ui::Label& caption = ScreenParts::Body(panel, captionID, L::CAPTION);
  caption.SetFontRole(FontRole::Bold);
  caption.SetFontSize(L::CAPTION_SIZE);
  caption.SetColor(Palette::SpecialShadow);
  // Starts with the same picture as the badge, only larger. Build stores the returned image in the
  // screen, so the skin's picture can be changed later.
  engine::ui::Image& skin = kit.Icon(panel, "Skin", "ui/MysteryCup", L::SKIN_SIZE, L::SKIN);
  return skin;
}

}  // namespace

ui::Canvas_MysteryCup& MysteryCupBuilder::Build(engine::Transform& uiRoot, const UiKit& kit) {
  engine::Scene::BuildScope build(uiRoot.gameObject().scene());
  engine::ui::Canvas& canvas = UiKit::ScreenCanvas(uiRoot, "Canvas_MysteryCup", SORTING_ORDER);
  auto& screen = canvas.gameObject().AddComponent<ui::Canvas_MysteryCup>();
  // Stretched over the canvas and not the safe area, so the dimming also reaches the screen's
  // edges.
  RectTransform& dimmer = UiKit::Stretch(canvas.transform(), "Background");
  screen.m_Background = &dimmer.gameObject().AddComponent<engine::ui::Image>();
  screen.m_Background->SetColor(DIMMER);
  RectTransform& safe = UiKit::SafeArea(canvas);

  // Parent of the title and both panels, so moving or scaling it carries all three together.
  RectTransform& content = UiKit::Rect(safe, "MainContent", L::CONTENT);
  screen.m_MainContentPanel = &content;
  // The ribbon's lower edge is at 630 - 85 = 545 and the panels' top at -40 + 520 = 480, so 65
  // units stay free between them.
  RectTransform& title = UiKit::Rect(content, "TitleRibbon", L::TITLE);
  auto& ribbon = UiKit::Rounded(title, Palette::Special, L::TITLE_RADIUS);
  ribbon.SetSlab(Palette::SpecialShadow, UiKit::SLAB_DEPTH);
  ribbon.SetDropShadow({Palette::SoftShadow, {0, -12}, 24});
  ribbon.SetRaycastTarget(false);
  ScreenParts::Title(title, "UI/MysteryCup/Title", L::TITLE_TEXT, Palette::SpecialShadow);

  RectTransform& primary = UiKit::Rect(content, "PrimaryPanel", L::PANEL);
  screen.m_LidSkinImage = &SkinPanel(primary, kit, "UI/MysteryCup/NewSkin");
  screen.m_GreatButton = ScreenParts::Pill(primary, kit, "GreatButton",
                                           {.rect = L::GREAT, .face = Palette::Primary, .slab = Palette::PrimaryShadow},
                                           "UI/MysteryCup/Great", "ui/Check")
                             .button;
  screen.m_PrimaryLidPanel = &primary;

  RectTransform& secondary = UiKit::Rect(content, "SecondaryPanel", L::PANEL);
  screen.m_CupSkinImage = &SkinPanel(secondary, kit, "UI/MysteryCup/BonusOffer");
  // This button sits 80 higher than the first panel's, to make room for the decline: it ends at y
  // = -375 and the decline starts at -395.
  screen.m_SecondaryRewardButton =
      ScreenParts::Pill(secondary, kit, "BonusButton",
                        {.rect = L::BONUS, .face = Palette::Reward, .slab = Palette::RewardShadow},
                        "UI/MysteryCup/GetBonus", "ui/Video")
          .button;
  screen.m_LoseSecondaryRewardButton =
      &ScreenParts::TextButton(secondary, "NoThanksButton", L::NO_THANKS, "UI/MysteryCup/NoThanks");
  screen.m_SecondaryCupPanel = &secondary;
  // Both panels use L::PANEL, so with this one active too it would lie right over the first.
  secondary.gameObject().SetActive(false);

  // Made at the size of the skin images above, so a picture put into either one fits it.
  screen.m_SkinSprites = ScreenParts::SkinPictures(kit, L::SKIN_SIZE);
  return screen;
}

}  // namespace quorvin::mox::scene
