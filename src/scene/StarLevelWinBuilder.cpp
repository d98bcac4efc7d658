#include "scene/StarLevelWinBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedRect.h"
#include "scene/Palette.h"
#include "scene/ScreenParts.h"
#include "scene/UiKit.h"
#include "ui/Canvas_StarLevelWin.h"
#include "ui/PointerUpDownButton.h"
#include "ui/StarRewardProgression.h"

namespace quorvin::mox::scene {

using engine::Color;
using engine::FontRole;
using engine::Vec2;
using engine::ui::RectTransform;

namespace {

constexpr Vec2 PANEL_SIZE{1000, 780};
constexpr float SLOT_PITCH = 232;
constexpr float CIRCLE = 164;
constexpr Color DIM_CIRCLE = Color::FromHex(0xE9E2FA);
constexpr Color DIM_RING = Color::FromHex(0xF1E4D3);

ui::StarRewardProgression& Slot(RectTransform& row, int index, Color litCircle) {
  RectTransform& root =
      UiKit::Rect(row, "Slot" + std::to_string(index),
                  {.size = {SLOT_PITCH, 360}, .position = {SLOT_PITCH * (static_cast<float>(index) - 1.5f), 0}});
  auto& slot = root.gameObject().AddComponent<ui::StarRewardProgression>();
  RectTransform& ring = UiKit::Rect(root, "Ring", {.size = {CIRCLE + 26, CIRCLE + 26}, .position = {0, 60}});
  slot.m_Foreground = &UiKit::Rounded(ring, Color::White(), (CIRCLE + 26) / 2);
  slot.m_Foreground->SetRaycastTarget(false);
  RectTransform& disc = UiKit::Rect(root, "Circle", {.size = {CIRCLE, CIRCLE}, .position = {0, 60}});
  slot.m_Circle = &UiKit::Rounded(disc, Color::White(), CIRCLE / 2);
  slot.m_Circle->SetRaycastTarget(false);
  slot.m_DisabledForegroundColor = DIM_RING;
  slot.m_EnabledForegroundColor = Palette::Reward;
  slot.m_DisabledCircleColor = DIM_CIRCLE;
  slot.m_EnabledCircleColor = litCircle;
  return slot;
}

void Checkmark(ui::StarRewardProgression& slot, const UiKit& kit) {
  slot.m_Checkmark = &kit.Icon(slot.transform(), "Checkmark", "ui/Check", 76, {62, 2});
}

void StarSlot(RectTransform& row, const UiKit& kit, int index) {
  ui::StarRewardProgression& slot = Slot(row, index, Palette::Special);
  slot.m_Star = &kit.Icon(slot.transform(), "Star", "ui/Star", 112, {0, 64});
  slot.m_DisabledStarColor = Color::White().WithAlpha(0.4f);
  slot.m_StarText = &UiKit::Text(slot.transform(), "Number",
                                 {.rect = {.size = {200, 80}, .position = {0, -70}},
                                  .fontSize = 64,
                                  .role = FontRole::Bold,
                                  .color = Palette::Ink});
  slot.m_DisabledStarTextColor = Palette::Ink.WithAlpha(0.4f);
  slot.m_EnabledStarTextColor = Palette::Special;
  slot.m_Value = StarLevelWinBuilder::STAR_VALUE;
  RectTransform& pay = UiKit::Rect(slot.transform(), "Coins", {.size = {200, 60}, .position = {0, -140}});
  kit.Icon(pay, "Coin", "ui/Coin", 50, {-48, 0});
  UiKit::Text(pay, "Value",
              {.rect = {.size = {120, 60}, .position = {26, 0}},
               .fontSize = UiKit::SMALL_SIZE + 4,
               .role = FontRole::Bold,
               .color = Palette::RewardShadow})
      .SetText(std::to_string(slot.m_Value));
  Checkmark(slot, kit);
}

void ChestSlot(RectTransform& row, const UiKit& kit) {
  ui::StarRewardProgression& slot = Slot(row, 3, Palette::Reward);
  slot.m_EnabledForegroundColor = Palette::RewardShadow;
  slot.m_Chest = &kit.Icon(slot.transform(), "Chest", "ui/ChestClosed", 136, {0, 56});
  slot.m_OpenedChestSprite = kit.Sprite("ui/ChestOpen", 136);
  RectTransform& reward = UiKit::Rect(slot.transform(), "Reward", {.size = {150, 150}, .position = {0, 70}});
  RectTransform& badge = UiKit::Stretch(reward, "Badge");
  UiKit::Panel(badge, 75).SetRaycastTarget(false);
  slot.m_RewardIcon = &kit.Icon(reward, "Skin", "ui/MysteryCup", 120);
  slot.m_RewardObject = &reward;
  slot.m_SkinSprites = ScreenParts::SkinPictures(kit, 120);
  slot.m_Value = 0;
  Checkmark(slot, kit);
}

}  // namespace

ui::Canvas_StarLevelWin& StarLevelWinBuilder::Build(engine::Transform& uiRoot, const UiKit& kit) {
  engine::Scene::BuildScope build(uiRoot.gameObject().scene());
  engine::ui::Canvas& canvas = UiKit::ScreenCanvas(uiRoot, "Canvas_StarLevelWin", SORTING_ORDER);
  canvas.gameObject().AddComponent<engine::ui::CanvasGroup>().SetAlpha(0);
  ScreenParts::NightSky(canvas.transform(), kit).SetAlpha(0.94f);
  RectTransform& safe = UiKit::SafeArea(canvas);

  RectTransform& panel = UiKit::Rect(safe, "Panel", {.size = PANEL_SIZE, .position = {0, 60}});
  UiKit::Panel(panel).SetRaycastTarget(false);
  RectTransform& banner = UiKit::Rect(panel, "Banner", {.size = {720, 160}, .position = {0, PANEL_SIZE.y / 2}});
  auto& ribbon = UiKit::Rounded(banner, Palette::Special, 64);
  ribbon.SetSlab(Palette::SpecialShadow, 14);
  ribbon.SetDropShadow({Palette::SoftShadow, {0, -12}, 24});
  ribbon.SetRaycastTarget(false);
  ScreenParts::Title(banner, "UI/StarLevelWin/Title", {.size = {680, 150}}, Palette::SpecialShadow, 72);

  RectTransform& row = UiKit::Rect(panel, "Progression", {.size = {4 * SLOT_PITCH, 360}, .position = {0, 30}});
  RectTransform& track = UiKit::Rect(row, "Track", {.size = {3 * SLOT_PITCH, 22}, .position = {0, 60}});
  UiKit::Rounded(track, DIM_RING, 11).SetRaycastTarget(false);
  auto& screen = canvas.gameObject().AddComponent<ui::Canvas_StarLevelWin>();
  for (int i = 0; i < 3; ++i) StarSlot(row, kit, i);
  ChestSlot(row, kit);
  for (auto* slot : row.gameObject().GetComponentsInChildren<ui::StarRewardProgression>(true))
    screen.m_StarRewardProgressions.push_back(slot);
  ScreenParts::Body(panel, "UI/StarLevelWin/ChestHint", {.size = {860, 140}, .position = {0, -260}});

  screen.m_OKButton = ScreenParts::Pill(safe, kit, "OKButton",
                                        {.rect = {.size = {440, 170}, .position = {0, -560}},
                                         .face = Palette::Primary,
                                         .slab = Palette::PrimaryShadow},
                                        "UI/StarLevelWin/OK", "ui/Check")
                          .button;
  return screen;
}

}  // namespace quorvin::mox::scene
