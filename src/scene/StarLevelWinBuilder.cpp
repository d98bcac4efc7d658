/*
 * Lays out the win screen's reward row and gives each slot the colours and sprites for its dim and
 * lit states. Slot makes the ring and disc common to stars and chest, and StarSlot and ChestSlot
 * add what differs. Build then gathers the finished slots into the screen's list, so the row must
 * be complete before that step. Nothing here decides which slots are lit.
 */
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
#include "scene/StarLevelLayout.h"
#include "scene/UiKit.h"
#include "ui/Canvas_StarLevelWin.h"
#include "ui/PointerUpDownButton.h"
#include "ui/StarRewardProgression.h"

namespace quorvin::mox::scene {

using engine::Color;
using engine::FontRole;
using engine::ui::RectTransform;

namespace {

using L = StarLevelWinLayout;
// The dim colours are shared by the slots, and DIM_RING also paints the track, so unlit rings
// blend into the line that joins them.
constexpr Color DIM_CIRCLE = Color::FromHex(0xE9E2FA);
constexpr Color DIM_RING = Color::FromHex(0xF1E4D3);

// Centres four slots on the row: subtracting 1.5 from the index and multiplying by the pitch of
// 232 puts them at -348, -116, 116 and 348. The track is 3 * 232 = 696 units long, so it runs from
// the first centre to the last.
ui::StarRewardProgression& Slot(RectTransform& row, int index, Color litCircle) {
  RectTransform& root =
      UiKit::Rect(row, "Slot" + std::to_string(index),
                  {.size = L::SLOT_SIZE, .position = {L::SLOT_PITCH * (static_cast<float>(index) - 1.5f), 0}});
  auto& slot = root.gameObject().AddComponent<ui::StarRewardProgression>();
  RectTransform& ring = UiKit::Rect(root, "Ring", {.size = {L::RING, L::RING}, .position = L::CIRCLE_AT});
  // The ring is 190 units wide and the disc above it 164, which leaves a 13 unit rim. Both are
  // created white; their state colours are handed to the slot below.
  slot.m_Foreground = &UiKit::Rounded(ring, Color::White(), L::RING / 2);
  slot.m_Foreground->SetRaycastTarget(false);
  RectTransform& disc = UiKit::Rect(root, "Circle", {.size = {L::CIRCLE, L::CIRCLE}, .position = L::CIRCLE_AT});
  slot.m_Circle = &UiKit::Rounded(disc, Color::White(), L::CIRCLE / 2);
  slot.m_Circle->SetRaycastTarget(false);
  slot.m_DisabledForegroundColor = DIM_RING;
  slot.m_EnabledForegroundColor = Palette::Reward;
  slot.m_DisabledCircleColor = DIM_CIRCLE;
  slot.m_EnabledCircleColor = litCircle;
  return slot;
}

// Called last for both kinds of slot, so the tick is created after the star or chest and lies on
// top.
void Checkmark(ui::StarRewardProgression& slot, const UiKit& kit) {
  slot.m_Checkmark = &kit.Icon(slot.transform(), "Checkmark", "ui/Check", L::CHECK_SIZE, L::CHECK);
}

void StarSlot(RectTransform& row, const UiKit& kit, int index) {
  ui::StarRewardProgression& slot = Slot(row, index, Palette::Special);
  slot.m_Star = &kit.Icon(slot.transform(), "Star", "ui/Star", L::STAR_SIZE, L::STAR);
  slot.m_DisabledStarColor = Color::White().WithAlpha(0.4f);
  slot.m_StarText = &UiKit::Text(slot.transform(), "Number",
                                 {.rect = L::NUMBER,
                                  .fontSize = L::NUMBER_SIZE,
                                  .role = FontRole::Bold,
                                  .color = Palette::Ink});
  slot.m_DisabledStarTextColor = Palette::Ink.WithAlpha(0.4f);
  slot.m_EnabledStarTextColor = Palette::Special;
  // Must be set before the pay label is made, because the label prints this value. Taking both
  // from STAR_VALUE keeps the shown pay equal to the slot's value.
  slot.m_Value = StarLevelWinBuilder::STAR_VALUE;
  RectTransform& pay = UiKit::Rect(slot.transform(), "Coins", L::PAY);
  kit.Icon(pay, "Coin", "ui/Coin", L::PAY_COIN_SIZE, L::PAY_COIN);
  UiKit::Text(pay, "Value",
              {.rect = L::PAY_VALUE,
               .fontSize = L::PAY_VALUE_SIZE,
               .role = FontRole::Bold,
               .color = Palette::RewardShadow})
      .SetText(std::to_string(slot.m_Value));
  Checkmark(slot, kit);
}

void ChestSlot(RectTransform& row, const UiKit& kit) {
  ui::StarRewardProgression& slot = Slot(row, 3, Palette::Reward);
  // Overrides the ring colour from Slot. The chest's lit disc is already Palette::Reward, so a
  // ring of the same colour would vanish against it.
  slot.m_EnabledForegroundColor = Palette::RewardShadow;
  slot.m_Chest = &kit.Icon(slot.transform(), "Chest", "ui/ChestClosed", L::CHEST_SIZE, L::CHEST);
  // Requested at the same size as the closed chest, so the two pictures can be exchanged in place.
  slot.m_OpenedChestSprite = kit.Sprite("ui/ChestOpen", L::CHEST_SIZE);
  RectTransform& reward = UiKit::Rect(slot.transform(), "Reward", L::REWARD);
  RectTransform& badge = UiKit::Stretch(reward, "Badge");
  UiKit::Panel(badge, L::REWARD.size.x / 2).SetRaycastTarget(false);
  // The mystery cup is the starting picture; m_SkinSprites gives the slot a source for a real
  // skin's picture.
  slot.m_RewardIcon = &kit.Icon(reward, "Skin", "ui/MysteryCup", L::REWARD_SKIN_SIZE);
  slot.m_RewardObject = &reward;
  slot.m_SkinSprites = ScreenParts::SkinPictures(kit, L::REWARD_SKIN_SIZE);
  // The chest pays no coins, so it has a value of 0 and no pay label.
  slot.m_Value = 0;
  Checkmark(slot, kit);
}

}  // namespace

ui::Canvas_StarLevelWin& StarLevelWinBuilder::Build(engine::Transform& uiRoot, const UiKit& kit) {
  engine::Scene::BuildScope build(uiRoot.gameObject().scene());
  engine::ui::Canvas& canvas = UiKit::ScreenCanvas(uiRoot, "Canvas_StarLevelWin", SORTING_ORDER);
  // The screen is built fully transparent, so it stays invisible until its group's alpha is
  // raised.
  canvas.gameObject().AddComponent<engine::ui::CanvasGroup>().SetAlpha(0);
  // At 0.94 the sky lets a trace of what lies behind the screen show through.
  ScreenParts::NightSky(canvas.transform(), kit).SetAlpha(0.94f);
  RectTransform& safe = UiKit::SafeArea(canvas);

  RectTransform& panel = UiKit::Rect(safe, "Panel", L::PANEL);
  UiKit::Panel(panel).SetRaycastTarget(false);
  RectTransform& banner = UiKit::Rect(panel, "Banner", L::BANNER);
  auto& ribbon = UiKit::Rounded(banner, Palette::Special, L::BANNER_RADIUS);
  ribbon.SetSlab(Palette::SpecialShadow, 14);
  ribbon.SetDropShadow({Palette::SoftShadow, {0, -12}, 24});
  ribbon.SetRaycastTarget(false);
  ScreenParts::Title(banner, "UI/StarLevelWin/Title", L::BANNER_TEXT, Palette::SpecialShadow, L::BANNER_TEXT_SIZE);

  RectTransform& row = UiKit::Rect(panel, "Progression", L::PROGRESSION);
  // Created ahead of the slots so that the rings and discs cover the line.
  RectTransform& track = UiKit::Rect(row, "Track", L::TRACK);
  UiKit::Rounded(track, DIM_RING, L::TRACK.size.y / 2).SetRaycastTarget(false);
  auto& screen = canvas.gameObject().AddComponent<ui::Canvas_StarLevelWin>();
  for (int i = 0; i < 3; ++i) StarSlot(row, kit, i);
  ChestSlot(row, kit);
  // Slots are created left to right with the chest last; the list keeps the order in which the
  // search returns them.
  for (auto* slot : row.gameObject().GetComponentsInChildren<ui::StarRewardProgression>(true))
    screen.m_StarRewardProgressions.push_back(slot);
  ScreenParts::Body(panel, "UI/StarLevelWin/ChestHint", L::CHEST_HINT);

  screen.m_OKButton = ScreenParts::Pill(safe, kit, "OKButton",
                                        {.rect = L::OK, .face = Palette::Primary, .slab = Palette::PrimaryShadow},
                                        "UI/StarLevelWin/OK", "ui/Check")
                          .button;
  return screen;
}

}  // namespace quorvin::mox::scene
