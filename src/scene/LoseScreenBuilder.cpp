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
#include "scene/Palette.h"
#include "scene/RecipeGaugeBuilder.h"
#include "scene/ResultScreenParts.h"
#include "scene/ThumbnailBuilder.h"
#include "scene/UiKit.h"
#include "toolkit/localization/LocalizedText.h"
#include "toolkit/tweening/TweenLoop.h"
#include "ui/Canvas_Lose.h"
#include "ui/LevelThumbnailGenerator.h"
#include "ui/LoseRecipeGauge.h"
#include "ui/PointerUpDownButton.h"

namespace quorvin::mox::scene {

using engine::FontRole;
using engine::Vec2;
using engine::ui::RectTransform;
using nimbrel::tweening::TweenLoop;

namespace {

constexpr Vec2 TITLE_SIZE{760, 170};
constexpr Vec2 CUP_TARGET{-230, 400};
constexpr float CUP_TARGET_SCALE = 0.85f;
constexpr Vec2 THUMBNAIL_TARGET{250, 400};
constexpr float THUMBNAIL_TARGET_SCALE = 1.35f;
constexpr Vec2 PANEL_SIZE{1000, 90 + LoseScreenBuilder::GAUGES_PER_COLUMN* RecipeGaugeBuilder::HEIGHT + 2 * 8 + 24};
constexpr float PANEL_Y = -120, MATCH_Y = -420, BUTTONS_Y = -590;
constexpr Vec2 BUTTON_SIZE{440, 160};
constexpr float FIRST_X = -240, SECOND_X = 240;

void Pulse(engine::GameObject& button) {
  auto& loop = button.AddComponent<TweenLoop>();
  loop.m_AutoStart = false;
  loop.m_AnimationType = TweenLoop::AnimationType::Scale;
  loop.m_Axis = {1, 1, 0};
  loop.m_Amplitude = 0.06f;
  loop.m_Duration = 0.6f;
  loop.m_LoopType = engine::LoopType::Yoyo;
  loop.m_Curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
}

void BuildTitle(RectTransform& safe) {
  RectTransform& ribbon = UiKit::Rect(safe, "Title", {.size = TITLE_SIZE, .position = {0, -260}, .anchor = {0.5f, 1}});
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
  text.gameObject().AddComponent<nimbrel::localization::LocalizedText>("UI/Lose/Title");
}

void BuildButtons(RectTransform& safe, const UiKit& kit, ui::Canvas_Lose& screen) {
  PushButtonParts skip = ResultScreenParts::Button(safe, kit, "SkipButton", BUTTON_SIZE, {FIRST_X, BUTTONS_Y},
                                                   Palette::Reward, Palette::RewardShadow, "ui/Play", "UI/Lose/Skip");
  ResultScreenParts::VideoBadge(*skip.face, kit, BUTTON_SIZE);
  Pulse(skip.root->gameObject());
  screen.m_SkipButton = skip.button;
  PushButtonParts retry =
      ResultScreenParts::Button(safe, kit, "BossLevelRetryButton", BUTTON_SIZE, {FIRST_X, BUTTONS_Y}, Palette::Special,
                                Palette::SpecialShadow, "ui/Retry", "UI/Lose/BossRetry");
  ResultScreenParts::VideoBadge(*retry.face, kit, BUTTON_SIZE);
  Pulse(retry.root->gameObject());
  screen.m_BossLevelRetryButton = retry.button;
  screen.m_TryAgainButton =
      &ResultScreenParts::QuietButton(safe, "TryAgainButton", BUTTON_SIZE, {SECOND_X, BUTTONS_Y}, "UI/Lose/TryAgain");
  screen.m_BossLevelGiveUpButton = &ResultScreenParts::QuietButton(safe, "BossLevelGiveUpButton", BUTTON_SIZE,
                                                                   {SECOND_X, BUTTONS_Y}, "UI/Lose/GiveUp");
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
  const CupPictureParts cup = ResultScreenParts::CupPicture(safe, CUP_TARGET, CUP_TARGET_SCALE);
  built.cupPicture = cup.picture;
  screen.m_Cup = RectTransform::Of(cup.picture->gameObject());
  screen.m_OriginCup = cup.origin;
  screen.m_TargetCup = cup.target;
  screen.m_TargetThumbnail =
      &UiKit::Rect(safe, "TargetThumbnail", {.size = ThumbnailBuilder::CARD_SIZE, .position = THUMBNAIL_TARGET});
  screen.m_TargetThumbnail->SetLocalScale({THUMBNAIL_TARGET_SCALE, THUMBNAIL_TARGET_SCALE, 1});
  screen.m_CopyThumbnail = &ThumbnailBuilder::Build(safe, "Thumbnail", THUMBNAIL_TARGET, {0.5f, 0.5f}, kit);

  RectTransform& panel = UiKit::Rect(safe, "Gauges", {.size = PANEL_SIZE, .position = {0, PANEL_Y}});
  UiKit::Panel(panel).SetRaycastTarget(false);
  screen.m_RecipeGaugeColumns = &RecipeGaugeBuilder::Columns(panel, GAUGES_PER_COLUMN, {100, 140, 40, 24}, kit);
  // Here every gauge gives its verdict, in colours that read on the white panel.
  for (ui::LoseRecipeGauge* gauge : panel.gameObject().GetComponentsInChildren<ui::LoseRecipeGauge>()) {
    gauge->m_CheckMark->SetEnabled(true);
    gauge->m_TooMuchTextColor = Palette::SecondaryShadow;
    gauge->m_MissingTextColor = Palette::SpecialShadow;
  }
  screen.m_AccuracyText = &UiKit::Text(safe, "Match",
                                       {.rect = {.size = {900, 110}, .position = {0, MATCH_Y}},
                                        .fontSize = UiKit::TITLE_SIZE - 16,
                                        .role = FontRole::Bold,
                                        .color = Palette::White,
                                        .outlineColor = Palette::Ink,
                                        .outline = 6});
  BuildButtons(safe, kit, screen);
  return built;
}

}  // namespace quorvin::mox::scene
