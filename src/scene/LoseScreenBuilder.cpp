/*
 * Builds the lose screen as a tree of UI objects under the given root and fills in the pointers
 * that ui::Canvas_Lose keeps to its pieces. Build makes the canvas and adds the screen component
 * first, because the later steps write into that component. The title, cup, thumbnail, gauges,
 * match text and buttons then go into the safe area, with places and sizes taken from LoseLayout.
 * The caller gets plain pointers to the screen and to the cup's picture.
 */
#include "scene/LoseScreenBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedRect.h"
#include "scene/LoseLayout.h"
#include "scene/Palette.h"
#include "scene/RecipeGaugeBuilder.h"
#include "scene/ResultScreenParts.h"
#include "scene/ThumbnailBuilder.h"
#include "scene/UiKit.h"
#include "toolkit/localization/LocalizedText.h"
#include "ui/Canvas_Lose.h"
#include "ui/LevelThumbnailGenerator.h"
#include "ui/LoseRecipeGauge.h"
#include "ui/PointerUpDownButton.h"

namespace quorvin::mox::scene {

using engine::FontRole;
using engine::Vec2;
using engine::ui::RectTransform;

namespace {

using L = LoseLayout;
// The ribbon's width and height. UiKit::TITLE_SIZE, used below with its prefix, is a font size, so
// the two must not be swapped.
constexpr Vec2 TITLE_SIZE = L::TITLE.size;
// Serves the video badges on both rewarded buttons, which holds because both are built with
// FIRST_BUTTON.
constexpr Vec2 BUTTON_SIZE = L::FIRST_BUTTON.size;

void BuildTitle(RectTransform& safe) {
  RectTransform& ribbon = UiKit::Rect(safe, "Title", L::TITLE);
  // The corner radius follows the ribbon's height: 170 * 0.4 = 68.
  auto& face = UiKit::Rounded(ribbon, Palette::Secondary, TITLE_SIZE.y * 0.4f);
  face.SetSlab(Palette::SecondaryShadow, 14);
  face.SetDropShadow({Palette::SoftShadow, {0, -12}, 24});
  face.SetRaycastTarget(false);
  engine::ui::Label& text = UiKit::Text(ribbon, "Text",
                                        {.rect = {.size = TITLE_SIZE - Vec2{40, 20}},
                                         .fontSize = UiKit::TITLE_SIZE - 8,
                                         .role = FontRole::Bold,
                                         .color = Palette::White,
                                         .outlineColor = Palette::SecondaryShadow,
                                         .outline = 6});
  // The label gets no wording of its own above; the text key sits in this component on the same
  // object.
  text.gameObject().AddComponent<nimbrel::localization::LocalizedText>("UI/Lose/Title");
}

// Makes two pairs, one for ordinary and one for boss levels. Skip and the boss retry take the same
// rectangle, as do the two quiet buttons, so showing both of a kind at once would stack them.
// Within a pair, 450-wide buttons centred at -240 and 240 end at -15 and start at 15, which leaves
// a gap of 30.
void BuildButtons(RectTransform& safe, const UiKit& kit, ui::Canvas_Lose& screen) {
  PushButtonParts skip = ResultScreenParts::Button(
      safe, kit, "SkipButton", {.rect = L::FIRST_BUTTON, .face = Palette::Reward, .slab = Palette::RewardShadow},
      "ui/Play", "UI/Lose/Skip");
  ResultScreenParts::VideoBadge(*skip.face, kit, BUTTON_SIZE);
  ResultScreenParts::Pulse(skip.root->gameObject());
  screen.m_SkipButton = skip.button;
  PushButtonParts retry =
      ResultScreenParts::Button(safe, kit, "BossLevelRetryButton",
                                {.rect = L::FIRST_BUTTON, .face = Palette::Special, .slab = Palette::SpecialShadow},
                                "ui/Retry", "UI/Lose/BossRetry");
  ResultScreenParts::VideoBadge(*retry.face, kit, BUTTON_SIZE);
  ResultScreenParts::Pulse(retry.root->gameObject());
  screen.m_BossLevelRetryButton = retry.button;
  screen.m_TryAgainButton =
      &ResultScreenParts::QuietButton(safe, "TryAgainButton", L::SECOND_BUTTON, "UI/Lose/TryAgain");
  screen.m_BossLevelGiveUpButton =
      &ResultScreenParts::QuietButton(safe, "BossLevelGiveUpButton", L::SECOND_BUTTON, "UI/Lose/GiveUp");
  // Without its rewarded video the quiet way on takes the middle.
  ResultScreenParts::BesideOffer(screen.m_TryAgainButton->gameObject(), skip.button->gameObject(),
                                 L::SECOND_BUTTON.position.x);
  // Give up follows the boss retry just as try again follows skip; crossing the pairs would tie a
  // button to an offer from the other kind of level. Both buttons must exist before this call.
  ResultScreenParts::BesideOffer(screen.m_BossLevelGiveUpButton->gameObject(), retry.button->gameObject(),
                                 L::SECOND_BUTTON.position.x);
}

}  // namespace

LoseScreen LoseScreenBuilder::Build(engine::Transform& uiRoot, const UiKit& kit) {
  engine::Scene::BuildScope build(uiRoot.gameObject().scene());
  engine::ui::Canvas& canvas = UiKit::ScreenCanvas(uiRoot, "Canvas_Lose", SORTING_ORDER);
  auto& screen = canvas.gameObject().AddComponent<ui::Canvas_Lose>();
  screen.m_Background = &ResultScreenParts::Background(canvas);
  RectTransform& safe = UiKit::SafeArea(canvas);
  BuildTitle(safe);

  LoseScreen built;
  built.screen = &screen;
  // The picture goes two ways: to the caller as a RawImage, which takes a texture, and to the
  // screen as a RectTransform, which can be moved and scaled.
  const CupPictureParts cup = ResultScreenParts::CupPicture(safe, L::CUP_TARGET, L::CUP_TARGET_SCALE);
  built.cupPicture = cup.picture;
  screen.m_Cup = RectTransform::Of(cup.picture->gameObject());
  screen.m_OriginCup = cup.origin;
  screen.m_TargetCup = cup.target;
  // An empty rectangle that only marks where the thumbnail's copy ends. The copy below is built at
  // the same position, but the 1.2 scale is set on this marker alone.
  screen.m_TargetThumbnail = &UiKit::Rect(safe, "TargetThumbnail", L::THUMBNAIL_TARGET);
  screen.m_TargetThumbnail->SetLocalScale({L::THUMBNAIL_TARGET_SCALE, L::THUMBNAIL_TARGET_SCALE, 1});
  screen.m_CopyThumbnail =
      &ThumbnailBuilder::Build(safe, "Thumbnail", L::THUMBNAIL_TARGET.position, L::THUMBNAIL_TARGET.anchor, kit);

  RectTransform& panel = UiKit::Rect(safe, "Gauges", L::GAUGES);
  UiKit::Panel(panel).SetRaycastTarget(false);
  // Takes the same column length, row spacing and padding that LoseLayout used to work out the
  // panel's height. Passing other values here would make the gauges and the panel disagree.
  screen.m_RecipeGaugeColumns = &RecipeGaugeBuilder::Columns(panel, L::GAUGES_PER_COLUMN, L::GAUGE_ROW_SPACING, L::GAUGES_PADDING, kit);
  // Here every gauge gives its verdict, in colours that read on the white panel.
  for (ui::LoseRecipeGauge* gauge : panel.gameObject().GetComponentsInChildren<ui::LoseRecipeGauge>()) {
    // The gauges exist only once Columns has run, so this loop has to come after it.
    gauge->m_CheckMark->SetEnabled(true);
    gauge->m_TooMuchTextColor = Palette::SecondaryShadow;
    gauge->m_MissingTextColor = Palette::SpecialShadow;
  }
  screen.m_AccuracyText = &UiKit::Text(safe, "Match",
                                       {.rect = L::MATCH,
                                        .fontSize = UiKit::TITLE_SIZE - 16,
                                        .role = FontRole::Bold,
                                        .color = Palette::White,
                                        .outlineColor = Palette::Ink,
                                        .outline = 6});
  BuildButtons(safe, kit, screen);
  return built;
}

}  // namespace quorvin::mox::scene
