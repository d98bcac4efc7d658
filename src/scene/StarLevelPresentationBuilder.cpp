#include "scene/StarLevelPresentationBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedRect.h"
#include "scene/Palette.h"
#include "scene/ScreenParts.h"
#include "scene/UiKit.h"
#include "toolkit/tweening/TweenLoop.h"
#include "ui/Canvas_StarLevelPresentation.h"
#include "ui/PointerUpDownButton.h"

namespace quorvin::mox::scene {

using engine::FontRole;
using engine::Vec2;
using engine::ui::RectTransform;

namespace {

constexpr Vec2 HEADER_SIZE{760, 180};
constexpr float STAR_SIZE = 600;

}  // namespace

ui::Canvas_StarLevelPresentation& StarLevelPresentationBuilder::Build(engine::Transform& uiRoot, const UiKit& kit) {
  engine::Scene::BuildScope build(uiRoot.gameObject().scene());
  engine::ui::Canvas& canvas = UiKit::ScreenCanvas(uiRoot, "Canvas_StarLevelPresentation", SORTING_ORDER);
  auto& screen = canvas.gameObject().AddComponent<ui::Canvas_StarLevelPresentation>();
  screen.m_Background = &ScreenParts::NightSky(canvas.transform(), kit);
  RectTransform& safe = UiKit::SafeArea(canvas);

  RectTransform& header = UiKit::Rect(safe, "Header", {.size = HEADER_SIZE, .position = {0, 600}});
  auto& ribbon = UiKit::Rounded(header, Palette::Special, HEADER_SIZE.y * 0.4f);
  ribbon.SetSlab(Palette::SpecialShadow, 14);
  ribbon.SetDropShadow({Palette::SoftShadow, {0, -12}, 24});
  ribbon.SetRaycastTarget(false);
  ScreenParts::Title(header, "UI/StarLevel/Title", {.size = {HEADER_SIZE.x - 60, HEADER_SIZE.y}},
                     Palette::SpecialShadow);
  screen.m_Header = &header;

  RectTransform& star = UiKit::Rect(safe, "Star", {.size = {STAR_SIZE, STAR_SIZE + 200}, .position = {0, 40}});
  RectTransform& glow =
      UiKit::Rect(star, "Glow", {.size = {STAR_SIZE * 0.92f, STAR_SIZE * 0.92f}, .position = {0, 80}});
  UiKit::Rounded(glow, Palette::Special.WithAlpha(0.35f), STAR_SIZE * 0.46f).SetRaycastTarget(false);
  engine::ui::Image& artwork = kit.Icon(star, "Artwork", "ui/Star", STAR_SIZE, {0, 80});
  auto& bob = artwork.gameObject().AddComponent<nimbrel::tweening::TweenLoop>();
  bob.m_AnimationType = nimbrel::tweening::TweenLoop::AnimationType::Rotate;
  bob.m_Axis = {0, 0, 1};
  bob.m_Amplitude = 4;
  bob.m_Duration = 1.4f;
  bob.m_LoopType = engine::LoopType::Yoyo;
  bob.m_Curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  screen.m_LevelIndex = &UiKit::Text(artwork.transform(), "LevelIndex",
                                     {.rect = {.size = {320, 200}, .position = {0, -24}},
                                      .fontSize = 170,
                                      .role = FontRole::Bold,
                                      .color = Palette::White,
                                      .outlineColor = Palette::SpecialShadow,
                                      .outline = 10});
  engine::ui::Label& description =
      ScreenParts::Body(star, "UI/StarLevel/Description", {.size = {900, 140}, .position = {0, -330}});
  description.SetColor(Palette::White);
  screen.m_Star = &star;

  PushButtonParts start = ScreenParts::Pill(
      safe, kit, "StartButton",
      {.rect = {.size = {560, 180}, .position = {0, -600}}, .face = Palette::Primary, .slab = Palette::PrimaryShadow},
      "UI/StarLevel/Start", "ui/Play");
  screen.m_StartButton = start.button;
  return screen;
}

}  // namespace quorvin::mox::scene
