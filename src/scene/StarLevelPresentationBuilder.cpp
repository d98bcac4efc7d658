/*
 * Assembles the star-level announcement and hands the screen component pointers to the parts it
 * works with. The night sky goes in first, directly on the canvas, while the header, star group
 * and start button go inside the safe area. The number's text is not set here; the screen receives
 * the label for it.
 */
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
#include "scene/StarLevelLayout.h"
#include "scene/UiKit.h"
#include "toolkit/tweening/TweenLoop.h"
#include "ui/Canvas_StarLevelPresentation.h"
#include "ui/PointerUpDownButton.h"

namespace quorvin::mox::scene {

using engine::FontRole;
using engine::ui::RectTransform;
using L = StarLevelPresentationLayout;

ui::Canvas_StarLevelPresentation& StarLevelPresentationBuilder::Build(engine::Transform& uiRoot, const UiKit& kit) {
  engine::Scene::BuildScope build(uiRoot.gameObject().scene());
  engine::ui::Canvas& canvas = UiKit::ScreenCanvas(uiRoot, "Canvas_StarLevelPresentation", SORTING_ORDER);
  auto& screen = canvas.gameObject().AddComponent<ui::Canvas_StarLevelPresentation>();
  screen.m_Background = &ScreenParts::NightSky(canvas.transform(), kit);
  RectTransform& safe = UiKit::SafeArea(canvas);

  RectTransform& header = UiKit::Rect(safe, "Header", L::HEADER);
  // The radius is 0.4 of the height, so the 180 unit header gets corners of 72, a little short of
  // fully round ends.
  auto& ribbon = UiKit::Rounded(header, Palette::Special, L::HEADER_RADIUS);
  ribbon.SetSlab(Palette::SpecialShadow, 14);
  ribbon.SetDropShadow({Palette::SoftShadow, {0, -12}, 24});
  ribbon.SetRaycastTarget(false);
  ScreenParts::Title(header, "UI/StarLevel/Title", L::HEADER_TEXT, Palette::SpecialShadow);
  screen.m_Header = &header;

  // Groups the glow, artwork and description under one rect, so whatever moves or scales m_Star
  // carries them together.
  RectTransform& star = UiKit::Rect(safe, "Star", L::STAR);
  RectTransform& glow = UiKit::Rect(star, "Glow", L::GLOW);
  // The glow is 600 * 0.92 = 552 units square, and a radius of half that turns it into a circle.
  // It is created before the artwork so that it lies behind it.
  UiKit::Rounded(glow, Palette::Special.WithAlpha(0.35f), L::GLOW.size.x / 2).SetRaycastTarget(false);
  engine::ui::Image& artwork = kit.Icon(star, "Artwork", "ui/Star", L::STAR_SIZE, L::ARTWORK);
  // Rocks the artwork around the z axis, back and forth, with an eased curve that slows at both
  // ends of the swing. The loop sits on the artwork and not on the group, so the glow and
  // description stay still.
  auto& bob = artwork.gameObject().AddComponent<nimbrel::tweening::TweenLoop>();
  bob.m_AnimationType = nimbrel::tweening::TweenLoop::AnimationType::Rotate;
  bob.m_Axis = {0, 0, 1};
  bob.m_Amplitude = 4;
  bob.m_Duration = 1.4f;
  bob.m_LoopType = engine::LoopType::Yoyo;
  bob.m_Curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  // The number is a child of the artwork and therefore rocks along with the star.
  screen.m_LevelIndex = &UiKit::Text(artwork.transform(), "LevelIndex",
                                     {.rect = L::LEVEL_INDEX,
                                      .fontSize = L::LEVEL_INDEX_SIZE,
                                      .role = FontRole::Bold,
                                      .color = Palette::White,
                                      .outlineColor = Palette::SpecialShadow,
                                      .outline = 10});
  engine::ui::Label& description = ScreenParts::Body(star, "UI/StarLevel/Description", L::DESCRIPTION);
  // Replaces the body text's own colour, as this text stands on the night sky instead of a pale
  // panel.
  description.SetColor(Palette::White);
  screen.m_Star = &star;

  PushButtonParts start =
      ScreenParts::Pill(safe, kit, "StartButton",
                        {.rect = L::START, .face = Palette::Primary, .slab = Palette::PrimaryShadow},
                        "UI/StarLevel/Start", "ui/Play");
  screen.m_StartButton = start.button;
  return screen;
}

}  // namespace quorvin::mox::scene
